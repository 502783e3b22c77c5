// Level 1, rooms 4 and 5: the rows of their hotspots, and room 4's exit door (m9), which the
// auto exit of m3 opens.
#include "levels/level1/level1_rows.h"

namespace escape::level1 {

using namespace kinds;

const RoomRows kRoom4 = {{
    hotspot(1, {drop(Item{3}, Flag{4})}, {Item{4}}),
    hotspot(2, {drop(Item{37}, Flag{53})}),
    hotspot(3, {drop(Item{41}, Flag{59})}).autoExit(Flag{60}),  // once-flag 60 is the exit door's start flag
    hotspot(4, {puzzle(Flag{14}, Opener::Inner)}, {Item{13}}),  // digit wheels 1, 3, 5, 4; clue gate 13
    hotspot(5, {puzzle(Flag{58}, Opener::None)}, {Item{41}}),   // click order 2, 2, 1, 1; clue gate 57
    hotspot(6, {drop(Item{21}, Flag{24})}, {Item{22}}),
    hotspot(7, {puzzle(Flag{28}, Opener::Plain)}, {Item{25}}),  // tile swap; clue gate 27
    hotspot(8, {drop(Item{32}, Flag{46})}, {Item{33}}),
}, {}};

const RoomRows kRoom5 = {{
    hotspot(1, {drop(Item{34}, Flag{48}), drop(Item{35}, Flag{49})}),
    hotspot(2, {puzzle(Flag{54}, Opener::Inner)}, {Item{38}}),  // click order 1, 3; clue gate 53
    hotspot(3, {drop(Item{4}, Flag{5})}, {Item{5}, Item{6}}),
    hotspot(4, {puzzle(Flag{18}, Opener::Inner)}, {Item{15}}),  // click order 2, 9, 4; clue gates 16, 17
    hotspot(5, {tapStep(Flag{37}), drop(Item{29}, Flag{38}), drop(Item{30}, Flag{39})}),
    hotspot(6, {puzzle(Flag{45}, Opener::Inner)}, {Item{32}}),  // click order 1, 3, 6, 8, 9, 11; clue gate 44
    clueView(7, Flag{17}),
    hotspot(8, {drop(Item{39}, Flag{56})}, {Item{40}}),
    hotspot(9, {drop(Item{2}, Flag{2})}),
}, {}};

const ExitDoor kExitDoor{.room = 4, .hotspot = 9, .startFlag = Flag{60}, .doneFlag = Flag{61}};

}  // namespace escape::level1
