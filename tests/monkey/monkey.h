#pragma once
// Monkey play: a seeded run of random inputs on the real game, headless on the virtual clock,
// that checks the game's rules after every input. A run that breaks one gives back its inputs
// since the app's last start as a script for the headless player, with the saved games that
// start found.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "shell/main_class.h"
#include "tests/monkey/invariants.h"
#include "tests/monkey/journal.h"
#include "tests/monkey/saved_games.h"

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
  // How many of the latest inputs the run holds in memory for its script; the others wait on disk.
  size_t inputsInMemory = InputJournal::kLinesInMemory;
  MainClass::LevelFactory levelFactory;  // empty: the game's own levels
  // The longest a script may grow between two starts of the app: past it the monkey starts the
  // app anew, so that every script stays well within what the headless player reads (8 MiB).
  size_t longestScript = size_t{4} << 20;
  // A rule of the caller's, checked after every input besides the game's own (a test plants one
  // that the real game breaks): the violation when it is broken, given the inputs run so far.
  std::function<std::optional<Violation>(app::Session&, int inputs)> rule;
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

// A run's inputs as a script for the headless player: comments that say what run it was, the
// inputs from a start of the app on, and for a run that broke a rule the lines that show it.
// It replays on a copy of the saved games that start found (see writeReplay).
struct MonkeyScript {
  std::string head, tail;
  std::vector<std::shared_ptr<const InputJournal>> inputs;  // in the order they ran
  SavedGames savedGames;
  // False when the inputs kept on disk could not be read back.
  bool writeTo(std::ostream& out) const;
  std::string text() const;
};

// The folder of a script's saved games: beside it, named as it is with ".data" for its extension.
std::filesystem::path savedGamesFolder(const std::filesystem::path& script);
// Writes the script to `file` and its saved games to savedGamesFolder(file); false, with `error`
// saying what could not be written, when one of them was not written whole.
bool writeReplay(const MonkeyScript& script, const std::filesystem::path& file, std::string& error);

struct MonkeyResult {
  int inputs = 0;                      // inputs run
  std::optional<std::string> failure;  // the broken rule, with the seed
  MonkeyScript script;
  Coverage coverage;
};

MonkeyResult runMonkey(const MonkeyOptions& options);

// The full plays of the levels that have one, level<N>_full_play.esc in `scripts`, from level 1.
std::vector<std::filesystem::path> levelRoads(const std::filesystem::path& scripts);

}  // namespace escape::monkey
