#pragma once
// Outside input as it may be quoted in a message: every byte outside printable ASCII (control
// bytes, escape sequences, bytes of other encodings) is written as \xNN, and a long input is cut
// after `limit` bytes with "..." after it, so that a message stays one short line whatever it
// quotes.
#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

inline constexpr size_t kQuotedLimit = 200;

std::string printable(std::string_view text, size_t limit = kQuotedLimit);

}  // namespace rt
