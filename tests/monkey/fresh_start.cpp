/*
 * Brings a started game to a level's start page by script lines, then compares the saved record
 * with what the store holds and with what the level object encodes. The comparisons need the lines
 * to have run first, since the last taps are what bring the level up. The first mismatch ends the
 * check.
 */
#include "tests/monkey/fresh_start.h"

#include <algorithm>

#include "engine/level_engine.h"
#include "runtime/core/debug.h"
#include "shell/main_class.h"

namespace escape::monkey {
namespace {

// Keys the level writes for show and never reads back.
bool displayOnly(const std::string& key) { return key == "ARROW_BTN_ARRAY" || key == "HIT_CLIP"; }

}  // namespace

std::optional<Violation> checkFreshStart(HeadlessGame& game, int level, const Record& saved, std::vector<std::string>& done) {
  const std::string n = std::to_string(level), levelPath = "StartGameMc/MainGameMc" + n;
  // Order matters: each tap needs the screen that the lines before it lead to. Level 3 gives "tap
  // L3" and the path StartGameMc/MainGameMc3.
  const std::string lines[] = {"until / label a2 within 5000",
                               "until ad interstitial hidden within 5000",
                               "tap play_btn",
                               "tap next_btns",
                               "tap L" + n,
                               "frames 2",
                               "expect " + levelPath + " label \"StartPage\"",
                               "expect " + levelPath + "/loadbtn frame 1"};
  // Created ahead of the loop, so a line that passes but raises a fault still fails the check; the
  // line's own error wins if both occur.
  rt::FaultWatch watch;
  for (const std::string& line : lines) {
    std::string failed = game.line(line);
    if (auto faults = watch.take(); failed.empty() && !faults.empty()) failed = faults.front().describe();
    if (!failed.empty()) return Violation{"after a fresh start on the saved games, " + line + ": " + failed, line};
    // Holds passed lines only; a failing line travels in the Violation instead.
    done.push_back(line);
  }
  rt::LocalStore& store = game.session().stores().store("path" + n);
  for (const auto& [key, value] : saved) {
    if (store.get(key) != value) {
      return Violation{"after a fresh start, the saved " + key + " reads back as " + store.get(key).dump() + " instead of " +
                           value.dump(),
                       "expect store path" + n + " " + key + " " + value.dump()};
    }
  }
  LevelEngine* loaded = game.session().game()->liveLevel();
  if (!loaded) return Violation{"after a fresh start, the start page of level " + n + " has no level object", {}};
  // Runs from the level's keys to the record, so a key the record lacks is reported too, with an
  // empty script line because there is no saved value to expect.
  for (const auto& [key, value] : loaded->encode(loaded->tables())) {
    if (displayOnly(key)) continue;
    auto it = std::find_if(saved.begin(), saved.end(), [&](const auto& e) { return e.first == key; });
    if (it == saved.end() || it->second != value) {
      return Violation{"after a fresh start, the level loaded " + key + " as " + value.dump() + " instead of " +
                           (it == saved.end() ? std::string("nothing") : it->second.dump()),
                       it == saved.end() ? "" : "expect level " + key + " " + it->second.dump()};
    }
  }
  return std::nullopt;
}

}  // namespace escape::monkey
