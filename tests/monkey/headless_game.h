#pragma once
// The real game headless on the virtual clock, driven by lines of the headless player: for the
// monkey, its tests and the game's benchmarks.
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/headless_host.h"
#include "runtime/script/script.h"
#include "shell/main_class.h"
#include "tests/support/temp_dir.h"

namespace escape::monkey {

class HeadlessGame {
 public:
  // Starts the app; null, with `error` saying why, when it does not start. `strict`: a fault
  // that the game reports fails the script line during which it came (see play()).
  static std::unique_ptr<HeadlessGame> start(const app::Options& options, std::string& error, bool strict = true) {
    auto session = app::Session::create(options, error);
    if (!session) return nullptr;
    return std::unique_ptr<HeadlessGame>(new HeadlessGame(std::move(session), options, strict));
  }

  // Starts the app on saved games of its own: an empty folder in the temporary directory, removed
  // with the game.
  static std::unique_ptr<HeadlessGame> startOnOwnData(app::Options options, std::string& error, bool strict = true) {
    std::optional<testing::TempDir> dir;
    try {
      dir.emplace("escape-game");
    } catch (const std::runtime_error& e) {
      error = e.what();
      return nullptr;
    }
    options.dataDir = dir->path();
    auto session = app::Session::create(options, error);
    if (!session) return nullptr;
    return std::unique_ptr<HeadlessGame>(new HeadlessGame(std::move(session), options, strict, std::move(dir)));
  }

  // The headless app on saved games of its own, taken as a player would from its start into
  // level 1's first room by a new game, then through `moreLines`. Null, with `error` saying why,
  // when it does not get there. Faults of the game are not checked.
  static std::unique_ptr<HeadlessGame> startInLevelOne(const std::filesystem::path& artDir, const std::string& moreLines,
                                                       std::string& error) {
    app::Options options;
    options.artDir = artDir;
    options.headless = true;
    auto game = startOnOwnData(options, error, false);
    if (!game) return nullptr;
    error = game->play(
        "until / label a2 within 5000\nuntil ad interstitial hidden within 5000\ntap play_btn\ntap next_btns\ntap L1\n"
        "frames 2\ntap StartGameMc/MainGameMc1/play_btn\nframes 2\n" +
        moreLines);
    if (error.empty() && !game->session().game()->liveLevel()) error = "level 1 did not start";
    return error.empty() ? std::move(game) : nullptr;
  }

  app::HeadlessHost& host() { return host_; }
  app::Session& session() { return host_.session(); }

  // Runs one line: empty when done, else what was found instead. Faults it caused are left
  // for the caller (an rt::FaultWatch).
  std::string line(const std::string& text) {
    rt::script::Parsed parsed = rt::script::parse(text, "line");
    if (!parsed.error.empty() || parsed.commands.size() != 1) return "not one line of the player: " + text;
    return player_.execute(parsed.commands.front());
  }
  // Runs a script: empty when every line was done, else the player's report of the failing line.
  std::string play(const std::string& script, const std::string& file = "script") {
    out_.str({});
    return player_.run(rt::script::parse(script, file), file) == 0 ? std::string() : out_.str();
  }

 private:
  HeadlessGame(std::unique_ptr<app::Session> session, const app::Options& options, bool strict,
               std::optional<testing::TempDir> ownData = {})
      : ownData_{std::move(ownData)},
        host_(std::move(session), options),
        player_(host_, out_, rt::script::Options{strict}) {}

  std::optional<testing::TempDir> ownData_;  // removed once the game that uses it has ended
  app::HeadlessHost host_;
  std::ostringstream out_;
  rt::script::Player player_;
};

}  // namespace escape::monkey
