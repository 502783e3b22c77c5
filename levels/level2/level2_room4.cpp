// Level 2, room 4: the rows of its five zoomable hotspots (m5 a locked clue view) and of its two
// in-room objects: the crate m6, a tap step that gives items 3 and 4, and the pump m7, two room
// drops whose rest state unlocks m5.
#include "levels/level2/level2_rows.h"

namespace escape::level2 {

using namespace kinds;

const RoomRows kRoom4 = {
    {
        hotspot(1, {puzzle(Flag{54}, Opener::Inner)}, {Item{31}, Item{32}}),  // click order; clue gate 53
        hotspot(2, {puzzle(Flag{61}, Opener::Inner)}, {Item{36}, Item{37}}),  // digit wheels 5, 6, 7, 4; clue gate 60
        hotspot(3, {puzzle(Flag{2}, Opener::Inner)}, {Item{1}}),              // digit wheels 2, 4, 5; clue gate 1
        hotspot(4, {tapStep(Flag{37})}, {Item{26}}),
        clueView(5, Flag{14}),  // locked until m7 is done
    },
    {
        hotspot(6, {tapStep(Flag{4})}, {Item{3}, Item{4}}),
        hotspot(7, {roomDrop(Item{6}, Flag{11}, "Long_Hit_Fun1"), roomDrop(Item{7}, Flag{12}, "Long_Hit_Fun2")})
            .unlocksAtRest(5, Flag{13}),
    },
};

}  // namespace escape::level2
