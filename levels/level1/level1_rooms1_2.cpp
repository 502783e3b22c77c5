// Level 1, rooms 1 and 2: the rows of their hotspots, and room 2's hook (m9), an in-room object
// that takes item 25 by a room drop and then unlocks m7.
#include "levels/level1/level1_rows.h"

namespace escape::level1 {

using namespace kinds;

const RoomRows kRoom1 = {{
    hotspot(1, {puzzle(Flag{40}, Opener::Inner)}, {Item{31}}),  // digit wheels 3, 7; clue gate 39
    pickUpSpot(2, {Item{11}}),
    hotspot(3, {drop(Item{26}, Flag{36})}, {Item{30}}),
    hotspot(4, {drop(Item{1}, Flag{1})}, {Item{2}}),
    hotspot(5, {reuse(kItem13.item, Flag{15})}, {Item{14}}).retiring(kItem13, Flag{32}),
    hotspot(6, {drop(Item{18}, Flag{21})}, {Item{19}}),
    hotspot(7, {drop(Item{20}, Flag{23})}, {Item{21}}),
    hotspot(8, {drop(Item{38}, Flag{55})}, {Item{39}}),
}, {}};

const RoomRows kRoom2 = {
    {
        hotspot(1, {drop(Item{19}, Flag{22})}, {Item{20}}),
        hotspot(2, {drop(Item{27}, Flag{34}), drop(Item{28}, Flag{35})}, {Item{29}}),
        hotspot(3, {puzzle(Flag{52}, Opener::Inner)}, {Item{37}}),  // digit wheels 4, 1, 3, 4; clue gate 51
        hotspot(4, {drop(Item{8}, Flag{8}), drop(Item{7}, Flag{9}), drop(Item{9}, Flag{10})}, {Item{10}}),
        pickUpSpot(5, {Item{1}}),
        hotspot(6, {drop(Item{23}, Flag{26})}, {Item{24}}),
        // Locked until m9 is done.
        hotspot(7, {reuse(kItem13.item, Flag{31})}, {Item{26}, Item{27}}).retiring(kItem13, Flag{33}),
        pickUpSpot(8, {Item{9}}),
    },
    {
        // The hook: the room drop of item 25, whose rest unlocks m7.
        hotspot(9, {roomDrop(Item{25}, Flag{29}, "Long_Hit_Fun1")}).unlocksAtRest(7, Flag{30}),
    },
};

}  // namespace escape::level1
