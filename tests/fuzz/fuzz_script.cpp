// Fuzzes the headless player's script parser with arbitrary text. A script either parses into
// commands or is refused with "FILE:LINE: ..." and no commands; and the commands of a parsed
// script, written out again one a line, parse into the same commands.
#include <cstdint>
#include <string>

#include "runtime/script/script.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using escape::fuzz::require;

constexpr const char* kFile = "fuzz.esc";

bool sameCommand(const rt::script::Command& a, const rt::script::Command& b) {
  return a.text == b.text && a.verb == b.verb && a.words == b.words && a.rest == b.rest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const rt::script::Parsed parsed = rt::script::parse(text, kFile);
  if (!parsed.error.empty()) {
    require(parsed.error.rfind(std::string(kFile) + ":", 0) == 0, "an error starts with the file: " + parsed.error);
    require(parsed.commands.empty(), "a refused script has no commands");
    return 0;
  }
  std::string rewritten;
  for (const rt::script::Command& c : parsed.commands) {
    require(!c.verb.empty() && c.line >= 1, "a command has a verb and a line");
    rewritten += c.text + "\n";
  }
  const rt::script::Parsed again = rt::script::parse(rewritten, kFile);
  require(again.error.empty(), "a parsed script written out again parses: " + again.error);
  require(again.commands.size() == parsed.commands.size(), "a parsed script written out again has as many commands");
  for (size_t i = 0; i < parsed.commands.size(); ++i) {
    require(sameCommand(again.commands[i], parsed.commands[i]), "command " + parsed.commands[i].text + " comes back the same");
  }
  return 0;
}
