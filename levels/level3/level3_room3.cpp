// Level 3, room 3: the rows of its hotspots. m1 takes the two pieces of item 16 by the double
// use; m2 feeds room 4's three-wheel lock and stays open until that lock is solved.
#include "levels/level3/level3_rows.h"

namespace escape::level3 {

using namespace kinds;

const RoomRows kRoom3 = {{
    hotspot(1, {doubleUse(Item{16}, Flag{51})}, {Item{19}}),           // drop marks s1, s2 follow use flags 49, 50
    hotspot(2, {drop(Item{25}, Flag{38})}),                            // clue gate of room 4 m10
    hotspot(3, {puzzle(Flag{2}, Opener::Inner)}, {Item{2}, Item{3}}),  // digit wheels 3, 1, 2, 3; clue gate 1
    hotspot(4, {drop(Item{5}, Flag{7})}, {Item{6}}),
    pickUpSpot(5, {Item{13}}),
    hotspot(6, {drop(Item{32}, Flag{46})}, {Item{33}}),
    hotspot(7, {drop(Item{27}, Flag{41})}, {Item{28}}),
}, {}};

}  // namespace escape::level3
