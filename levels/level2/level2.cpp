#include "levels/level2/level2.h"

#include "levels/level2/level2_puzzles.h"
#include "levels/level2/level2_rows.h"

namespace escape {

namespace level2 {

const kinds::LevelRows kRows{{&kRoom1, &kRoom2, &kRoom3, &kRoom4}, kWindows, kExitDoor};

const kinds::RoomRows& roomRows(int room) { return kRows.room(room); }

}  // namespace level2

// A level-2 window's tap handler sets its step flag itself.
Level2::Level2(LevelHost& host, rt::Platform& platform, rt::ClipRef levelClip)
    : RowLevel(host, platform, levelClip, kTables(), level2::kRows, makeLevel2Puzzles(), kAutoExitMs, true) {}

}  // namespace escape
