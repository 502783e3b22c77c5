// Level 1, room 3: the rows of its hotspots. m4 replays its clue at every visit after its drop;
// m10 closes its own zoom view after its drop, and its room view then unlocks m1.
#include "levels/level1/level1_rows.h"

namespace escape::level1 {

using namespace kinds;

const RoomRows kRoom3 = {{
    clueView(1, 44),  // locked until m10 is done
    hotspot(2, {drop(12, 13)}),
    hotspot(3, {drop(33, 47)}, {34}),
    hotspot(4, {drop(24, 27), replay(27, true)}),
    hotspot(5, {puzzle(62, Opener::Inner)}, {3}),  // line trace; clue gate 2
    pickUpSpot(6, {35}),
    hotspot(7, {drop(22, 25)}, {23}),
    pickUpSpot(8, {16}),
    hotspot(9, {puzzle(50, Opener::Inner)}, {36}),  // digit wheels 1, 3, 2; clue gate 49
    hotspot(10, {drop(31, 41)}).autoExit(42).unlocksOnView(1, 43),
}, {}};

}  // namespace escape::level1
