/*
 * Judges the state of a running game and returns the first broken rule it meets as a Violation, or
 * nullopt when the checks it ran find none. checkInvariants first compares the shell's level
 * slots, then the live level's flag tables. After that it reads the panel's clips once into a
 * Panel, which both the count check and the layout check use. Each step needs what the one before
 * it found, so a missing game, level or panel content ends the checks early without a violation.
 */
#include "tests/monkey/invariants.h"

#include <algorithm>

#include "engine/level_engine.h"
#include "shell/main_class.h"

namespace escape::monkey {
namespace {

// The parameter is unsigned char because std::isdigit is undefined for negative values, which a
// plain char above 127 can become.
bool isDigit(unsigned char c) { return std::isdigit(c) != 0; }

// The panel content: its slots nn<k> and its items md<id>, by number.
struct Panel {
  std::vector<rt::ClipRef> slots, items;
  // An id outside the list gives an empty ref, and so does a number that no child had, so callers
  // must test the result before relying on it.
  rt::ClipRef item(int id) const {
    return id >= 0 && id < static_cast<int>(items.size()) ? items[static_cast<size_t>(id)] : rt::ClipRef();
  }
};

Panel readPanel(const rt::ClipRef& content) {
  Panel panel;
  for (const rt::ClipRef& c : content.children()) {
    const std::string name = c.name();
    const bool slot = name.starts_with("nn"), item = name.starts_with("md");
    // The size test matters: all_of is true on an empty range, so a bare "nn" would otherwise
    // reach std::stoul with no digits, which throws.
    if ((!slot && !item) || name.size() < 3 || !std::all_of(name.begin() + 2, name.end(), isDigit)) continue;
    std::vector<rt::ClipRef>& list = slot ? panel.slots : panel.items;
    const size_t n = std::stoul(name.substr(2));
    // Children may come in any order, so the list grows to fit the number. If md6 comes first, the
    // list gets seven entries, with 0 to 5 empty until their clips turn up. When two clips share a
    // number, the later one stays.
    if (list.size() <= n) list.resize(n + 1);
    list[n] = c;
  }
  // The slots count from nn0 up to the first one missing.
  auto gap = std::find_if(panel.slots.begin(), panel.slots.end(), [](const rt::ClipRef& c) { return !c; });
  // With nn0, nn1 and nn3 present, entry 2 is empty, so only nn0 and nn1 are kept.
  panel.slots.erase(gap, panel.slots.end());
  return panel;
}

std::optional<Violation> checkSlots(MainClass& main) {
  std::vector<std::string> set;
  for (int n = 1; n <= 3; ++n) {
    if (main.slot(n)) set.push_back("Obj" + std::to_string(n));
  }
  if (set.size() < 2) return std::nullopt;
  std::string names;
  for (const auto& s : set) names += (names.empty() ? "" : ", ") + s;
  // The expect line names the last slot found set, so it must fail on replay: with slots 1 and 3
  // set it reads "expect flag Obj3 null".
  return Violation{"more than one level slot is set: " + names, "expect flag " + set.back() + " null"};
}

std::optional<Violation> checkFlags(const Table<int>& flags, const std::string& name) {
  // Table indexes run from 1 to size() inclusive here, unlike the vectors in Panel.
  for (int i = 1; i <= flags.size(); ++i) {
    if (flags[i] != 0 && flags[i] != 1) {
      return Violation{name + "[" + std::to_string(i) + "] is " + std::to_string(flags[i]) + ", not a flag 0 or 1", {}};
    }
  }
  return std::nullopt;
}

std::optional<Violation> checkTables(const LevelEngine& level) {
  if (auto v = checkFlags(level.HIT_ARR, "HIT_ARR")) return v;
  for (int id = 1; id <= level.OBJECTTAKE_ARR.size(); ++id) {
    if (auto v = checkFlags(level.OBJECTTAKE_ARR[id], "OBJECTTAKE_ARR[" + std::to_string(id) + "]")) return v;
  }
  for (int room = 1; room <= level.COMPLETE_ARR.size(); ++room) {
    if (auto v = checkFlags(level.COMPLETE_ARR[room], "COMPLETE_ARR" + std::to_string(room))) return v;
  }
  return std::nullopt;
}

std::optional<Violation> checkCounts(const LevelEngine& level, const Panel& panel) {
  if (level.Score < 0) return Violation{"the score is " + std::to_string(level.Score), {}};
  if (level.TIMECNT < 0) return Violation{"the countdown is " + std::to_string(level.TIMECNT), {}};
  // Two things are judged for an item: its stored count and the text that shows it. A count that
  // is not a number is passed over.
  for (int id = 1; id <= level.GAME_Total; ++id) {
    rt::ClipRef item = panel.item(id);
    const rt::Value count = item.value("count");
    if (count.is_number() && count.get<double>() < 0) {
      return Violation{item.path() + " has the count " + count.dump(), {}};
    }
    rt::ClipRef text = item.find("stxt");
    const std::string shown = text.text();
    // Hidden text is not judged. Empty text needs its own test, since all_of would accept it; "-1"
    // fails on its minus sign.
    if (text.visible() && (shown.empty() || !std::all_of(shown.begin(), shown.end(), isDigit))) {
      return Violation{text.path() + " shows the count \"" + text.text() + "\"",
                       "expect " + text.path() + " text matches ^[0-9]+$"};
    }
  }
  return std::nullopt;
}

// Held item k stands on slot nn<k>; no other item stands on any slot.
std::optional<Violation> checkPanel(const LevelEngine& level, const Panel& panel) {
  using Place = std::pair<double, double>;
  // Positions are compared exactly, with no tolerance, so an item must have precisely its slot's
  // coordinates to count as standing on it.
  auto place = [](const rt::ClipRef& c) { return Place{c.x(), c.y()}; };
  std::vector<Place> slots;
  for (const rt::ClipRef& s : panel.slots) slots.push_back(place(s));
  const std::vector<int>& held = level.GAME_Arr;
  // This must come before the loop below, which indexes slots by the position in held and relies
  // on there being enough of them.
  if (held.size() > slots.size()) {
    return Violation{"the level holds " + std::to_string(held.size()) + " items and the panel has " +
                         std::to_string(slots.size()) + " slots",
                     {}};
  }
  // The order of GAME_Arr decides the slot: with [11, 28], item 11 belongs on nn0 and item 28 on
  // nn1. Putting 5 in front makes the check expect item 5 on nn0.
  for (size_t k = 0; k < held.size(); ++k) {
    rt::ClipRef item = panel.item(held[k]);
    if (!item) return Violation{"GAME_Arr holds item " + std::to_string(held[k]) + ", which has no panel item", {}};
    if (place(item) != slots[k]) {
      return Violation{"held item " + std::to_string(held[k]) + " is not on its slot nn" + std::to_string(k) + " but at (" +
                           std::to_string(item.x()) + ", " + std::to_string(item.y()) + ")",
                       {}};
    }
  }
  // The opposite direction: items not held are compared with all slots, including those past the
  // last held item. With two items held, item 9 placed on the free nn2 is still reported.
  for (int id = 1; id <= level.GAME_Total; ++id) {
    if (std::find(held.begin(), held.end(), id) != held.end()) continue;
    auto slot = std::find(slots.begin(), slots.end(), place(panel.item(id)));
    if (slot != slots.end()) {
      return Violation{"item " + std::to_string(id) + " is not held but stands on slot nn" +
                           std::to_string(slot - slots.begin()),
                       {}};
    }
  }
  return std::nullopt;
}

}  // namespace

// A lone "a" is refused by the size test, because all_of would accept the empty rest; "a12" passes
// and "a1b" does not.
bool isRoomLabel(const std::string& label) {
  return label.size() >= 2 && label[0] == 'a' && std::all_of(label.begin() + 1, label.end(), isDigit);
}

std::optional<Violation> checkInvariants(app::Session& session) {
  MainClass* main = session.game();
  if (!main) return std::nullopt;
  if (auto v = checkSlots(*main)) return v;
  LevelEngine* level = main->liveLevel();
  if (!level) return std::nullopt;
  if (auto v = checkTables(*level)) return v;
  rt::ClipRef content = level->levelClip().find("PAN_MC").find("CONT_MC");
  if (!content) return std::nullopt;
  const Panel panel = readPanel(content);
  // Counts are judged before the test for movement below, so they must hold even while an item is
  // flying.
  if (auto v = checkCounts(*level, panel)) return v;
  // The panel is laid out when an item has landed or left: while an item flies or a page
  // scrolls, and outside the rooms, it shows what it showed before.
  if (!isRoomLabel(level->levelClip().label()) || session.runtime().tweens.running() > 0) return std::nullopt;
  return checkPanel(*level, panel);
}

}  // namespace escape::monkey
