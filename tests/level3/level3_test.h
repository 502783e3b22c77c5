#pragma once
// Level 3 played headless from a new game in room 1, with flags, items and pieces seeded in the
// level object where the route to them would be long. Strict art mode is on throughout.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "tests/game/game_test.h"

namespace escape::testing {

class Level3Test : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    toRoom(3);
    play("frames 2");
  }
  void TearDown() override {
    const auto faults = rt::Debug::takeArtFaults();
    EXPECT_TRUE(faults.empty()) << "the game addressed art that is not there: " << faults.front();
    GameTest::TearDown();
  }

  // Where things are: below the level clip; hotspot m<i> of room j with its step clip (zoom)
  // and room-state clip (state), or a child of these; close-up content in_<k>; panel item.
  static std::string in3(const std::string& rest) { return levelPath(3) + "/" + rest; }
  static std::string hotspotAt(int j, int i) { return in3("Clip" + std::to_string(j) + "/m" + std::to_string(i)); }
  static std::string zoom(int j, int i, const std::string& child = "") { return below(j, i, "_1", child); }
  static std::string state(int j, int i, const std::string& child = "") { return below(j, i, "_2", child); }
  static std::string content(int k, const std::string& child = "") {
    return in3("InWind/in_" + std::to_string(k)) + (child.empty() ? "" : "/" + child);
  }
  static std::string md(int item) { return in3("PAN_MC/CONT_MC/md" + std::to_string(item)); }

  // An item in the panel as its pickup leaves it: its take flag set, in front of the panel order.
  void hold(int item) {
    LevelEngine& l = *level();
    l.OBJECTTAKE_ARR[item][1] = 1;
    l.GAME_Arr.insert(l.GAME_Arr.begin(), item);
    l.OBJ_ARRANGE_FUN();
  }
  // Item 16 in the panel with these pieces taken and `count` of them not yet used.
  void holdPieces(std::initializer_list<int> taken, int count) {
    for (int p : taken) level()->OBJECTTAKE_ARR[16][p] = 1;
    level()->panelItem(16).setValue("count", count);
    hold(16);
  }
  void holdAll(std::initializer_list<int> items) {
    for (int id : items) hold(id);
  }
  void set(std::initializer_list<int> flags) {
    for (int f : flags) level()->HIT_ARR[f] = 1;
  }
  int flag(int f) { return level()->HIT_ARR.get(f); }
  bool held(int item) { return level()->held(item); }
  void expect(const std::string& conditions) {
    std::string lines;
    size_t from = 0;
    while (from <= conditions.size()) {
      const size_t to = std::min(conditions.find('\n', from), conditions.size());
      lines += "expect " + conditions.substr(from, to - from) + "\n";
      from = to + 1;
    }
    play(lines);
  }

  // Room j entered as its arrows enter it, with its room views run.
  void enter(int room) {
    level()->levelClip().gotoAndStop("a" + std::to_string(room));
    play("frames 2");
  }
  void open(int j, int i) { play("tap " + hotspotAt(j, i) + "\nframes 2"); }
  void down() { play("tap " + in3("DownBtn") + "\nframes 2"); }
  void openWindow(int item) { play("press " + md(item) + "\nframes 2"); }
  void closeWindow() { play("tap " + in3("CloseBtn") + "\nframes 1"); }
  // The item selected in the panel, then a tap on the hit zone of `clip`.
  void use(int item, const std::string& clip) { play("press " + md(item) + "\ntap " + clip + "/hitMc"); }

 private:
  static std::string below(int j, int i, const char* suffix, const std::string& child) {
    return hotspotAt(j, i) + "/m" + std::to_string(i) + suffix + (child.empty() ? "" : "/" + child);
  }
};

}  // namespace escape::testing
