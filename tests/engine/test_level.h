#pragma once
// A small level for the engine's tests: two rooms, seven items (item 5 in two pieces), two
// close-up windows, with just enough script on its hotspots to drive the engine.
//
// Room 1: m1 two drops (item 1 -> step 1, item 2 -> step 2), its rest offers item 3 and the
//         pieces of item 5; m2 a reusable use of item 3 (step 3) that shows the item again;
//         m3 an inner zoom. The room picture holds items 1, 2 and 7.
// Room 2: m1 locked; m2 a drop of item 4 (step 5) whose rest closes the zoom view by itself
//         150 ms later (once-flag 9). The room picture holds item 4.
// Window 1 (item 7): waits for item 4 (step 6), then offers item 6. Window 2 (item 6): a clue.
#include "engine/level_engine.h"

namespace escape::testing {

class TestLevel : public LevelEngine {
 public:
  TestLevel(LevelHost& host, rt::Platform& platform, rt::ClipRef clip) : LevelEngine(host, platform, clip, tables()) {}
  static const LevelTables& tables();

 protected:
  void ZOOM_SHOTS_FUN(int room) override;
  void IN_WIN_FUN(int window) override;

 private:
  // Hooks the labels of a step clip (or a window's content) to the given roles, in order.
  void steps(rt::ClipRef clip, std::vector<std::function<void(rt::ClipRef)>> labels);
  std::function<void(rt::ClipRef)> waitFor(int item, int flag, const char* skipTo, bool reusable = false);
  std::function<void(rt::ClipRef)> animate(int flag);
};

}  // namespace escape::testing
