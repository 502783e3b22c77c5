#pragma once
// Level 3: four rooms, their hotspots and puzzles, 35 items (item 16 in two pieces), 55 step
// flags, eight close-up windows and the exit door inside room 2 m1's room-state clip.
#include "levels/kinds/row_level.h"

namespace escape {

class Level3 : public kinds::RowLevel {
 public:
  Level3(LevelHost& host, rt::Platform& platform, rt::ClipRef levelClip);
  static const LevelTables& kTables();

  static constexpr double kAutoExitMs = 300;

 protected:
  void panelLayoutStep() override;
};

}  // namespace escape
