#pragma once
// A save followed by a fresh start of the app: a new session on the same saved games, started
// while the one that saved is still there and without another deactivation of it, offers
// Continue on the level's start page and loads the record that was saved.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/session.h"
#include "tests/monkey/invariants.h"

namespace escape::monkey {

using Record = std::vector<std::pair<std::string, rt::Value>>;

// `saved` is the record of level `level` as the level object held it when it saved. `lines`
// receives the player's lines that the fresh session ran, for a script that reproduces it.
std::optional<Violation> checkFreshStart(const app::Options& options, int level, const Record& saved,
                                         std::vector<std::string>& lines);

}  // namespace escape::monkey
