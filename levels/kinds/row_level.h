#pragma once
// A level written as rows of the step kinds: the level object that binds each room's zones,
// in-room objects and exit door from its rows, opens its close-up windows' contents, and shows
// its puzzles' working fields and its zone fields to the headless player.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "levels/kinds/exit_door.h"
#include "levels/kinds/level_scripts.h"
#include "levels/kinds/zone.h"

namespace escape::kinds {

// All the rows of a level; they must outlive its level objects.
struct LevelRows {
  std::vector<const RoomRows*> rooms;  // room j at j - 1
  const std::vector<WindowRow>& windows;
  const ExitDoor& door;

  const RoomRows& room(int j) const;  // empty for a room that the level does not have
};

class RowLevel : public LevelEngine {
 protected:
  // `autoExitMs`: the delay of its auto exits; `windowTapSetsFlag`: a close-up window's tap
  // handler sets its step flag itself (else the animation label after it does).
  RowLevel(LevelHost& host, rt::Platform& platform, rt::ClipRef levelClip, const LevelTables& tables,
           const LevelRows& rows, std::vector<std::unique_ptr<Puzzle>> puzzles, double autoExitMs,
           bool windowTapSetsFlag);

  // ZOOM_SHOTS_FUN_<j>: the zone binders of room j in hotspot order, where the hotspot that holds
  // the exit door binds it with its room view; then the in-room objects and an exit door of the
  // room picture itself, which stand above the zoomable range.
  void ZOOM_SHOTS_FUN(int room) override;
  // IN_WIN_<k>_FUN for window k's row.
  void IN_WIN_FUN(int window) override;
  std::optional<Value> levelField(const std::string& name) const override;

  const LevelRows& rows_;

 private:
  PuzzleSet puzzles_;
  LevelScripts scripts_;
  ZoneFields zones_;
};

}  // namespace escape::kinds
