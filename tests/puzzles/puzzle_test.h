#pragma once
// The puzzle kinds on the one-room puzzle level (tests/puzzles/puzzle_level.h), played from its
// room: hotspot m<i>'s zoom view, opener and puzzle controls are tapped as a player taps them.
#include <initializer_list>

#include "tests/game/game_test.h"
#include "tests/puzzles/puzzle_level.h"

namespace escape::testing {

class PuzzleTest : public GameTest {
 protected:
  std::filesystem::path artDir() const override { return ESCAPE_TEST_ART_DIR; }
  MainClass::LevelFactory levelFactory() const override {
    return [](int n, MainClass& m, rt::Platform& p, rt::ClipRef clip) -> std::shared_ptr<LevelEngine> {
      return n == 1 ? std::make_shared<PuzzleLevel>(m, p, clip) : nullptr;
    };
  }
  void SetUp() override {
    GameTest::SetUp();
    toRoom();
  }

  // Hotspot i's step clip, or a child of it.
  static std::string S(int i, const std::string& child = "") {
    const std::string hotspot = levelPath() + "/Clip1/m" + std::to_string(i);
    return hotspot + "/m" + std::to_string(i) + "_1" + (child.empty() ? "" : "/" + child);
  }
  static std::string L(const std::string& child) { return levelPath() + "/" + child; }
  // Opens hotspot i's zoom view and, where it has one, taps its opener.
  void openPuzzle(int i) {
    play({tap(levelPath() + "/Clip1/m" + std::to_string(i)), "frames 1"});
    if (i != 4) play(tap(S(i, "clickmc")));
  }
  // Taps the children of hotspot i's step clip by name, in order.
  void taps(int i, std::initializer_list<const char*> children) {
    for (const char* c : children) play(tap(S(i, c)));
  }
  void set(std::initializer_list<int> flags) {
    for (int f : flags) level()->HIT_ARR[f] = 1;
  }
  int flag(int f) { return level()->HIT_ARR[f]; }
};

}  // namespace escape::testing
