#pragma once
// The real game, headless on the virtual clock with the service doubles, for tests that drive
// it the way a player does (script lines) and look inside where a player cannot.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <sstream>

#include "app/headless_host.h"
#include "engine/level_engine.h"
#include "runtime/core/debug.h"
#include "shell/main_class.h"
#include "tests/game/script_lines.h"
#include "tests/support/temp_dir.h"

namespace escape::testing {

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  void TearDown() override {
    host_.reset();
    EXPECT_TRUE(faults_.empty()) << faults_.faults().front().describe();
  }

  // The art and the level objects to play; the game's own unless a fixture changes them.
  virtual std::filesystem::path artDir() const { return ESCAPE_ART_DIR; }
  virtual MainClass::LevelFactory levelFactory() const { return {}; }
  // False: the art and the services without the app shell, for tests that bring a host of their own.
  virtual bool withGame() const { return true; }

  // Starts the app (again) on the same saved games.
  void start(std::vector<std::string> adSettings = {}) {
    app::Options options;
    options.artDir = artDir();
    options.levelFactory = levelFactory();
    options.withGame = withGame();
    options.dataDir = data_.path();
    options.headless = true;
    options.adSettings = std::move(adSettings);
    host_.reset();
    std::string error;
    auto session = app::Session::create(options, error);
    ASSERT_TRUE(session) << error;
    host_ = std::make_unique<app::HeadlessHost>(std::move(session), options);
  }

  // Runs script lines in the headless player; a failing line fails the test with its message,
  // and so does a fault that the game reports (unless `strict` is off: then the test takes the
  // faults it expects from faults_).
  void play(const std::string& script, bool strict = true) {
    std::ostringstream out;
    rt::script::Player player(*host_, out, rt::script::Options{strict});
    const int status = player.run(rt::script::parse(script, "script"), "script");
    EXPECT_EQ(status, 0) << out.str();
    if (strict && status != 0) faults_.take();  // the player has reported them already
  }
  // Runs the lines as one script (tests/game/script_lines.h writes them).
  void play(std::initializer_list<std::string> lines, bool strict = true) {
    std::string script;
    for (const std::string& line : lines) script += line + '\n';
    play(script, strict);
  }

  // From start-up to the start page of a level, on the level select's button.
  void toStartPage(int level = 1, bool strict = true) {
    // A shown interstitial covers the screen until it closes.
    play({"until / label a2", "until ad interstitial hidden within 5000", "tap play_btn", "tap next_btns",
          tap("L" + std::to_string(level)), "frames 2"},
         strict);
  }
  void toRoom(int level = 1) {
    toStartPage(level);
    play(tap(levelPath(level) + "/play_btn"));
  }
  static std::string levelPath(int level = 1) { return "StartGameMc/MainGameMc" + std::to_string(level); }

  // Items in the panel of the live level as if picked up, the last one given first in the panel.
  void give(std::initializer_list<int> items) {
    for (int id : items) {
      level()->OBJECTTAKE_ARR[id][1] = 1;
      level()->GAME_Arr.insert(level()->GAME_Arr.begin(), id);
    }
    level()->OBJ_ARRANGE_FUN();
  }

  app::Session& session() { return host_->session(); }
  MainClass& main() { return *session().game(); }
  LevelEngine* level() { return main().liveLevel(); }
  rt::EventLoop& loop() { return session().runtime().loop; }

  TempDir data_{"escape-game"};  // the saved games, gone with the test
  // Every fault the game reports during the test; one left at its end fails the test.
  rt::FaultWatch faults_;
  std::unique_ptr<app::HeadlessHost> host_;
};

}  // namespace escape::testing
