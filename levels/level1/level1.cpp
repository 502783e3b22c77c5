/*
 * Gathers level 1's room, window and exit door rows into one table and builds the level object on
 * it, by default with the level's own puzzle set.
 */
#include "levels/level1/level1.h"

#include "levels/level1/level1_puzzles.h"
#include "levels/level1/level1_rows.h"

namespace escape {

namespace level1 {

const kinds::LevelRows kRows{{&kRoom1, &kRoom2, &kRoom3, &kRoom4, &kRoom5}, kWindows, kExitDoor};

const std::vector<kinds::HotspotRow>& roomRows(int room) { return kRows.room(room).zones; }
const std::vector<kinds::WindowRow>& windowRows() { return kWindows; }

}  // namespace level1

// Delegates to the constructor below, so both share the same tables, rows and auto-exit delay.
Level1::Level1(LevelHost& host, rt::Platform& platform, rt::ClipRef levelClip)
    : Level1(host, platform, levelClip, makeLevel1Puzzles()) {}

// A level-1 window's tap handler sets its step flag itself.
Level1::Level1(LevelHost& host, rt::Platform& platform, rt::ClipRef levelClip,
               std::vector<std::unique_ptr<Puzzle>> puzzles)
    : RowLevel(host, platform, levelClip, kTables(), level1::kRows, std::move(puzzles), kAutoExitMs, true) {}

}  // namespace escape
