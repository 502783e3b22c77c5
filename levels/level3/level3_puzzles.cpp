/*
 * Holds level 3's puzzles as constant rows and turns each row into a puzzle object of the matching
 * kind. A row ties a hotspot to its answer, its solve flag and the flags that gate it. The same
 * flag numbers stand in the room, window and completion tables, so they have to change together:
 * flag 1, from the drop in room 2 m6, gates the wheels of room 3 m3, whose solve flag 2 in turn
 * completes room 2 m6.
 */
#include "levels/level3/level3_puzzles.h"

#include "levels/kinds/puzzles/click_order.h"
#include "levels/kinds/puzzles/digit_wheels.h"
#include "levels/kinds/puzzles/lamp_click_order.h"
#include "levels/kinds/puzzles/tile_swap.h"

namespace escape {

namespace {

using namespace kinds;

// ---- the answers and tables of level 3's puzzles ----
const NamedTable<int> Z_5_CLIP1_FIN_ARR{"Z_5_CLIP1_FIN_ARR", {9, 4, 7, 10}};
// Answers stay within the row's number of faces: the highest here is 3 of 3, and in the next table
// 5 of 5.
const NamedTable<int> Z_3_CLIP3_FIN_ARR{"Z_3_CLIP3_FIN_ARR", {3, 1, 2, 3}};
const NamedTable<int> Z_10_CLIP4_FIN_ARR{"Z_10_CLIP4_FIN_ARR", {4, 5, 1}};
const NamedTable<int> Z_3_CLIP1_frmArr{"Z_3_CLIP1_frmArr", {1, 2, 3, 4, 5}};
// Entry n, counted from 1, lists the partners of n. The lists are mutual and an edit must keep
// them so: 1 names 2 and 3, and both of those name 1.
const NamedTable<std::vector<int>> Z_3_CLIP1_nextArr{"Z_3_CLIP1_nextArr", {{2, 3}, {1, 3}, {1, 2, 4, 5}, {3, 5}, {4, 3}}};
// Holds each start face exactly once, because swapping moves faces about but cannot make a new
// one.
const NamedTable<int> Z3_FIN_ARR_SWP{"Z3_FIN_ARR_SWP", {2, 4, 5, 3, 1}};
const NamedTable<int> Z_7_CLIP4_frmArr{"Z_7_CLIP4_frmArr", {1, 2, 3, 4, 5, 6}};
const NamedTable<std::vector<int>> Z_7_CLIP4_nextArr{"Z_7_CLIP4_nextArr",
                                                     {{2, 3}, {1, 4}, {1, 4, 5}, {2, 3, 6}, {3, 6}, {4, 5}}};
const NamedTable<int> Z7_FIN_ARR_SWP{"Z7_FIN_ARR_SWP", {2, 4, 5, 6, 3, 1}};
// Keys 2 and 4 of the five have no part in the answer.
const NamedTable<int> Z_5_CLIP2_ORDER_ARR{"Z_5_CLIP2_ORDER_ARR", {1, 3, 5}};
// The sequence panel's 28 presses on keys 1 to 9, in five stretches of 7, 3, 6, 5 and 7.
const NamedTable<int> Z_6_CLIP4_ORDER_ARR{"Z_6_CLIP4_ORDER_ARR", {1, 4, 7, 5, 3, 6, 9,  //
                                                                  2, 5, 8,              //
                                                                  1, 5, 9, 3, 5, 7,     //
                                                                  1, 2, 3, 5, 8,        //
                                                                  1, 2, 3, 5, 7, 8, 9}};
// Its lamps, each lit by the right press that ends its stretch.
const std::vector<ProgressLamp> kSequenceLamps{{7, "First"}, {10, "Second"}, {16, "Third"}, {21, "Fourth"}, {28, "Fifth"}};

// ---- one row per puzzle ----
const DigitWheelsRow kWheels[] = {
    {.place = {.room = 1, .hotspot = 5, .solveFlag = 14, .gates = {13}},
     .handler = "Z_5_CLIP1_NUM_CHANGE_FUN_5", .answer = Z_5_CLIP1_FIN_ARR, .faces = 10, .playOnFrom = "a3"},
    {.place = {.room = 3, .hotspot = 3, .solveFlag = 2, .gates = {1}},
     .handler = "Z_3_CLIP3_NUM_CHANGE_FUN_3", .answer = Z_3_CLIP3_FIN_ARR, .faces = 3, .playOnFrom = "a3"},
    {.place = {.room = 4, .hotspot = 10, .solveFlag = 39, .gates = {38}},
     .handler = "Z_10_CLIP4_NUM_CHANGE_FUN_10", .answer = Z_10_CLIP4_FIN_ARR, .faces = 5, .playOnFrom = "a3"},
};

// Both tile swaps stand behind an item drop: puzzle label "a4", animation label "a5", which
// sets the solve flag (the goal test sets none, and there is no clue gate).
const TileSwapRow kSwaps[] = {
    {.place = {.room = 1, .hotspot = 3, .solveFlag = 32, .gates = {}}, .prefix = "Z_3_CLIP1", .startFaces = Z_3_CLIP1_frmArr,
     .partners = Z_3_CLIP1_nextArr, .goalFaces = Z3_FIN_ARR_SWP, .animationLabel = "a5"},
    {.place = {.room = 4, .hotspot = 7, .solveFlag = 29, .gates = {}}, .prefix = "Z_7_CLIP4", .startFaces = Z_7_CLIP4_frmArr,
     .partners = Z_7_CLIP4_nextArr, .goalFaces = Z7_FIN_ARR_SWP, .animationLabel = "a5"},
};

// Gate flag 44 comes from the drop in close-up window 8, which is the window of clue item 28.
const ClickOrderRow kKeys{.place = {.room = 2, .hotspot = 5, .solveFlag = 45, .gates = {44}},
                          .prefix = "Z_5_CLIP2", .cleanup = "checkFun3", .buttons = 5, .answer = Z_5_CLIP2_ORDER_ARR,
                          .clueItem = 28, .playOnFrom = "a3"};

// Gate flag 34 comes from the tap in close-up window 4, the window of clue item 22. The answer may
// use keys 1 to 9 only, matching the button count.
const ClickOrderRow kSequence{.place = {.room = 4, .hotspot = 6, .solveFlag = 35, .gates = {34}},
                              .prefix = "Z_6_CLIP4", .cleanup = "checkFun2", .buttons = 9, .answer = Z_6_CLIP4_ORDER_ARR,
                              .clueItem = 22, .playOnFrom = "a3"};

}  // namespace

std::vector<std::unique_ptr<Puzzle>> makeLevel3Puzzles() {
  std::vector<std::unique_ptr<Puzzle>> puzzles;
  for (const DigitWheelsRow& row : kWheels) puzzles.push_back(std::make_unique<DigitWheels>(row));
  for (const TileSwapRow& row : kSwaps) puzzles.push_back(std::make_unique<TileSwap>(row));
  puzzles.push_back(std::make_unique<ClickOrder>(kKeys));
  // The lamp counts are running totals of the answer's stretches (7, 7 + 3 = 10, 10 + 6 = 16, then
  // 21 and 28), so changing a stretch shifts its own lamp and those after it.
  puzzles.push_back(std::make_unique<LampClickOrder>(kSequence, "Z_6_CLIP4_ResetFun", kSequenceLamps));
  return puzzles;
}

}  // namespace escape
