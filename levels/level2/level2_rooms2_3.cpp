// Level 2, rooms 2 and 3: the rows of their hotspots and the exit door (room 2 m14), which the
// auto exit of m13 opens. In room 2, m9's room view unlocks m11 and m11's unlocks m12; m7 keeps
// input locked from its rest state until its auto exit and then offers item 6 in its room view.
// Room 3 m1 offers item 22 only once room 1 m12 has taken item 21.
#include "levels/level2/level2_rows.h"

namespace escape::level2 {

using namespace kinds;

const RoomRows kRoom2 = {{
    hotspot(1, {puzzle(Flag{23}, Opener::Inner)}, {Item{15}}),  // digit wheels 3, 4, 4, 3; clue gate 21
    pickUpSpot(2, {Item{24}}),
    hotspot(3, {drop(Item{16}, Flag{25})}, {Item{17}}),
    hotspot(4, {puzzle(Flag{32}, Opener::Inner)}, {Item{21}}),  // digit wheels 3, 7, 1, 2; clue gate 31
    hotspot(5, {tapStep(Flag{10})}, {Item{7}}),
    hotspot(6, {tapStep(Flag{5})}, {Item{5}}),
    hotspot(7, {drop(Item{4}, Flag{6}), drop(Item{2}, Flag{7}), drop(Item{5}, Flag{8})})
        .autoExit(Flag{9}, false)
        .offersOnView({Item{6}}),
    hotspot(8, {drop(Item{28}, Flag{44})}, {Item{29}}),
    hotspot(9, {drop(Item{30}, Flag{46})}).autoExit(Flag{47}).unlocksOnView(11, Flag{48}),
    hotspot(10, {drop(Item{27}, Flag{42})}),
    // Locked until m9.
    hotspot(11, {reuse(kItem26.item, Flag{49})}).retiring(kItem26, Flag{51}).unlocksOnView(12, Flag{52}),
    hotspot(12, {tapStep(Flag{53})}),  // locked until m11
    // Lit-button click order 2, 3, 8, 11 with clue gate 62; its auto exit starts the exit door.
    hotspot(13, {tapStep(Flag{63}), drop(Item{36}, Flag{64}), puzzle(Flag{65}, Opener::None)})
        .autoExit(Flag{66}),
}, {}};

const RoomRows kRoom3 = {{
    pickUpSpot(1, {Item{22}}).offeredOnceSet(Flag{33}),
    hotspot(2, {tapStep(Flag{24})}, {Item{16}}),
    hotspot(3, {drop(Item{22}, Flag{34})}, {Item{23}}),
    hotspot(4, {drop(Item{1}, Flag{3})}, {Item{2}}),
}, {}};

const ExitDoor kExitDoor{.room = 2, .hotspot = 14, .startFlag = Flag{66}, .doneFlag = Flag{67}};

}  // namespace escape::level2
