/*
 * Runs the game fixture on a small test level by overriding its art directory and level factory,
 * with shorthands for paths and clips inside the level.
 */
#pragma once
// The room engine on the test level (tests/engine/test_level.h).
#include "tests/engine/test_level.h"
#include "tests/game/game_test.h"

namespace escape::testing {

class EngineTest : public GameTest {
 protected:
  std::filesystem::path artDir() const override { return ESCAPE_TEST_ART_DIR; }
  MainClass::LevelFactory levelFactory() const override {
    return [](int n, MainClass& m, rt::Platform& p, rt::ClipRef clip) -> std::shared_ptr<LevelEngine> {
      // Only level 1 exists here; any other number yields a null level object.
      return n == 1 ? std::make_shared<TestLevel>(m, p, clip) : nullptr;
    };
  }
  static std::string L(const std::string& rest) { return levelPath() + "/" + rest; }
  rt::ClipRef clip(const std::string& rest) { return session().runtime().stage.find(L(rest)); }
};

}  // namespace escape::testing
