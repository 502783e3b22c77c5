/*
 * Tests an address by length, bytes, scheme and host in that order, and the first test that fails
 * gives the reason admitUrl logs.
 */
#include "runtime/services/url_check.h"

#include <algorithm>
#include <cctype>

#include "runtime/core/debug.h"
#include "runtime/core/printable.h"

namespace rt {
namespace {
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  // The size test must come first, since std::equal reads prefix.size() characters of the text.
  // Only the text is lowered, so the prefix has to be lower case.
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
           return p == std::tolower(static_cast<unsigned char>(t));
         });
}

// Bytes from 0x80 up fail either way: negative where char is signed, above 0x7f where it is not.
bool printableWithoutSpace(char c) { return c > 0x20 && c < 0x7f; }
}  // namespace

std::optional<std::string> urlRefusal(std::string_view url) {
  if (url.empty()) return "the address is empty";
  if (url.size() > kMaxUrlLength) return "the address is longer than " + std::to_string(kMaxUrlLength) + " bytes";
  const auto bad = std::find_if_not(url.begin(), url.end(), printableWithoutSpace);
  if (bad != url.end()) {
    return "the address holds a space, a control character or a byte outside ASCII at offset " +
           std::to_string(bad - url.begin());
  }
  size_t schemeLength = 0;
  if (startsWithNoCase(url, "https://")) {
    schemeLength = 8;
  } else if (startsWithNoCase(url, "http://")) {
    schemeLength = 7;
  } else {
    return "only http:// and https:// addresses are opened";
  }
  const std::string_view rest = url.substr(schemeLength);
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
    return "the address names no host";
  }
  return std::nullopt;
}

bool admitUrl(std::string_view url) {
  const auto refusal = urlRefusal(url);
  if (refusal) Debug::log("browser: not opening \"" + printable(url) + "\": " + *refusal);
  return !refusal;
}

void reportNoOpener(std::string_view url) {
  Debug::log("browser: cannot open \"" + printable(url) +
             "\": no program to open web pages is installed (xdg-open, in Debian's xdg-utils)");
}

}  // namespace rt
