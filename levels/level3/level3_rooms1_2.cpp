// Level 3, rooms 1 and 2: the rows of their hotspots. Room 1's tile board takes an item before
// its tiles show; room 2 m1 takes the exit key, closes its own zoom view and then shows the exit
// door in its room view.
#include "levels/level3/level3_rows.h"

namespace escape::level3 {

using namespace kinds;

const RoomRows kRoom1 = {{
    hotspot(1, {drop(Item{7}, Flag{9})}, {Item{8}, Item{9}}),
    hotspot(2, {drop(Item{34}, Flag{48})}, {Item{35}}),  // item 35 is the exit key
    // Tile swap without a clue gate, behind the drop of item 21.
    hotspot(3, {drop(Item{21}, Flag{33}).behind(Opener::Inner), puzzle(Flag{32}, Opener::None)}, {Item{22}}),
    pickUpSpot(4, {Item{24}}),
    hotspot(5, {puzzle(Flag{14}, Opener::Inner)}, {Item{10}, Item{11}}),  // digit wheels 9, 4, 7, 10; clue gate 13
    pickUpSpot(6, {Item{1}}),
}, {}};

const RoomRows kRoom2 = {{
    // The exit key: input stays locked from its drop to the auto exit, whose once-flag opens
    // the door.
    hotspot(1, {drop(Item{35}, Flag{52})}).autoExit(Flag{53}, false),
    hotspot(2, {tapStep(Flag{40})}, {Item{27}}),
    pickUpSpot(3, {Item{12}}),
    hotspot(4, {drop(Item{20}, Flag{31})}, {Item{21}}),
    hotspot(5, {puzzle(Flag{45}, Opener::Plain)}, {Item{32}}),  // click order 1, 3, 5; clue gate 44
    hotspot(6, {drop(Item{1}, Flag{1})}),  // clue gate of room 3 m3; open until m3 is solved
}, {}};

const ExitDoor kExitDoor{.room = 2, .hotspot = 1, .startFlag = Flag{53}, .doneFlag = Flag{54}};

}  // namespace escape::level3
