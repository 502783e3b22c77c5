#pragma once
// Level 2: four rooms, their hotspots and puzzles, 37 items, 69 step flags, five close-up
// windows, two in-room objects and the exit door.
#include "levels/kinds/row_level.h"

namespace escape {

class Level2 : public kinds::RowLevel {
 public:
  Level2(LevelHost& host, rt::Platform& platform, rt::ClipRef levelClip);
  static const LevelTables& kTables();

  static constexpr double kAutoExitMs = 300;
};

}  // namespace escape
