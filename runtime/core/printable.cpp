/*
 * Copies text byte by byte, escaping as it goes; the limit counts input bytes, so escaped output
 * can be longer.
 */
#include "runtime/core/printable.h"

#include <cstdio>

namespace rt {

std::string printable(std::string_view text, size_t limit) {
  std::string out;
  for (char c : text.substr(0, limit)) {
    if (c >= 0x20 && c < 0x7f) {
      out += c;
    } else {
      char hex[5];
      // Without the cast a negative char would sign-extend, and 0xE9 would print as FFFFFFE9.
      std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
      out += hex;
    }
  }
  if (text.size() > limit) out += "...";
  return out;
}

}  // namespace rt
