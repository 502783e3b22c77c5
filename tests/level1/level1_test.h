#pragma once
// Level 1 played headless from a new game, with flags and items seeded in the level object
// where the route to them would be long. Strict art mode is on throughout.
#include <initializer_list>
#include <string>

#include "tests/game/game_test.h"

namespace escape::testing {

class Level1Test : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    toRoom(1);
    play("frames 2");
  }
  void TearDown() override {
    const auto faults = rt::Debug::takeArtFaults();
    EXPECT_TRUE(faults.empty()) << "the game addressed art that is not there: " << faults.front();
    GameTest::TearDown();
  }

  // Paths below the level clip.
  static std::string at(const std::string& rest) { return levelPath() + "/" + rest; }
  static std::string spot(int room, int i) { return at("Clip" + std::to_string(room) + "/m" + std::to_string(i)); }
  static std::string steps(int room, int i) { return spot(room, i) + "/m" + std::to_string(i) + "_1"; }
  static std::string state(int room, int i) { return spot(room, i) + "/m" + std::to_string(i) + "_2"; }
  static std::string content(int window) { return at("InWind/in_" + std::to_string(window)); }
  static std::string panelItem(int item) { return at("PAN_MC/CONT_MC/md" + std::to_string(item)); }

  // Items in the panel as if picked up, newest first in the order given.
  void give(std::initializer_list<int> items) {
    for (int id : items) {
      level()->OBJECTTAKE_ARR[id][1] = 1;
      level()->GAME_Arr.insert(level()->GAME_Arr.begin(), id);
    }
    level()->OBJ_ARRANGE_FUN();
  }
  void setFlags(std::initializer_list<int> flags) {
    for (int f : flags) level()->HIT_ARR[f] = 1;
  }
  // Enters room j as its arrows do (its entry routine runs in the jump), and lets the room
  // views run.
  void enterRoom(int room) {
    level()->levelClip().gotoAndStop("a" + std::to_string(room));
    play("frames 2");
  }
  // Taps a hotspot and lets its step clip's first label run.
  void open(int room, int i) { play("tap " + spot(room, i) + "\nframes 2"); }
  void select(int item) { play("press " + panelItem(item)); }
  void useOn(const std::string& clip) { play("tap " + clip + "/hitMc"); }
  // Selects the item in the panel and taps the clip's hit zone with it.
  void use(int item, const std::string& clip) {
    select(item);
    useOn(clip);
  }
  void down() { play("tap " + at("DownBtn") + "\nframes 2"); }
  bool held(int item) { return level()->held(item); }
};

}  // namespace escape::testing
