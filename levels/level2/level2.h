#pragma once
// Level 2: four rooms, 37 items, 69 step flags and five close-up windows.
#include "engine/level_engine.h"

namespace escape {

class Level2 : public LevelEngine {
 public:
  Level2(MainClass& main, rt::Platform& platform, rt::ClipRef levelClip) : LevelEngine(main, platform, levelClip, kTables()) {}
  static const LevelTables& kTables();

 protected:
  void ZOOM_SHOTS_FUN(int room) override;
  void IN_WIN_FUN(int window) override;
};

}  // namespace escape
