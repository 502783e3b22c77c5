#pragma once
// A save followed by a fresh start of the app: the app started anew on the same saved games,
// after the one that saved has gone, offers Continue on the level's start page and loads the
// record that was saved.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/monkey/headless_game.h"
#include "tests/monkey/invariants.h"

namespace escape::monkey {

using Record = std::vector<std::pair<std::string, rt::Value>>;

// Takes `game`, just started on the saved games, to the start page of level `level` and checks
// it there; `saved` is the level's record as the level object held it when it saved. `done`
// receives the player's lines that ran, in order; a violation's expect line is the one that
// failed, or the check that shows it.
std::optional<Violation> checkFreshStart(HeadlessGame& game, int level, const Record& saved, std::vector<std::string>& done);

}  // namespace escape::monkey
