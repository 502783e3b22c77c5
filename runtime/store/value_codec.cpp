#include "runtime/store/value_codec.h"

#include <cmath>

namespace rt::store {
namespace {

constexpr int kMaxDepth = 64;

bool holdsNonFiniteNumber(const Value& value) {
  if (value.is_number_float()) return !std::isfinite(value.get<double>());
  if (value.is_structured()) {
    for (const Value& element : value) {
      if (holdsNonFiniteNumber(element)) return true;
    }
  }
  return false;
}

void addLoss(std::string& loss, const char* what) {
  if (!loss.empty()) loss += "; ";
  loss += what;
}

}  // namespace

EncodedValue encodeValue(const Value& value) {
  EncodedValue out;
  try {
    out.text = value.dump();
  } catch (const Value::type_error&) {
    // Only a text that is not UTF-8 gets here: JSON has no form for its bad bytes.
    out.text = value.dump(-1, ' ', false, Value::error_handler_t::replace);
    addLoss(out.loss, "a text that is not valid UTF-8 was saved with its bad bytes replaced");
  }
  if (holdsNonFiniteNumber(value)) {
    addLoss(out.loss, "a number that is not finite (NaN or infinity) was saved as null");
  }
  return out;
}

std::optional<Value> decodeValue(std::string_view text) {
  bool tooDeep = false;
  auto watchDepth = [&tooDeep](int depth, Value::parse_event_t, Value&) {
    if (depth > kMaxDepth) tooDeep = true;
    return !tooDeep;
  };
  Value value = Value::parse(text, watchDepth, /*allow_exceptions=*/false);
  if (tooDeep || value.is_discarded()) return std::nullopt;
  return value;
}

}  // namespace rt::store
