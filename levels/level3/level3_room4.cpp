// Level 3, room 4: the rows of its hotspots. m2's tap closes its own zoom view and its room view
// then unlocks m5, whose room-state clip follows m2's step; m4 is the first of the three places
// of the reusable item 3; m6 is the sequence panel.
#include "levels/level3/level3_rows.h"

namespace escape::level3 {

using namespace kinds;

const RoomRows kRoom4 = {{
    hotspot(1, {drop(4, 5)}, {5}),
    hotspot(2, {tapStep(10)}).autoExit(11).unlocksOnView(5, 12),
    hotspot(3, {drop(6, 8)}, {7}),
    hotspot(4, {drop(2, 3), reuse(3, 4)}, {4}).retiring(3, kItem3Uses, 18),
    hotspot(5, {tapStep(13)}).showsStateOf({10}),  // locked until m2 is done; clue gate of room 1 m5
    hotspot(6, {puzzle(35, Opener::Plain)}, {25}),  // click order with progress lamps; clue gate 34
    // Tile swap without a clue gate, behind the drop of item 19.
    hotspot(7, {drop(19, 30).behind(Opener::Inner), puzzle(29, Opener::None)}, {20}),
    hotspot(8, {drop(14, 20)}, {17}),
    hotspot(9, {drop(33, 47)}, {34}),
    hotspot(10, {puzzle(39, Opener::Inner)}, {26}),  // digit wheels 4, 5, 1; clue gate 38
}, {}};

}  // namespace escape::level3
