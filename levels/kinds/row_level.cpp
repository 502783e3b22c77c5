/*
 * Turns a level's rows into bound zones, objects, windows and an exit door as each room or window
 * is requested. An unknown room yields no rows and an unknown window opens nothing. Field names go
 * to the puzzles first and then to the zones.
 */
#include "levels/kinds/row_level.h"

#include "levels/kinds/in_room_object.h"

namespace escape::kinds {

const RoomRows& LevelRows::room(int j) const {
  static const RoomRows none;
  return j >= 1 && j <= static_cast<int>(rooms.size()) ? *rooms[static_cast<size_t>(j - 1)] : none;
}

// scripts_ is built from puzzles_, so puzzles_ must stay declared before it.
RowLevel::RowLevel(LevelHost& host, rt::Platform& platform, rt::ClipRef levelClip, const LevelTables& tables,
                   const LevelRows& rows, std::vector<std::unique_ptr<Puzzle>> puzzles, double autoExitMs,
                   bool windowTapSetsFlag)
    : LevelEngine(host, platform, levelClip, tables),
      rows_(rows),
      puzzles_(std::move(puzzles)),
      scripts_{*this, puzzles_, autoExitMs, windowTapSetsFlag} {}

void RowLevel::ZOOM_SHOTS_FUN(int room) {
  const RoomRows& rows = rows_.room(room);
  const ExitDoor& door = rows_.door;
  bool doorBound = false;
  for (const HotspotRow& row : rows.zones) {
    const bool holdsDoor = room == door.room && row.hotspot == door.hotspot;
    doorBound = doorBound || holdsDoor;
    zones_.bind(room, row.hotspot, holdsDoor ? bindZoneWithDoor(scripts_, row, door) : bindZone(scripts_, room, row));
  }
  for (const HotspotRow& row : rows.objects) zones_.bind(room, row.hotspot, bindInRoomSteps(scripts_, room, row));
  // Binds the door by itself only if no zone row took its hotspot, which would otherwise be bound
  // twice.
  if (room == door.room && !doorBound) zones_.bind(room, door.hotspot, bindExitDoor(*this, door));
}

void RowLevel::IN_WIN_FUN(int window) {
  for (const WindowRow& row : rows_.windows) {
    if (row.window == window) return openWindow(scripts_, row);
  }
}

std::optional<Value> RowLevel::levelField(const std::string& name) const {
  if (auto v = puzzles_.field(name)) return v;
  return zones_.field(name);
}

}  // namespace escape::kinds
