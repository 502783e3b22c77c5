#pragma once
// Level 1: five rooms, their hotspots and puzzles, seven close-up windows and the exit door.
#include <memory>
#include <vector>

#include "engine/level_engine.h"
#include "levels/kinds/level_scripts.h"
#include "levels/kinds/zone.h"

namespace escape {

class Level1 : public LevelEngine {
 public:
  Level1(MainClass& main, rt::Platform& platform, rt::ClipRef levelClip);
  // With other puzzles than level 1's own (tests of the hotspots around a puzzle).
  Level1(MainClass& main, rt::Platform& platform, rt::ClipRef levelClip, std::vector<std::unique_ptr<Puzzle>> puzzles);
  static const LevelTables& kTables();

  static constexpr double kAutoExitMs = 150;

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
