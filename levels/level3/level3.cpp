#include "levels/level3/level3.h"

#include "engine/art_names.h"
#include "levels/level3/level3_puzzles.h"
#include "levels/level3/level3_rows.h"

namespace escape {

namespace level3 {

const kinds::LevelRows kRows{{&kRoom1, &kRoom2, &kRoom3, &kRoom4}, kWindows, kExitDoor};

const std::vector<kinds::HotspotRow>& roomRows(int room) { return kRows.room(room).zones; }

}  // namespace level3

// A level-3 window's tap handler sets no flag: the animation label after it does.
Level3::Level3(LevelHost& host, rt::Platform& platform, rt::ClipRef levelClip)
    : RowLevel(host, platform, levelClip, kTables(), level3::kRows, makeLevel3Puzzles(), kAutoExitMs, false) {}

// The head of every panel layout: an open window whose pick-up step's piece has been taken (the
// flight of piece 1 of item 16 into the panel in window 3) moves on past that step.
void Level3::panelLayoutStep() {
  if (!Z_IN_WIN_CLIP.alive()) return;
  for (const kinds::WindowRow& row : rows_.windows) {
    if (Z_IN_WIN_CLIP.frame() != row.window) continue;
    kinds::passPickUpStep(*this, Z_IN_WIN_CLIP.child(art::windowContent(row.window)), row.content);
  }
}

}  // namespace escape
