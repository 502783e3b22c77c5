// Level 2, room 4: the rows of its five zoomable hotspots (m5 a locked clue view) and of its two
// in-room objects: the crate m6, a tap step that gives items 3 and 4, and the pump m7, two room
// drops whose rest state unlocks m5.
#include "levels/level2/level2_rows.h"

namespace escape::level2 {

using namespace kinds;

const RoomRows kRoom4 = {
    {
        hotspot(1, {puzzle(54, Opener::Inner)}, {31, 32}),  // click order; clue gate 53
        hotspot(2, {puzzle(61, Opener::Inner)}, {36, 37}),  // digit wheels 5, 6, 7, 4; clue gate 60
        hotspot(3, {puzzle(2, Opener::Inner)}, {1}),        // digit wheels 2, 4, 5; clue gate 1
        hotspot(4, {tapStep(37)}, {26}),
        clueView(5, 14),  // locked until m7 is done
    },
    {
        hotspot(6, {tapStep(4)}, {3, 4}),
        hotspot(7, {roomDrop(6, 11, "Long_Hit_Fun1"), roomDrop(7, 12, "Long_Hit_Fun2")}).unlocksAtRest(5, 13),
    },
};

}  // namespace escape::level2
