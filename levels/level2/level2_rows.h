#pragma once
// Level 2's hotspots and close-up windows as rows of the shared step kinds, one table per room
// (in the room files) and one for the windows.
#include <vector>

#include "levels/kinds/row_level.h"

namespace escape::level2 {

extern const kinds::LevelRows kRows;  // all of them, as the level object runs them
// The rows of room j (1 to 4); empty for any other number.
const kinds::RoomRows& roomRows(int room);

extern const kinds::RoomRows kRoom1, kRoom2, kRoom3, kRoom4;
extern const std::vector<kinds::WindowRow> kWindows;
extern const kinds::ExitDoor kExitDoor;  // room 2 m14

// The reusable item 26 and the flags of its uses: room 1 m8, room 2 m11.
inline const kinds::Tool kItem26{kinds::Item{26}, {kinds::Flag{40}, kinds::Flag{49}}};

}  // namespace escape::level2
