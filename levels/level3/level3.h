#pragma once
// Level 3: four rooms, 35 items (item 16 in two pieces), 55 step flags and eight close-up windows.
#include "engine/level_engine.h"

namespace escape {

class Level3 : public LevelEngine {
 public:
  Level3(MainClass& main, rt::Platform& platform, rt::ClipRef levelClip) : LevelEngine(main, platform, levelClip, kTables()) {}
  static const LevelTables& kTables();

 protected:
  void ZOOM_SHOTS_FUN(int room) override;
  void IN_WIN_FUN(int window) override;
};

}  // namespace escape
