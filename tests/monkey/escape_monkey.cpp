// Longer monkey runs than the test's: `escape_monkey --seed 7 --inputs 200000`. A run that
// breaks a rule of the game prints it and writes the inputs since the app's last start as a
// script for the headless player, with the saved games that start found in a folder beside it.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "tests/monkey/monkey.h"
#include "tests/support/temp_dir.h"

int main(int argc, char** argv) {
  escape::monkey::MonkeyOptions options;
  options.artDir = ESCAPE_ART_DIR;
  options.roads = escape::monkey::levelRoads(ESCAPE_SCRIPTS_DIR);
  const escape::testing::TempDir ownData("escape-monkey");  // unless --data-dir names another
  options.dataDir = ownData / "data";
  std::string scriptOut, journal;
  CLI::App cli{"Monkey play of the game: seeded random inputs, the game's rules checked after each."};
  cli.add_option("--seed", options.seed, "The seed of the run")->capture_default_str();
  cli.add_option("--inputs", options.inputs, "How many inputs to run")->capture_default_str()->check(CLI::PositiveNumber);
  cli.add_option("--script-out", scriptOut,
                 "Write the run's inputs since the app's last start as a script to this file, and the saved games they "
                 "start on to FILE.data beside it (by default only a failing run's, to monkey-failure.esc)");
  cli.add_option("--journal", journal, "Write every input to this file as it runs (for a run that crashes)");
  cli.add_option("--data-dir", options.dataDir, "The run's saved games (emptied first)");
  CLI11_PARSE(cli, argc, argv);

  std::ofstream journalFile;
  if (!journal.empty()) {
    journalFile.open(journal);
    if (!journalFile) {
      std::cerr << journal << ": cannot write the journal\n";
      return 2;
    }
    options.journal = &journalFile;
  }
  const escape::monkey::MonkeyResult result = escape::monkey::runMonkey(options);
  std::error_code ec;
  std::filesystem::remove_all(options.dataDir, ec);
  std::cout << result.inputs << " inputs; " << result.coverage.summary() << '\n';
  if (result.failure) std::cout << "FAILED: " << *result.failure << '\n';
  if (result.failure && scriptOut.empty()) scriptOut = "monkey-failure.esc";
  std::string error;
  if (!scriptOut.empty() && !escape::monkey::writeReplay(result.script, scriptOut, error)) {
    std::cout << error << '\n';
    return result.failure ? 1 : 2;
  }
  if (!scriptOut.empty()) {
    std::cout << "the inputs are in " << scriptOut << ", the saved games they start on in "
              << escape::monkey::savedGamesFolder(scriptOut).string() << '\n';
  }
  return result.failure ? 1 : 0;
}
