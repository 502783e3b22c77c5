#pragma once
// Level 2 played headless from a new game in room 1, with flags and items seeded in the level
// object where the route to them would be long. Strict art mode is on throughout; each helper
// plays what a player does, as script lines.
#include <initializer_list>
#include <string>

#include "tests/game/game_test.h"

namespace escape::testing {

class Level2Test : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    toRoom(2);
    play("frames 2");
  }
  void TearDown() override {
    const auto faults = rt::Debug::takeArtFaults();
    EXPECT_TRUE(faults.empty()) << "the game addressed art that is not there: " << faults.front();
    GameTest::TearDown();
  }

  // Paths below level 2's clip: a child of the level clip, hotspot m<i> of room j, its step clip
  // m<i>_1 and room-state clip m<i>_2 (or a child of them), close-up content in_<k>, panel item.
  static std::string L(const std::string& rest) { return levelPath(2) + "/" + rest; }
  static std::string M(int j, int i) { return L("Clip" + std::to_string(j) + "/m" + std::to_string(i)); }
  static std::string S(int j, int i, const std::string& child = "") { return sub(j, i, "_1", child); }
  static std::string St(int j, int i, const std::string& child = "") { return sub(j, i, "_2", child); }
  static std::string In(int k) { return L("InWind/in_" + std::to_string(k)); }
  static std::string Md(int item) { return L("PAN_MC/CONT_MC/md" + std::to_string(item)); }

  // Items in the panel as if picked up, the last one given first in the panel.
  void give(std::initializer_list<int> items) {
    for (int id : items) {
      level()->OBJECTTAKE_ARR[id][1] = 1;
      level()->GAME_Arr.insert(level()->GAME_Arr.begin(), id);
    }
    level()->OBJ_ARRANGE_FUN();
  }
  void set(std::initializer_list<int> flags) {
    for (int f : flags) level()->HIT_ARR[f] = 1;
  }
  int flag(int f) { return level()->HIT_ARR.get(f); }
  bool held(int item) { return level()->held(item); }

  // Room j entered as its arrows enter it, with its room views run.
  void enter(int room) {
    level()->levelClip().gotoAndStop("a" + std::to_string(room));
    play("frames 2");
  }
  // A tap on hotspot m<i> of room j, and its step clip's first label run.
  void open(int j, int i) { play("tap " + M(j, i) + "\nframes 2"); }
  void down() { play("tap " + L("DownBtn") + "\nframes 2"); }
  // The item selected in the panel, then a tap on the hit zone of `clip`.
  void use(int item, const std::string& clip) { play("press " + Md(item) + "\ntap " + clip + "/hitMc"); }
  void expect(const std::string& conditions) { play("expect " + conditions); }

 private:
  static std::string sub(int j, int i, const char* suffix, const std::string& child) {
    return M(j, i) + "/m" + std::to_string(i) + suffix + (child.empty() ? "" : "/" + child);
  }
};

}  // namespace escape::testing
