#include "levels/level1/level1.h"

#include "levels/level1/level1_puzzles.h"
#include "levels/level1/level1_rows.h"

namespace escape {

namespace level1 {

const kinds::RoomRows& rooms(int room) {
  static const kinds::RoomRows none;
  switch (room) {
    case 1:
      return kRoom1;
    case 2:
      return kRoom2;
    case 3:
      return kRoom3;
    case 4:
      return kRoom4;
    case 5:
      return kRoom5;
  }
  return none;
}

const std::vector<kinds::HotspotRow>& roomRows(int room) { return rooms(room).zones; }

const std::vector<kinds::WindowRow>& windowRows() { return kWindows; }

}  // namespace level1

Level1::Level1(MainClass& main, rt::Platform& platform, rt::ClipRef levelClip)
    : Level1(main, platform, levelClip, makeLevel1Puzzles()) {}

Level1::Level1(MainClass& main, rt::Platform& platform, rt::ClipRef levelClip,
               std::vector<std::unique_ptr<Puzzle>> puzzles)
    : LevelEngine(main, platform, levelClip, kTables()),
      puzzles_(std::move(puzzles)),
      scripts_{*this, puzzles_, kAutoExitMs, true} {}

// ZOOM_SHOTS_FUN_<j>: the zone binders of room j in hotspot order; the in-room objects and the
// exit door stand above the zoomable range and come last.
void Level1::ZOOM_SHOTS_FUN(int room) {
  const kinds::RoomRows& rows = level1::rooms(room);
  for (const kinds::HotspotRow& row : rows.zones) zones_.bind(room, row.hotspot, kinds::bindZone(scripts_, room, row));
  for (const kinds::HotspotRow& row : rows.objects) {
    zones_.bind(room, row.hotspot, kinds::bindInRoomSteps(scripts_, room, row));
  }
  const kinds::ExitDoor& door = level1::kExitDoor;
  if (room == door.room) zones_.bind(room, door.hotspot, kinds::bindExitDoor(*this, door));
}

void Level1::IN_WIN_FUN(int window) {
  for (const kinds::WindowRow& row : level1::windowRows()) {
    if (row.window == window) return kinds::openWindow(scripts_, row);
  }
}

std::optional<Value> Level1::levelField(const std::string& name) const {
  if (auto v = puzzles_.field(name)) return v;
  return zones_.field(name);
}

}  // namespace escape
