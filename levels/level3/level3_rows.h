#pragma once
// Level 3's hotspots and close-up windows as rows of the shared step kinds, one table per room
// (in the room files) and one for the windows.
#include <vector>

#include "levels/kinds/row_level.h"

namespace escape::level3 {

extern const kinds::LevelRows kRows;  // all of them, as the level object runs them
// The hotspots of room j (1 to 4) in hotspot order; every one is in its room's zoomable range.
const std::vector<kinds::HotspotRow>& roomRows(int room);

extern const kinds::RoomRows kRoom1, kRoom2, kRoom3, kRoom4;
extern const std::vector<kinds::WindowRow> kWindows;
extern const kinds::ExitDoor kExitDoor;  // inside room 2 m1's room-state clip

// The reusable item 3 and the flags of its uses: room 4 m4, close-up windows 2 and 3.
inline const kinds::Tool kItem3{kinds::Item{3}, {kinds::Flag{4}, kinds::Flag{17}, kinds::Flag{23}}};

}  // namespace escape::level3
