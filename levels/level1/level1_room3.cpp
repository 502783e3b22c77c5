// Level 1, room 3: the rows of its hotspots. m4 replays its clue at every visit after its drop;
// m10 closes its own zoom view after its drop, and its room view then unlocks m1.
#include "levels/level1/level1_rows.h"

namespace escape::level1 {

using namespace kinds;

const RoomRows kRoom3 = {{
    clueView(1, Flag{44}),  // locked until m10 is done
    hotspot(2, {drop(Item{12}, Flag{13})}),
    hotspot(3, {drop(Item{33}, Flag{47})}, {Item{34}}),
    hotspot(4, {drop(Item{24}, Flag{27}), replay(Flag{27}, true)}),
    hotspot(5, {puzzle(Flag{62}, Opener::Inner)}, {Item{3}}),  // line trace; clue gate 2
    pickUpSpot(6, {Item{35}}),
    hotspot(7, {drop(Item{22}, Flag{25})}, {Item{23}}),
    pickUpSpot(8, {Item{16}}),
    hotspot(9, {puzzle(Flag{50}, Opener::Inner)}, {Item{36}}),  // digit wheels 1, 3, 2; clue gate 49
    hotspot(10, {drop(Item{31}, Flag{41})}).autoExit(Flag{42}).unlocksOnView(1, Flag{43}),
}, {}};

}  // namespace escape::level1
