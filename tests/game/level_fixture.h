#pragma once
// One of the game's levels played headless from a new game in its room 1, with flags and items
// seeded in the level object where the route to them would be long. A fault the game reports
// fails the test (see GameTest); each helper plays what a player does, as script lines.
#include <initializer_list>
#include <string>

#include "tests/game/game_test.h"

namespace escape::testing {

template <int Level>
class LevelTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    toRoom(Level);
    play("frames 2");
  }

  // Where things are, below the level clip: a child of it; hotspot m<i> of room j, its step clip
  // m<i>_1 and its room-state clip m<i>_2 (or a child of these); close-up content in_<k> (or a
  // child of it); panel item md<id>.
  static std::string at(const std::string& rest) { return levelPath(Level) + "/" + rest; }
  static std::string spot(int room, int i) { return at("Clip" + std::to_string(room) + "/m" + std::to_string(i)); }
  static std::string steps(int room, int i, const std::string& child = "") { return below(room, i, "_1", child); }
  static std::string state(int room, int i, const std::string& child = "") { return below(room, i, "_2", child); }
  static std::string content(int window, const std::string& child = "") {
    return at("InWind/in_" + std::to_string(window)) + (child.empty() ? "" : "/" + child);
  }
  static std::string panelItem(int item) { return at("PAN_MC/CONT_MC/md" + std::to_string(item)); }

  void setFlags(std::initializer_list<int> flags) {
    for (int f : flags) level()->HIT_ARR[f] = 1;
  }
  int flag(int f) { return level()->HIT_ARR.get(f); }
  bool held(int item) { return level()->held(item); }

  // Enters room j as its arrows do (its entry routine runs in the jump), and lets the room
  // views run.
  void enterRoom(int room) {
    level()->levelClip().gotoAndStop("a" + std::to_string(room));
    play("frames 2");
  }
  // Taps a hotspot and lets its step clip's first label run.
  void open(int room, int i) { play({tap(spot(room, i)), "frames 2"}); }
  void down() { play({tap(at("DownBtn")), "frames 2"}); }
  void select(int item) { play(press(panelItem(item))); }
  void useOn(const std::string& clip) { play(tap(clip + "/hitMc")); }
  // Selects the item in the panel and taps the clip's hit zone with it.
  void use(int item, const std::string& clip) { play({press(panelItem(item)), tap(clip + "/hitMc")}); }
  // A press on a panel item opens its close-up window.
  void openWindow(int item) { play({press(panelItem(item)), "frames 2"}); }
  void closeWindow() { play({tap(at("CloseBtn")), "frames 1"}); }

 private:
  static std::string below(int room, int i, const char* suffix, const std::string& child) {
    return spot(room, i) + "/m" + std::to_string(i) + suffix + (child.empty() ? "" : "/" + child);
  }
};

}  // namespace escape::testing
