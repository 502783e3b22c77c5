// Fuzzes the headless player's script parser with arbitrary text. A script either parses into
// commands or is refused with "FILE:LINE: ..." and no commands; the commands of a parsed
// script, written out again one a line, parse into the same commands; and every `text matches`
// pattern it holds is matched against a long text, as an art text may be, in bounded stack.
#include <cstdint>
#include <string>
#include <variant>

#include "runtime/script/command.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using escape::fuzz::require;
using namespace rt::script;

constexpr const char* kFile = "fuzz.esc";

const Condition* conditionOf(const Command& c) {
  if (const auto* e = std::get_if<cmd::Expect>(&c.action)) return &e->condition;
  if (const auto* u = std::get_if<cmd::Until>(&c.action)) return &u->condition;
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string kLongText(100'000, 'E');
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Parsed parsed = parse(text, kFile);
  if (!parsed.error.empty()) {
    require(parsed.error.rfind(std::string(kFile) + ":", 0) == 0, "an error starts with the file: " + parsed.error);
    require(parsed.commands.empty(), "a refused script has no commands");
    return 0;
  }
  std::string rewritten;
  for (const Command& c : parsed.commands) {
    require(!c.text.empty() && c.line >= 1, "a command has its text and a line");
    rewritten += c.text + "\n";
    if (const Condition* condition = conditionOf(c)) {
      if (const auto* m = std::get_if<cond::TextMatches>(condition)) {
        m->pattern.search(kLongText);
        m->pattern.search(c.text);
      }
    }
  }
  const Parsed again = parse(rewritten, kFile);
  require(again.error.empty(), "a parsed script written out again parses: " + again.error);
  require(again.commands.size() == parsed.commands.size(), "a parsed script written out again has as many commands");
  for (size_t i = 0; i < parsed.commands.size(); ++i) {
    Command back = again.commands[i];
    back.line = parsed.commands[i].line;
    require(back == parsed.commands[i], "command " + parsed.commands[i].text + " comes back the same");
  }
  return 0;
}
