#pragma once
// Level 1's hotspots and close-up windows as rows of the shared step kinds, one table per room
// (in the room files) and one for the windows.
#include <vector>

#include "levels/kinds/row_level.h"

namespace escape::level1 {

extern const kinds::LevelRows kRows;  // all of them, as the level object runs them
// The zone hotspots of room j (1 to 5) in hotspot order; the in-room objects are not among them.
const std::vector<kinds::HotspotRow>& roomRows(int room);
const std::vector<kinds::WindowRow>& windowRows();

extern const kinds::RoomRows kRoom1, kRoom2, kRoom3, kRoom4, kRoom5;
extern const std::vector<kinds::WindowRow> kWindows;
extern const kinds::ExitDoor kExitDoor;  // room 4 m9

// The reusable item 13 and the flags of its uses: room 1 m5, room 2 m7.
inline const kinds::Tool kItem13{kinds::Item{13}, {kinds::Flag{15}, kinds::Flag{31}}};

}  // namespace escape::level1
