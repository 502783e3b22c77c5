/*
 * Gives the puzzle kinds their common steps for testing step flags, switching controls on and off,
 * and turning tables and clips into values for field lookups.
 */
#include "levels/kinds/puzzles/puzzle_of.h"

#include <algorithm>

#include "engine/art_names.h"

namespace escape::kinds {

bool allSet(const LevelEngine& level, const std::vector<int>& flags) {
  // An empty list passes, so a puzzle without gates is always open.
  return std::all_of(flags.begin(), flags.end(), [&](int f) { return level.HIT_ARR.get(f, 0) == 1; });
}

void arm(rt::ClipRef control, rt::Listener listener) {
  control.setHandCursor(true);
  control.addTap(std::move(listener));
}

void disarm(rt::ClipRef control, const std::string& listener) {
  control.setHandCursor(false);
  control.removeTap(listener);
}

rt::ClipRef numbered(const rt::ClipRef& parent, const char* prefix, int k) {
  return parent.child(art::numbered(prefix, k));
}

Value tableValue(const Table<int>& table) {
  // The first element only fills index 0: values 4 and 7 land at indexes 1 and 2.
  Value v = Value::array({""});
  for (int x : table) v.push_back(x);
  return v;
}

Value tableValue(const Table<std::vector<int>>& table) {
  Value v = Value::array({""});
  for (const auto& list : table) v.push_back(list);
  return v;
}

Value clipValue(const rt::ClipRef& clip) { return clip.alive() ? Value(clip.path()) : Value(); }

std::optional<Value> prefixedField(const std::string& name, const std::string& prefix,
                                   std::initializer_list<std::pair<const char*, Value>> fields) {
  for (const auto& [suffix, value] : fields) {
    if (name == prefix + suffix) return value;
  }
  // No value means the name is not ours, unlike a known field whose clip is gone, which yields
  // null.
  return std::nullopt;
}

}  // namespace escape::kinds
