#pragma once
// Level 1: five rooms, their hotspots and puzzles, seven close-up windows, room 2's hook and the
// exit door.
#include <memory>
#include <vector>

#include "levels/kinds/row_level.h"

namespace escape {

class Level1 : public kinds::RowLevel {
 public:
  Level1(LevelHost& host, rt::Platform& platform, rt::ClipRef levelClip);
  // With other puzzles than level 1's own (tests of the hotspots around a puzzle).
  Level1(LevelHost& host, rt::Platform& platform, rt::ClipRef levelClip, std::vector<std::unique_ptr<Puzzle>> puzzles);
  static const LevelTables& kTables();

  static constexpr double kAutoExitMs = 150;
};

}  // namespace escape
