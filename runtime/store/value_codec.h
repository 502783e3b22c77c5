#pragma once
// How one stored value is written into the database and read back: compact JSON text. It keeps
// whole numbers whole, 2.5 as 2.5, the empty text apart from 0, texts such as "a2" as texts,
// null, booleans, and nested lists and objects of these.
#include <optional>
#include <string>
#include <string_view>

#include "runtime/store/local_store.h"

namespace rt::store {

struct EncodedValue {
  std::string text;
  // Empty when the text reads back as the same value; otherwise what the saved form changed.
  std::string loss;
};

// A value nested deeper than a saved value may be is cut there, and one whose text would be longer
// than kMaxValueBytes is saved as null; `loss` says so.
EncodedValue encodeValue(const Value& value);

// A stored text as it can be shown in one line: quoted, escaped, and cut after a few dozen bytes.
std::string excerpt(std::string_view text);

// The value a text holds, or nothing when the text is not a saved value: cut off, not JSON,
// longer than a saved text may be (kMaxValueBytes), or nested deeper than the encoder writes
// (which would risk the stack when written again).
std::optional<Value> decodeValue(std::string_view text);
// Whether decodeValue would give a value, found without building it.
bool isSavedValue(std::string_view text);

}  // namespace rt::store
