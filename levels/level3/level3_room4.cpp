// Level 3, room 4: the rows of its hotspots. m2's tap closes its own zoom view and its room view
// then unlocks m5, whose room-state clip follows m2's step; m4 is the first of the three places
// of the reusable item 3; m6 is the sequence panel.
#include "levels/level3/level3_rows.h"

namespace escape::level3 {

using namespace kinds;

const RoomRows kRoom4 = {{
    hotspot(1, {drop(Item{4}, Flag{5})}, {Item{5}}),
    hotspot(2, {tapStep(Flag{10})}).autoExit(Flag{11}).unlocksOnView(5, Flag{12}),
    hotspot(3, {drop(Item{6}, Flag{8})}, {Item{7}}),
    hotspot(4, {drop(Item{2}, Flag{3}), reuse(kItem3.item, Flag{4})}, {Item{4}}).retiring(kItem3, Flag{18}),
    // Locked until m2 is done; clue gate of room 1 m5.
    hotspot(5, {tapStep(Flag{13})}).showsStateOf({Flag{10}}),
    hotspot(6, {puzzle(Flag{35}, Opener::Plain)}, {Item{25}}),  // click order with progress lamps; clue gate 34
    // Tile swap without a clue gate, behind the drop of item 19.
    hotspot(7, {drop(Item{19}, Flag{30}).behind(Opener::Inner), puzzle(Flag{29}, Opener::None)}, {Item{20}}),
    hotspot(8, {drop(Item{14}, Flag{20})}, {Item{17}}),
    hotspot(9, {drop(Item{33}, Flag{47})}, {Item{34}}),
    hotspot(10, {puzzle(Flag{39}, Opener::Inner)}, {Item{26}}),  // digit wheels 4, 5, 1; clue gate 38
}, {}};

}  // namespace escape::level3
