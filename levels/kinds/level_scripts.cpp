/*
 * Searches a level's puzzles in their stored order; the first match wins, and no match gives a
 * null pointer or an empty optional.
 */
#include "levels/kinds/level_scripts.h"

namespace escape::kinds {

Puzzle* PuzzleSet::at(int room, int hotspot) const {
  for (const auto& p : puzzles_) {
    if (p->room() == room && p->hotspot() == hotspot) return p.get();
  }
  return nullptr;
}

std::optional<rt::Value> PuzzleSet::field(const std::string& name) const {
  for (const auto& p : puzzles_) {
    if (auto v = p->field(name)) return v;
  }
  return std::nullopt;
}

}  // namespace escape::kinds
