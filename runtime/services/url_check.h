#pragma once
// Which addresses the game may hand to the browser: only web pages. An address is opened only
// when it starts with http:// or https:// (in any case), names a host, is at most
// kMaxUrlLength bytes long and holds only printable ASCII without spaces; anything else (other
// schemes, control characters, bytes outside ASCII, which a well-formed address carries
// percent-encoded) is refused.
#include <optional>
#include <string>
#include <string_view>

namespace rt {

inline constexpr size_t kMaxUrlLength = 2048;

// Why the address is refused; empty when it may be opened.
std::optional<std::string> urlRefusal(std::string_view url);

// Whether the browser may open the address; a refusal is written to the debug output.
bool admitUrl(std::string_view url);

// Writes to the debug output, in one line, that the address could not be opened because the
// machine has no program that opens web pages (xdg-open on Linux).
void reportNoOpener(std::string_view url);

}  // namespace rt
