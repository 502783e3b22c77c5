#pragma once
// Level 1: five rooms, their hotspots and puzzles, seven close-up windows and the exit door.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/level_engine.h"
#include "levels/kinds/level_scripts.h"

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
  // The in-room objects, whose labels are scripts of their own.
  void Z_9_FUN2();  // room 2's room drop
  void Z_9_FUN4();  // room 4's exit door

  kinds::PuzzleSet puzzles_;
  kinds::LevelScripts scripts_;
  std::map<std::pair<int, int>, rt::ClipRef> zones_;  // Z_<i>_CLIP<j> by (room j, hotspot i)
};

}  // namespace escape
