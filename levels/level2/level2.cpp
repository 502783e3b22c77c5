#include "levels/level2/level2.h"

#include "levels/kinds/in_room_object.h"
#include "levels/level2/level2_puzzles.h"
#include "levels/level2/level2_rows.h"

namespace escape {

namespace level2 {

const kinds::RoomRows& roomRows(int room) {
  static const kinds::RoomRows none;
  switch (room) {
    case 1: return kRoom1;
    case 2: return kRoom2;
    case 3: return kRoom3;
    case 4: return kRoom4;
  }
  return none;
}

}  // namespace level2

Level2::Level2(MainClass& main, rt::Platform& platform, rt::ClipRef levelClip)
    : LevelEngine(main, platform, levelClip, kTables()),
      puzzles_(makeLevel2Puzzles()),
      scripts_{*this, puzzles_, kAutoExitMs, true} {}

// ZOOM_SHOTS_FUN_<j>: the zone binders of room j in hotspot order; the in-room objects and the
// exit door stand above the zoomable range and come last.
void Level2::ZOOM_SHOTS_FUN(int room) {
  const kinds::RoomRows& rows = level2::roomRows(room);
  for (const kinds::HotspotRow& row : rows.zones) zones_.bind(room, row.hotspot, kinds::bindZone(scripts_, room, row));
  for (const kinds::HotspotRow& row : rows.objects) {
    zones_.bind(room, row.hotspot, kinds::bindInRoomSteps(scripts_, room, row));
  }
  const kinds::ExitDoor& door = level2::kExitDoor;
  if (room == door.room) zones_.bind(room, door.hotspot, kinds::bindExitDoor(*this, door));
}

void Level2::IN_WIN_FUN(int window) {
  for (const kinds::WindowRow& row : level2::kWindows) {
    if (row.window == window) return kinds::openWindow(scripts_, row);
  }
}

std::optional<Value> Level2::levelField(const std::string& name) const {
  if (auto v = puzzles_.field(name)) return v;
  return zones_.field(name);
}

}  // namespace escape
