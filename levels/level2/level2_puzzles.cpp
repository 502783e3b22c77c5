#include "levels/level2/level2_puzzles.h"

#include "levels/kinds/puzzles/click_order.h"
#include "levels/kinds/puzzles/digit_wheels.h"
#include "levels/kinds/puzzles/lit_click_order.h"
#include "levels/kinds/puzzles/tile_rotation.h"

namespace escape {

namespace {

using namespace kinds;

// ---- the answers and tables of level 2's puzzles ----
const NamedTable<int> Z_4_CLIP1_FIN_ARR{"Z_4_CLIP1_FIN_ARR", {3, 6, 6}};
const NamedTable<int> Z_5_CLIP1_FIN_ARR{"Z_5_CLIP1_FIN_ARR", {7, 3, 9}};
const NamedTable<int> Z_7_CLIP1_FIN_ARR{"Z_7_CLIP1_FIN_ARR", {3, 6, 1, 4, 2, 5}};
const NamedTable<int> Z_1_CLIP2_FIN_ARR{"Z_1_CLIP2_FIN_ARR", {3, 4, 4, 3}};
const NamedTable<int> Z_4_CLIP2_FIN_ARR{"Z_4_CLIP2_FIN_ARR", {3, 7, 1, 2}};
const NamedTable<int> Z_2_CLIP4_FIN_ARR{"Z_2_CLIP4_FIN_ARR", {5, 6, 7, 4}};
const NamedTable<int> Z_3_CLIP4_FIN_ARR{"Z_3_CLIP4_FIN_ARR", {2, 4, 5}};
const NamedTable<int> Z_13_CLIP2_ORDER_ARR{"Z_13_CLIP2_ORDER_ARR", {2, 3, 8, 11}};
const NamedTable<int> Z_1_CLIP4_ORDER_ARR{"Z_1_CLIP4_ORDER_ARR", {1, 1, 1, 1, 1, 2, 2, 3, 3, 3, 3, 3, 3}};
const NamedTable<int> numArr{"numArr", {1, 2, 3, 3, 2, 1, 2, 1, 3}};
// Per rotate button: the tiles it moves, the tile whose face each takes, the tile to whose
// place each slides.
const NamedTable<int> rotArr1{"rotArr1", {1, 2, 3}}, frmArr1{"frmArr1", {3, 1, 2}}, sArr1{"sArr1", {2, 3, 1}};
const NamedTable<int> rotArr2{"rotArr2", {4, 5, 6}}, frmArr2{"frmArr2", {6, 4, 5}}, sArr2{"sArr2", {5, 6, 4}};
const NamedTable<int> rotArr3{"rotArr3", {7, 8, 9}}, frmArr3{"frmArr3", {9, 7, 8}}, sArr3{"sArr3", {8, 9, 7}};
const NamedTable<int> rotArr4{"rotArr4", {3, 4, 7}}, frmArr4{"frmArr4", {7, 3, 4}}, sArr4{"sArr4", {4, 7, 3}};
// The rotation's goal: the top row on face 2, the middle row on face 1, the bottom row on face 3.
const Table<int> kRotationGoal{2, 2, 2, 1, 1, 1, 3, 3, 3};

// ---- one row per puzzle ----
const DigitWheelsRow kWheels[] = {
    {.place = {.room = 1, .hotspot = 4, .solveFlag = 15, .gates = {12, 14}},
     .handler = "Z_4_CLIP1_NUM_CHANGE_FUN_1", .answer = Z_4_CLIP1_FIN_ARR, .faces = 10, .playOnFrom = "a3"},
    {.place = {.room = 1, .hotspot = 5, .solveFlag = 41, .gates = {40}},
     .handler = "Z_5_CLIP1_NUM_CHANGE_FUN_1", .answer = Z_5_CLIP1_FIN_ARR, .faces = 10, .playOnFrom = "a3"},
    {.place = {.room = 1, .hotspot = 7, .solveFlag = 43, .gates = {42}},
     .handler = "Z_7_CLIP1_NUM_CHANGE_FUN_1", .answer = Z_7_CLIP1_FIN_ARR, .faces = 6, .playOnFrom = "a3"},
    {.place = {.room = 2, .hotspot = 1, .solveFlag = 23, .gates = {21}},
     .handler = "Z_1_CLIP2_NUM_CHANGE_FUN_1", .answer = Z_1_CLIP2_FIN_ARR, .faces = 4, .playOnFrom = "a3"},
    {.place = {.room = 2, .hotspot = 4, .solveFlag = 32, .gates = {31}},
     .handler = "Z_4_CLIP2_NUM_CHANGE_FUN_1", .answer = Z_4_CLIP2_FIN_ARR, .faces = 7, .clueItem = 15, .playOnFrom = "a3"},
    {.place = {.room = 4, .hotspot = 2, .solveFlag = 61, .gates = {60}},
     .handler = "Z_2_CLIP4_NUM_CHANGE_FUN_1", .answer = Z_2_CLIP4_FIN_ARR, .faces = 9, .clueItem = 34, .playOnFrom = "a3"},
    {.place = {.room = 4, .hotspot = 3, .solveFlag = 2, .gates = {1}},
     .handler = "Z_3_CLIP4_NUM_CHANGE_FUN_3", .answer = Z_3_CLIP4_FIN_ARR, .faces = 6, .playOnFrom = "a3"},
};

// Room 4 m1 stands on its puzzle label "a2" and plays on from there; room 2 m13's solve plays
// its animation label "a6". The lit buttons do not glow, so that order has no glow clean-up.
const ClickOrderRow kOrder{.place = {.room = 4, .hotspot = 1, .solveFlag = 54, .gates = {53}},
                           .prefix = "Z_1_CLIP4", .cleanup = "checkFun1", .buttons = 3, .answer = Z_1_CLIP4_ORDER_ARR,
                           .playOnFrom = "a2"};
const ClickOrderRow kLitOrder{.place = {.room = 2, .hotspot = 13, .solveFlag = 65, .gates = {62}},
                              .prefix = "Z_13_CLIP2", .cleanup = "", .buttons = 12, .answer = Z_13_CLIP2_ORDER_ARR, .clueItem = 37,
                              .playOnFrom = "a6"};

const TileRotationRow kRotation{.place = {.room = 1, .hotspot = 2, .solveFlag = 68, .gates = {}},
                                .prefix = "Z_2_CLIP1", .startFaces = numArr,
                                .buttons = {{rotArr1, frmArr1, sArr1}, {rotArr2, frmArr2, sArr2},
                                            {rotArr3, frmArr3, sArr3}, {rotArr4, frmArr4, sArr4}},
                                .goalFaces = kRotationGoal, .animationLabel = "a5"};

}  // namespace

std::vector<std::unique_ptr<Puzzle>> makeLevel2Puzzles() {
  std::vector<std::unique_ptr<Puzzle>> puzzles;
  for (const DigitWheelsRow& row : kWheels) puzzles.push_back(std::make_unique<DigitWheels>(row));
  puzzles.push_back(std::make_unique<ClickOrder>(kOrder));
  puzzles.push_back(std::make_unique<LitClickOrder>(kLitOrder));
  puzzles.push_back(std::make_unique<TileRotation>(kRotation));
  return puzzles;
}

}  // namespace escape
