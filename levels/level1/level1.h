#pragma once
// Level 1: five rooms, their hotspots and puzzles, seven close-up windows and the exit door.
#include "engine/level_engine.h"

namespace escape {

class Level1 : public LevelEngine {
 public:
  Level1(MainClass& main, rt::Platform& platform, rt::ClipRef levelClip) : LevelEngine(main, platform, levelClip, kTables()) {}
  static const LevelTables& kTables();

 protected:
  void ZOOM_SHOTS_FUN(int room) override;
  void IN_WIN_FUN(int window) override;
};

}  // namespace escape
