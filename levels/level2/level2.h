#pragma once
// Level 2: four rooms, their hotspots and puzzles, 37 items, 69 step flags, five close-up
// windows, two in-room objects and the exit door.
#include "engine/level_engine.h"
#include "levels/kinds/level_scripts.h"
#include "levels/kinds/zone.h"

namespace escape {

class Level2 : public LevelEngine {
 public:
  Level2(MainClass& main, rt::Platform& platform, rt::ClipRef levelClip);
  static const LevelTables& kTables();

  static constexpr double kAutoExitMs = 300;

 protected:
  void ZOOM_SHOTS_FUN(int room) override;
  void IN_WIN_FUN(int window) override;
  std::optional<Value> levelField(const std::string& name) const override;

 private:
  kinds::PuzzleSet puzzles_;
  kinds::LevelScripts scripts_;
  kinds::ZoneFields zones_;
};

}  // namespace escape
