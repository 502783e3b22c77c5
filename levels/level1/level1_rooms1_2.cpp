// Level 1, rooms 1 and 2: the rows of their hotspots, and room 2's hook (m9), an in-room object
// that takes item 25 by a room drop and then unlocks m7.
#include "levels/level1/level1_rows.h"

namespace escape::level1 {

using namespace kinds;

const RoomRows kRoom1 = {{
    hotspot(1, {puzzle(40, Opener::Inner)}, {31}),  // digit wheels 3, 7; clue gate 39
    pickUpSpot(2, {11}),
    hotspot(3, {drop(26, 36)}, {30}),
    hotspot(4, {drop(1, 1)}, {2}),
    hotspot(5, {reuse(13, 15)}, {14}).retiring(13, {15, 31}, 32),
    hotspot(6, {drop(18, 21)}, {19}),
    hotspot(7, {drop(20, 23)}, {21}),
    hotspot(8, {drop(38, 55)}, {39}),
}, {}};

const RoomDrop kRoom2Hook{.room = 2, .hotspot = 9, .item = 25, .flag = 29, .unlockAtRest = {7, 30}};

const RoomRows kRoom2 = {
    {
        hotspot(1, {drop(19, 22)}, {20}),
        hotspot(2, {drop(27, 34), drop(28, 35)}, {29}),
        hotspot(3, {puzzle(52, Opener::Inner)}, {37}),  // digit wheels 4, 1, 3, 4; clue gate 51
        hotspot(4, {drop(8, 8), drop(7, 9), drop(9, 10)}, {10}),
        pickUpSpot(5, {1}),
        hotspot(6, {drop(23, 26)}, {24}),
        hotspot(7, {reuse(13, 31)}, {26, 27}).retiring(13, {15, 31}, 33),  // locked until m9 is done
        pickUpSpot(8, {9}),
    },
    {
        // The hook: the room drop of item 25, whose rest unlocks m7.
        hotspot(kRoom2Hook.hotspot, {roomDrop(kRoom2Hook.item, kRoom2Hook.flag, "Long_Hit_Fun1")})
            .unlocksAtRest(kRoom2Hook.unlockAtRest.hotspot, kRoom2Hook.unlockAtRest.onceFlag),
    },
};

}  // namespace escape::level1
