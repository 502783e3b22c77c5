/*
 * Turns a level's script into a list of the commands that act on the game, then finds in it the
 * step that leads on from a screen. Indices from entry() count these kept steps, not script lines,
 * so they fit step() and size().
 */
#include "tests/monkey/road.h"

#include <fstream>
#include <sstream>

namespace escape::monkey {

std::optional<Road> Road::load(const std::filesystem::path& script, int level, std::string& error) {
  std::ifstream in(script);
  if (!in) {
    error = script.string() + ": cannot read the road";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  rt::script::Parsed parsed = rt::script::parse(text.str(), script.string());
  if (!parsed.error.empty()) {
    error = parsed.error;
    return std::nullopt;
  }
  Road road;
  road.level_ = level;
  for (rt::script::Command& c : parsed.commands) {
    using namespace rt::script::cmd;
    // This points into c.action, so the check is settled before the command is moved away.
    const auto* pointer = std::get_if<Pointer>(&c.action);
    const bool check = std::holds_alternative<Expect>(c.action) || std::holds_alternative<Echo>(c.action) ||
                       std::holds_alternative<Dump>(c.action) || std::holds_alternative<Trace>(c.action) ||
                       (pointer && pointer->refused);
    if (!check) road.steps_.push_back(std::move(c));
  }
  if (road.steps_.empty()) {
    error = script.string() + ": the road has no inputs";
    return std::nullopt;
  }
  return road;
}

std::optional<size_t> Road::entry(const std::string& place) const {
  const std::pair<std::string, std::string> entries[] = {
      {"a2", "tap play_btn"},
      {"a3", "tap next_btns"},
      {"a4", "tap L" + std::to_string(level_)},
      {"StartPage", "tap " + levelPath() + "/play_btn"},
  };
  for (const auto& [at, line] : entries) {
    if (place != at) continue;
    // The step's text must match exactly, and the first match wins: "a4" on level 2 looks for "tap
    // L2".
    for (size_t i = 0; i < steps_.size(); ++i) {
      if (steps_[i].text == line) return i;
    }
  }
  return std::nullopt;
}

}  // namespace escape::monkey
