/*
 * Holds the fixed data of level 1's ten puzzles and turns it into puzzle objects. Named answer
 * tables feed constant rows, one per puzzle, and the factory at the end makes an object of the
 * matching kind from each row. A row's room, hotspot and solve flag must match a puzzle step in
 * the room files, and its gates are flags that other steps of the level set, so renumbering a flag
 * means changing both sides.
 */
#include "levels/level1/level1_puzzles.h"

#include "levels/kinds/puzzles/click_order.h"
#include "levels/kinds/puzzles/digit_wheels.h"
#include "levels/kinds/puzzles/line_trace.h"
#include "levels/kinds/puzzles/tile_swap.h"

namespace escape {

namespace {

using namespace kinds;

// ---- the answers and tables of level 1's puzzles ----
const NamedTable<int> Z_1_CLIP1_FIN_ARR{"Z_1_CLIP1_FIN_ARR", {3, 7}};
// Digits are face numbers and must stay within the row's face count: the 4s here are the last of 4
// faces.
const NamedTable<int> Z_3_CLIP2_FIN_ARR{"Z_3_CLIP2_FIN_ARR", {4, 1, 3, 4}};
const NamedTable<int> Z_9_CLIP3_FIN_ARR{"Z_9_CLIP3_FIN_ARR", {1, 3, 2}};
const NamedTable<int> Z_4_CLIP4_FIN_ARR{"Z_4_CLIP4_FIN_ARR", {1, 3, 5, 4}};
// Entries are button numbers in press order and may repeat: four presses on two buttons, 2 twice
// and then 1 twice.
const NamedTable<int> Z5_ORDER_ARR{"Z5_ORDER_ARR", {2, 2, 1, 1}};
const NamedTable<int> Z2_ORDER_ARR{"Z2_ORDER_ARR", {1, 3}};
const NamedTable<int> Z4_ORDER_ARR{"Z4_ORDER_ARR", {2, 9, 4}};
const NamedTable<int> Z6_ORDER_ARR{"Z6_ORDER_ARR", {1, 3, 6, 8, 9, 11}};
const NamedTable<int> Z_7_CLIP4_frmArr{"Z_7_CLIP4_frmArr", {1, 2, 3}};
// Entry i lists the other two tiles that tile i, counted from 1, can pair with. Exchanging faces
// 1, 2, 3 between tiles 1 and 2 gives 2, 1, 3, and then between tiles 1 and 3 gives the goal 3, 1,
// 2.
const NamedTable<std::vector<int>> Z_7_CLIP4_nextArr{"Z_7_CLIP4_nextArr", {{2, 3}, {3, 1}, {2, 1}}};
const NamedTable<int> Z7_FIN_ARR{"Z7_FIN_ARR", {3, 1, 2}};
// The board's three lines 1-4-5, 2-7-3 and 6-7-8, each in either direction.
const std::vector<std::array<int, 3>> kBoardLines{{1, 4, 5}, {5, 4, 1}, {2, 7, 3}, {3, 7, 2}, {6, 7, 8}, {8, 7, 6}};

// ---- one row per puzzle ----
const DigitWheelsRow kWheels[] = {
    {.place = {.room = 1, .hotspot = 1, .solveFlag = 40, .gates = {39}},
     .handler = "Z_1_CLIP1_NUM_CHANGE_FUN_1", .answer = Z_1_CLIP1_FIN_ARR, .faces = 8, .playOnFrom = "a3"},
    {.place = {.room = 2, .hotspot = 3, .solveFlag = 52, .gates = {51}},
     .handler = "Z_3_CLIP2_NUM_CHANGE_FUN_1", .answer = Z_3_CLIP2_FIN_ARR, .faces = 4, .clueItem = 36, .playOnFrom = "a3"},
    {.place = {.room = 3, .hotspot = 9, .solveFlag = 50, .gates = {49}},
     .handler = "Z_9_CLIP3_NUM_CHANGE_FUN_1", .answer = Z_9_CLIP3_FIN_ARR, .faces = 3, .playOnFrom = "a3"},
    {.place = {.room = 4, .hotspot = 4, .solveFlag = 14, .gates = {13}},
     .handler = "Z_4_CLIP4_NUM_CHANGE_FUN_4", .answer = Z_4_CLIP4_FIN_ARR, .faces = 5, .playOnFrom = "a3"},
};

// Gate 2 is set by the drop in room 5 m9. The lines together use all eight buttons, with button 7
// on two of them.
const LineTraceRow kTrace{.place = {.room = 3, .hotspot = 5, .solveFlag = 62, .gates = {2}},
                          .prefix = "Z_5_CLIP3", .buttons = 8, .markers = 3, .traces = kBoardLines, .playOnFromFrame = 3};

// Room 4 m5's puzzle is its step clip's first label, so its solve plays on from the animation
// label "a2"; the others stand on their puzzle label "a2" and play on from there.
const ClickOrderRow kOrders[] = {
    {.place = {.room = 4, .hotspot = 5, .solveFlag = 58, .gates = {57}},
     .prefix = "Z5", .cleanup = "checkFun4", .buttons = 2, .answer = Z5_ORDER_ARR, .clueItem = 40, .playOnFrom = "a2"},
    {.place = {.room = 5, .hotspot = 2, .solveFlag = 54, .gates = {53}},
     .prefix = "Z2", .cleanup = "checkFun3", .buttons = 4, .answer = Z2_ORDER_ARR, .playOnFrom = "a2"},
    {.place = {.room = 5, .hotspot = 4, .solveFlag = 18, .gates = {16, 17}},
     .prefix = "Z4", .cleanup = "checkFun1", .buttons = 9, .answer = Z4_ORDER_ARR, .clueItem = 14, .playOnFrom = "a2"},
    {.place = {.room = 5, .hotspot = 6, .solveFlag = 45, .gates = {44}},
     .prefix = "Z6", .cleanup = "checkFun2", .buttons = 12, .answer = Z6_ORDER_ARR, .playOnFrom = "a2"},
};

const TileSwapRow kSwap{.place = {.room = 4, .hotspot = 7, .solveFlag = 28, .gates = {27}},
                        .prefix = "Z_7_CLIP4", .startFaces = Z_7_CLIP4_frmArr, .partners = Z_7_CLIP4_nextArr,
                        .goalFaces = Z7_FIN_ARR, .checkSetsSolveFlag = true, .animationLabel = "a3"};

}  // namespace

// The result is grouped by puzzle kind, not by room; each row carries its own room and hotspot.
std::vector<std::unique_ptr<Puzzle>> makeLevel1Puzzles() {
  std::vector<std::unique_ptr<Puzzle>> puzzles;
  for (const DigitWheelsRow& row : kWheels) puzzles.push_back(std::make_unique<DigitWheels>(row));
  puzzles.push_back(std::make_unique<LineTrace>(kTrace));
  for (const ClickOrderRow& row : kOrders) puzzles.push_back(std::make_unique<ClickOrder>(row));
  puzzles.push_back(std::make_unique<TileSwap>(kSwap));
  return puzzles;
}

}  // namespace escape
