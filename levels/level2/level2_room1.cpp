// Level 2, room 1: the rows of its fifteen hotspots. m2 holds the tile rotation behind an inner
// zoom and the drop of item 13; m8 and m9 (and m11, m12) are clue hotspots, open until the
// puzzles that they feed are solved; m8 shares item 26 with room 2 m11.
#include "levels/level2/level2_rows.h"

namespace escape::level2 {

using namespace kinds;

const RoomRows kRoom1 = {{
    hotspot(1, {drop(29, 45)}, {30}),
    hotspot(2, {drop(13, 69).behind(Opener::Inner), puzzle(68, Opener::None)}, {9}),  // tile rotation
    hotspot(3, {tapStep(55), drop(32, 56), drop(14, 57), drop(33, 58), drop(31, 59)}, {34}),
    hotspot(4, {puzzle(15, Opener::Inner)}, {8, 14}),  // digit wheels 3, 6, 6; clue gates 12, 14
    hotspot(5, {puzzle(41, Opener::Inner)}, {27}),     // digit wheels 7, 3, 9; clue gate 40
    hotspot(6, {drop(24, 35), tapStep(36)}, {25}),
    hotspot(7, {puzzle(43, Opener::Inner)}, {28}),  // digit wheels 3, 6, 1, 4, 2, 5; clue gate 42
    hotspot(8, {drop(23, 38), drop(25, 39), reuse(26, 40)}).retiring(26, {40, 49}, 50),
    hotspot(9, {drop(11, 19), drop(10, 20), drop(8, 21)}),
    pickUpSpot(10, {12}),
    hotspot(11, {tapStep(1)}),
    hotspot(12, {drop(21, 33)}),
    hotspot(13, {tapStep(18)}, {11}),
    hotspot(14, {drop(19, 27), drop(18, 28)}, {20}),
    hotspot(15, {drop(9, 16), tapStep(17)}, {10}),
}, {}};

}  // namespace escape::level2
