#pragma once
// Monkey play: a seeded run of random inputs on the real game, headless on the virtual clock,
// that checks the game's rules after every input. A run that breaks one gives back its inputs
// as a script for the headless player.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "shell/main_class.h"

namespace escape::monkey {

struct MonkeyOptions {
  uint64_t seed = 1;
  int inputs = 1000;
  std::filesystem::path artDir;   // holds game.json
  std::filesystem::path dataDir;  // the run's saved games; emptied first
  // The levels' full plays (level N's road first, N from 1), followed now and then.
  std::vector<std::filesystem::path> roads;
  // Receives each input as it runs, so that a run that crashes leaves its inputs behind.
  std::ostream* journal = nullptr;
  MainClass::LevelFactory levelFactory;  // empty: the game's own levels
};

// Where a run went, so that a run that never reached a place is noticed.
struct Coverage {
  std::set<std::string> screens;  // root labels
  std::set<int> levelsPlayed;     // levels whose rooms were reached
  std::set<int> levelsFinished;   // levels whose final page was reached
  int newGames = 0, continues = 0, homes = 0, finalPages = 0, nextLevels = 0, playAgains = 0;
  int quits = 0, restarts = 0, freshStarts = 0, roadSteps = 0;
  std::string summary() const;
};

struct MonkeyResult {
  int inputs = 0;                      // inputs run
  std::optional<std::string> failure;  // the broken rule, with the seed
  std::string script;                  // the inputs (and the failure's reproduction) as a script
  Coverage coverage;
};

MonkeyResult runMonkey(const MonkeyOptions& options);

// The full plays of the levels that have one, level<N>_full_play.esc in `scripts`, from level 1.
std::vector<std::filesystem::path> levelRoads(const std::filesystem::path& scripts);

}  // namespace escape::monkey
