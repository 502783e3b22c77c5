// Level 2, rooms 2 and 3: the rows of their hotspots and the exit door (room 2 m14), which the
// auto exit of m13 opens. In room 2, m9's room view unlocks m11 and m11's unlocks m12; m7 keeps
// input locked from its rest state until its auto exit and then offers item 6 in its room view.
// Room 3 m1 offers item 22 only once room 1 m12 has taken item 21.
#include "levels/level2/level2_rows.h"

namespace escape::level2 {

using namespace kinds;

const RoomRows kRoom2 = {{
    hotspot(1, {puzzle(23, Opener::Inner)}, {15}),  // digit wheels 3, 4, 4, 3; clue gate 21
    pickUpSpot(2, {24}),
    hotspot(3, {drop(16, 25)}, {17}),
    hotspot(4, {puzzle(32, Opener::Inner)}, {21}),  // digit wheels 3, 7, 1, 2; clue gate 31
    hotspot(5, {tapStep(10)}, {7}),
    hotspot(6, {tapStep(5)}, {5}),
    hotspot(7, {drop(4, 6), drop(2, 7), drop(5, 8)}).autoExit(9, false).offersOnView({6}),
    hotspot(8, {drop(28, 44)}, {29}),
    hotspot(9, {drop(30, 46)}).autoExit(47).unlocksOnView(11, 48),
    hotspot(10, {drop(27, 42)}),
    hotspot(11, {reuse(26, 49)}).retiring(26, {40, 49}, 51).unlocksOnView(12, 52),  // locked until m9
    hotspot(12, {tapStep(53)}),                                                     // locked until m11
    // Lit-button click order 2, 3, 8, 11 with clue gate 62; its auto exit starts the exit door.
    hotspot(13, {tapStep(63), drop(36, 64), puzzle(65, Opener::None)}).autoExit(66),
}, {}};

const RoomRows kRoom3 = {{
    pickUpSpot(1, {22}).offeredOnceSet(33),
    hotspot(2, {tapStep(24)}, {16}),
    hotspot(3, {drop(22, 34)}, {23}),
    hotspot(4, {drop(1, 3)}, {2}),
}, {}};

const ExitDoor kExitDoor{.room = 2, .hotspot = 14, .startFlag = 66, .doneFlag = 67};

}  // namespace escape::level2
