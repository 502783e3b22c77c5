// Level 1, rooms 4 and 5: the rows of their hotspots, and room 4's exit door (m9), which the
// auto exit of m3 opens.
#include "levels/level1/level1_rows.h"

namespace escape::level1 {

using namespace kinds;

const RoomRows kRoom4 = {{
    hotspot(1, {drop(3, 4)}, {4}),
    hotspot(2, {drop(37, 53)}),
    hotspot(3, {drop(41, 59)}).autoExit(60),        // once-flag 60 is the exit door's start flag
    hotspot(4, {puzzle(14, Opener::Inner)}, {13}),  // digit wheels 1, 3, 5, 4; clue gate 13
    hotspot(5, {puzzle(58, Opener::None)}, {41}),   // click order 2, 2, 1, 1; clue gate 57
    hotspot(6, {drop(21, 24)}, {22}),
    hotspot(7, {puzzle(28, Opener::Plain)}, {25}),  // tile swap; clue gate 27
    hotspot(8, {drop(32, 46)}, {33}),
}, {}};

const RoomRows kRoom5 = {{
    hotspot(1, {drop(34, 48), drop(35, 49)}),
    hotspot(2, {puzzle(54, Opener::Inner)}, {38}),  // click order 1, 3; clue gate 53
    hotspot(3, {drop(4, 5)}, {5, 6}),
    hotspot(4, {puzzle(18, Opener::Inner)}, {15}),  // click order 2, 9, 4; clue gates 16, 17
    hotspot(5, {tapStep(37), drop(29, 38), drop(30, 39)}),
    hotspot(6, {puzzle(45, Opener::Inner)}, {32}),  // click order 1, 3, 6, 8, 9, 11; clue gate 44
    clueView(7, 17),
    hotspot(8, {drop(39, 56)}, {40}),
    hotspot(9, {drop(2, 2)}),
}, {}};

const ExitDoor kExitDoor{.room = 4, .hotspot = 9, .startFlag = 60, .doneFlag = 61};

}  // namespace escape::level1
