/*
 * Collects facts from a level's rows and tables into maps of ordered sets, then checks them
 * against a written index. The constructor visits the rooms, the close-up windows and the exit
 * door, and the private helpers insert what they meet into the shared maps; nothing is removed, so
 * the order of visits does not matter. The expect functions then compare in both directions: what
 * the index lists must be found, and what was found must be listed. The two puzzle functions work
 * apart from those maps and return sets of one shape, ready to be compared with each other.
 */
#include "tests/game/level_index.h"

#include <gtest/gtest.h>

#include <optional>

namespace escape::testing {

using namespace kinds;

namespace {

// The index's word for each kind of step that sets a flag of its own (not a replay, not a
// pick-up step); a kind missing here fails the check that meets it.
How howOf(const StepKind& kind) {
  // An unknown kind fails without stopping the test: it is then read as a puzzle step, so the rest
  // of the level is still collected.
  static const std::map<std::string, How> kHow = {
      {"item drop", How::Drop},    {"reusable item use", How::Reuse},  {"tap step", How::Tap},
      {"room drop", How::RoomDrop}, {"double use", How::DoubleUse}, {"puzzle label", How::Solve}};
  const auto it = kHow.find(kind.name());
  EXPECT_NE(it, kHow.end()) << "the index has no word for a " << kind.name();
  return it == kHow.end() ? How::Solve : it->second;
}

// The value of the enumerator is the position in the array, so a new How needs its name at the
// same position here; Solve is 4 and reads names[4], "solve".
const char* nameOf(How h) {
  static const char* const names[] = {"drop",       "reuse",       "room drop",   "tap",           "solve",
                                      "double use", "use flag",    "opens",       "clue view",     "once-unlock",
                                      "once-retire", "once-auto-exit", "exit door"};
  return names[static_cast<int>(h)];
}

}  // namespace

// Prints the index's own notation, so that a failure can be looked up there: hotspot 7 of room 2
// prints as "R2 m7".
std::ostream& operator<<(std::ostream& out, const Place& p) {
  switch (p.kind) {
    case Place::Hotspot: return out << "R" << p.a << " m" << p.b;
    case Place::RoomView: return out << "R" << p.a << " m" << p.b << "'s room view";
    case Place::Window: return out << "window " << p.a;
    case Place::Picture: break;
  }
  return out << "room " << p.a << "'s picture";
}

// The flag follows in braces when it is not 0: a drop that sets flag 12 at that hotspot prints "R2
// m7 drop {12}", and as a setter of flag 12 just "R2 m7 drop".
std::ostream& operator<<(std::ostream& out, const Act& a) {
  out << a.where << " " << nameOf(a.how);
  return a.flag ? out << " {" << a.flag << "}" : out;
}

void LevelIndex::clip(Place at, const StepClipRow& c, const LevelTables& tables) {
  for (Item id : c.rewards) offered[id.id].insert(at);
  for (const Piece& p : c.pieceRewards) offered[p.item.id].insert(at);
  for (const Step& s : c.steps) {
    const StepKind& kind = *s.kind;
    if (auto piece = kind.offers()) offered[piece->item.id].insert(at);
    const std::optional<Flag> flag = kind.progressFlag();
    if (!flag) continue;  // a replay replays the flag of the step before it; a pick-up step sets none
    const How how = howOf(kind);
    // A use carries the flag it sets, while the setter below leaves it 0 because the map's key
    // already names it. Act compares all its fields, so the written indexes must follow the same
    // convention.
    if (kind.item()) used[kind.item().id].insert({at, how, flag->n});
    setters[flag->n].insert({at, how});
    if (how == How::DoubleUse) {
      // The use flags belong to the level's tables, not to the step, so each double-use step
      // becomes a setter of all of them. Two places with such a step would give each flag two
      // setters, which the flag index cannot match.
      for (int f : tables.doubleUseFlags) setters[f].insert({at, How::UseFlag});
    }
  }
  if (c.clueFlag) setters[c.clueFlag.n].insert({at, How::ClueView});
  // The tool decides whether there is a retirement. One with a tool but a once-flag of 0 would be
  // filed under flag 0, which expectFlagIndex reports as out of range.
  if (c.retirement.tool.item) setters[c.retirement.onceFlag.n].insert({at, How::OnceRetire});
  if (c.autoExitOnce) setters[c.autoExitOnce.n].insert({at, How::OnceAutoExit});
}

// The place whose script lifts the lock and the place credited with the once-flag are passed
// apart, since they differ for a room view. A hotspot number of 0 means no unlock, and the
// unlocked hotspot is in the same room as the script.
void LevelIndex::unlock(Place by, Place setter, const Unlock& u, int room) {
  if (!u.hotspot) return;
  setters[u.onceFlag.n].insert({setter, How::OnceUnlock});
  unlocks[R(room, u.hotspot)].insert(by);
}

void LevelIndex::hotspot(int room, const HotspotRow& row, const LevelTables& tables) {
  const Place at = R(room, row.hotspot);
  clip(at, row.clip, tables);
  for (Item id : row.roomViewOffers) offered[id.id].insert(RoomView(room, row.hotspot));
  // The lock is lifted by the room view, but the once-flag is entered under the hotspot itself;
  // for the unlock at rest both are the hotspot.
  unlock(RoomView(room, row.hotspot), at, row.unlockOnView, room);
  unlock(at, at, row.clip.unlockAtRest, room);
}

LevelIndex::LevelIndex(const LevelRows& rows, const LevelTables& tables) {
  for (int j = 1; j <= tables.roomCount(); ++j) {
    for (const HotspotRow& row : rows.room(j).zones) hotspot(j, row, tables);
    for (const HotspotRow& row : rows.room(j).objects) hotspot(j, row, tables);
    for (int id : tables.room(j)->looseItems) offered[id].insert(Picture(j));
    for (int i : tables.room(j)->locked) locked.insert(R(j, i));
  }
  for (const WindowRow& w : rows.windows) clip(W(w.window), w.content, tables);
  // Windows count from 1 and windowItems from 0, so window 1 takes element 0. Opening sets no step
  // flag, which leaves the use's flag at 0.
  for (int k = 1; k <= tables.windowCount(); ++k)
    used[tables.windowItems[static_cast<size_t>(k - 1)]].insert({W(k), How::Opens});
  setters[rows.door.doneFlag.n].insert({R(rows.door.room, rows.door.hotspot), How::Door});
}

namespace {

// A missing key gives an empty set, so an item that is never used equals an index line with no
// uses, where std::map::at would throw.
template <class T>
std::set<T> at(const std::map<int, std::set<T>>& facts, int key) {
  const auto it = facts.find(key);
  return it == facts.end() ? std::set<T>{} : it->second;
}

}  // namespace

void expectItemIndex(const LevelIndex& index, const std::vector<ItemLine>& lines, int items) {
  std::set<int> listed;
  for (const ItemLine& line : lines) {
    listed.insert(line.item);
    EXPECT_EQ(at(index.offered, line.item), line.offered)
        << "item " << line.item << " is offered at " << list(at(index.offered, line.item));
    EXPECT_EQ(at(index.used, line.item), line.used)
        << "item " << line.item << " is used at " << list(at(index.used, line.item));
  }
  EXPECT_EQ(lines.size(), static_cast<size_t>(items)) << "the index lists every item once";
  // The loop above sees just the items with a line; these two catch an item that the level offers
  // or uses but the index leaves out.
  for (const auto& [item, where] : index.offered) EXPECT_TRUE(listed.count(item)) << "item " << item << " is not listed";
  for (const auto& [item, uses] : index.used) EXPECT_TRUE(listed.count(item)) << "item " << item << " is not listed";
}

void expectFlagIndex(const LevelIndex& index, const std::map<int, Act>& flags, int steps) {
  for (int flag = 1; flag <= steps; ++flag) {
    const auto line = flags.find(flag);
    // A flag without a line is expected to have no setter at all, so a forgotten line fails as
    // soon as something sets that flag.
    const std::set<Act> want = line == flags.end() ? std::set<Act>{} : std::set<Act>{line->second};
    EXPECT_EQ(at(index.setters, flag), want) << "flag " << flag << " is set by " << list(at(index.setters, flag));
  }
  for (const auto& [flag, by] : index.setters) {
    EXPECT_TRUE(flag >= 1 && flag <= steps) << "flag " << flag << ", past the level's flags, is set by " << list(by);
  }
}

std::set<std::pair<Place, int>> puzzleSteps(const LevelRows& rows) {
  std::set<std::pair<Place, int>> steps;
  for (int j = 1; j <= static_cast<int>(rows.rooms.size()); ++j) {
    for (const HotspotRow& row : rows.room(j).zones) {
      for (const Step& s : row.clip.steps) {
        const std::optional<Flag> flag = s.kind->progressFlag();
        // A kind that howOf does not know fails there and is also counted here as a puzzle step.
        if (flag && howOf(*s.kind) == How::Solve) steps.insert({R(j, row.hotspot), flag->n});
      }
    }
  }
  return steps;
}

std::set<std::pair<Place, int>> puzzleSites(const std::vector<std::unique_ptr<Puzzle>>& puzzles) {
  std::set<std::pair<Place, int>> sites;
  for (const auto& p : puzzles) sites.insert({R(p->room(), p->hotspot()), p->solveFlag()});
  return sites;
}

}  // namespace escape::testing
