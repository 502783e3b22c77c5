#pragma once
// Level 3: four rooms, their hotspots and puzzles, 35 items (item 16 in two pieces), 55 step
// flags, eight close-up windows and the exit door inside room 2 m1's room-state clip.
#include <memory>
#include <vector>

#include "engine/level_engine.h"
#include "levels/kinds/level_scripts.h"
#include "levels/kinds/zone.h"

namespace escape {

class Level3 : public LevelEngine {
 public:
  Level3(MainClass& main, rt::Platform& platform, rt::ClipRef levelClip);
  static const LevelTables& kTables();

  static constexpr double kAutoExitMs = 300;

 protected:
  void ZOOM_SHOTS_FUN(int room) override;
  void IN_WIN_FUN(int window) override;
  void panelLayoutStep() override;
  std::optional<Value> levelField(const std::string& name) const override;

 private:
  kinds::PuzzleSet puzzles_;
  kinds::LevelScripts scripts_;
  kinds::ZoneFields zones_;
};

}  // namespace escape
