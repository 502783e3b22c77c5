#include "levels/level3/level3.h"

#include "levels/kinds/exit_door.h"
#include "levels/level3/level3_puzzles.h"
#include "levels/level3/level3_rows.h"

namespace escape {

namespace level3 {

const std::vector<kinds::HotspotRow>& roomRows(int room) {
  static const std::vector<kinds::HotspotRow>* const rooms[] = {&kRoom1, &kRoom2, &kRoom3, &kRoom4};
  static const std::vector<kinds::HotspotRow> none;
  return room >= 1 && room <= 4 ? *rooms[room - 1] : none;
}

}  // namespace level3

// A level-3 window's tap handler sets no flag: the animation label after it does.
Level3::Level3(MainClass& main, rt::Platform& platform, rt::ClipRef levelClip)
    : LevelEngine(main, platform, levelClip, kTables()),
      puzzles_(makeLevel3Puzzles()),
      scripts_{*this, puzzles_, kAutoExitMs, false} {}

// ZOOM_SHOTS_FUN_<j>: the zone binders of room j in hotspot order; the hotspot that holds the
// exit door binds it with its room view.
void Level3::ZOOM_SHOTS_FUN(int room) {
  const kinds::ExitDoor& door = level3::kExitDoor;
  for (const kinds::HotspotRow& row : level3::roomRows(room)) {
    const bool holdsDoor = room == door.room && row.hotspot == door.hotspot;
    zones_.bind(room, row.hotspot,
                holdsDoor ? kinds::bindZoneWithDoor(scripts_, row, door) : kinds::bindZone(scripts_, room, row));
  }
}

void Level3::IN_WIN_FUN(int window) {
  for (const kinds::WindowRow& row : level3::kWindows) {
    if (row.window == window) return kinds::openWindow(scripts_, row);
  }
}

// The head of every panel layout: an open window whose pick-up step's piece has been taken (the
// flight of piece 1 of item 16 into the panel in window 3) moves on past that step.
void Level3::panelLayoutStep() {
  if (!Z_IN_WIN_CLIP.alive()) return;
  for (const kinds::WindowRow& row : level3::kWindows) {
    if (Z_IN_WIN_CLIP.frame() != row.window) continue;
    kinds::passPickUpStep(*this, Z_IN_WIN_CLIP.child("in_" + std::to_string(row.window)), row.content);
  }
}

std::optional<Value> Level3::levelField(const std::string& name) const {
  if (auto v = puzzles_.field(name)) return v;
  return zones_.field(name);
}

}  // namespace escape
