/*
 * Compares the words and marks drawn in a level's art with phrases built from the level's rows,
 * tables and script index. ConditionWords turns a flag or a place into a phrase. The checks of
 * LevelWordsTest find the clip with stepClipOf or roomState, pick a frame, flatten its text with
 * textOn and search it for the phrase with expectSays. Mismatches go to walk_->fault with a path
 * that says where in the art they stand. Several checks work both ways: a spot without the
 * condition must not carry the words either.
 */
#include "tests/game/art_words.h"

#include <algorithm>

#include "engine/art_names.h"

namespace escape::testing {

using namespace kinds;
using art::label;

namespace {

// The ways of acting for which setterOf looks up an item to name, instead of wording the act by
// its place alone.
bool isItemUse(How how) { return how == How::Drop || how == How::Reuse || how == How::RoomDrop || how == How::DoubleUse; }

std::string hotspotName(int i) { return "m" + std::to_string(i); }

// The label a<k + 1> of the k-th of a step clip's label roles.
std::string roleLabel(size_t k) { return label(static_cast<int>(k) + 1); }

}  // namespace

// The separator goes before each part but the first, and it is " and " only before the last: for
// three parts, k = 1 adds ", " and k = 2 adds " and ". One part comes back bare, and an empty list
// gives "".
std::string allOf(const std::vector<std::string>& parts) {
  std::string out;
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k) out += k + 1 == parts.size() ? " and " : ", ";
    out += parts[k];
  }
  return out;
}

std::string ConditionWords::place(const Place& p) const {
  switch (p.kind) {
    case Place::Hotspot:
    case Place::RoomView: return "room " + std::to_string(p.a) + ", spot " + std::to_string(p.b);
    // Window numbers start at 1 and windowItems at 0, so window 3 reads element 2; at() throws for
    // a number outside the table.
    case Place::Window: return "the close-up of item " + std::to_string(tables_.windowItems.at(static_cast<size_t>(p.a - 1)));
    case Place::Picture: break;
  }
  return "room " + std::to_string(p.a);
}

std::string ConditionWords::setterOf(int flag) const {
  const auto setters = index_.setters.find(flag);
  // A flag set from several places has no single cause to name, so it gets "" just like a flag
  // that nothing sets.
  if (setters == index_.setters.end() || setters->second.size() != 1) return "";
  const Act& act = *setters->second.begin();
  const std::string where = place(act.where);
  if (isItemUse(act.how)) {
    for (const auto& [item, uses] : index_.used) {
      for (const Act& use : uses) {
        // The act does not give the item, so it is looked up among the recorded uses. Place and
        // flag must both match, as either alone could fit another use. If none matches, the switch
        // below words the act, and its default covers these kinds.
        if (use.where == act.where && use.flag == flag) return "item " + std::to_string(item) + " is used in " + where;
      }
    }
  }
  switch (act.how) {
    case How::Tap: return "the button in " + where + " is tapped";
    case How::ClueView: return "the clue in " + where + " is seen";
    case How::Solve: return "the puzzle in " + where + " is solved";
    default: return where + " is done";
  }
}

std::string ConditionWords::countsOnce(const std::vector<int>& gates) const {
  std::vector<std::string> conditions;
  for (int g : gates) conditions.push_back(setterOf(g));
  return "(it counts only once " + allOf(conditions) + ")";
}

// Joins the text fields that stand on the frame, in child order. The space put before each field
// keeps neighbours apart, and a space or newline is dropped at the start or after another space:
// "Done\n" and " now" become "Done now". One trailing space may remain. A null symbol gives "", so
// callers can pass on a failed lookup.
std::string LevelWordsTest::textOn(const rt::Symbol* s, int frame) {
  std::string out;
  for (const rt::Placement& p : s ? s->children : std::vector<rt::Placement>{}) {
    if (!p.text || !p.holds(frame)) continue;
    for (char c : " " + *p.text) {
      const bool space = c == ' ' || c == '\n';
      if (!space || (!out.empty() && out.back() != ' ')) out += space ? ' ' : c;
    }
  }
  return out;
}

bool LevelWordsTest::hasChildOn(const rt::Symbol* s, const std::string& prefix, int frame) {
  if (!s) return false;
  // rfind with position 0 can match only at the start, which makes this a prefix test: "clue" also
  // finds a child named "clue2".
  return std::any_of(s->children.begin(), s->children.end(),
                     [&](const rt::Placement& p) { return p.name.rfind(prefix, 0) == 0 && p.holds(frame); });
}

void LevelWordsTest::expectSays(const std::string& text, const std::string& words, const std::string& where) {
  if (text.find(words) == std::string::npos) walk_->fault(where, "says \"" + text + "\", not \"" + words + "\"");
}

// The row lives in one of three lists: windows are matched by window number, other places by
// hotspot number among the room's zones and then its objects. The pointer leads into the rows and
// is not owned by the caller.
const StepClipRow* LevelWordsTest::rowOf(const Place& p) const {
  if (p.kind == Place::Window) {
    for (const WindowRow& w : rows_.windows) {
      if (w.window == p.a) return &w.content;
    }
    return nullptr;
  }
  const RoomRows& room = rows_.room(p.a);
  for (const auto* list : {&room.zones, &room.objects}) {
    for (const HotspotRow& row : *list) {
      if (row.hotspot == p.b) return &row.clip;
    }
  }
  return nullptr;
}

// Fills `where` with the clip's path even if the lookup gives null, so callers can use it in their
// faults. A window's content is the child in_<n> of InWind, looked up with frame n. A zone's step
// clip is m<i>_1, looked up with frame 2 of its hotspot; hotspots numbered above the room's
// `zoomable` are returned themselves.
const rt::Symbol* LevelWordsTest::stepClipOf(const Place& p, std::string& where) {
  ArtWalk& w = *walk_;
  if (p.kind == Place::Window) {
    const rt::Symbol* window = w.child(levelClip_, "InWind", w.frame(levelClip_, "a1", levelName()), levelName());
    where = "InWind/in_" + std::to_string(p.a);
    return w.child(window, "in_" + std::to_string(p.a), p.a, "InWind");
  }
  where = LevelArtTest::where(p.a, p.b);
  const rt::Symbol* h = hotspot(p.a, p.b);
  if (p.b > tables_.room(p.a)->zoomable) return h;  // an in-room object is its own timeline
  where += "/" + hotspotName(p.b) + "_1";
  return w.child(h, hotspotName(p.b) + "_1", 2, LevelArtTest::where(p.a, p.b));
}

int LevelWordsTest::frameOf(const rt::Symbol* clip, size_t k, const std::string& where) {
  return walk_->frame(clip, roleLabel(k), where);
}

const rt::Symbol* LevelWordsTest::roomState(int j, int i) {
  return walk_->child(hotspot(j, i), hotspotName(i) + "_2", 1, where(j, i));
}

void LevelWordsTest::clueGates(const std::vector<std::unique_ptr<Puzzle>>& puzzles) {
  for (const auto& puzzle : puzzles) {
    const Place at = R(puzzle->room(), puzzle->hotspot());
    std::string where;
    const rt::Symbol* clip = stepClipOf(at, where);
    const StepClipRow* row = rowOf(at);
    if (!row) {
      walk_->fault(where, "has no row");
      continue;
    }
    const std::vector<LabelRole> roles = labelRoles(*row);
    // The position of a role decides its label, so k must count all roles, also those skipped: a
    // puzzle label at k = 2 is read on a3.
    for (size_t k = 0; k < roles.size(); ++k) {
      if (roles[k].role != LabelRole::PuzzleLabel) continue;
      const std::string text = textOn(clip, frameOf(clip, k, where)), labelAt = where + " " + roleLabel(k);
      if (!puzzle->gates().empty()) {
        expectSays(text, words_.countsOnce(puzzle->gates()), labelAt);
      } else if (text.find("counts only once") != std::string::npos) {
        walk_->fault(labelAt, "has no clue gate, but says \"" + text + "\"");
      }
    }
  }
}

void LevelWordsTest::locksAndOffers() {
  for (int j = 1; j <= tables_.roomCount(); ++j) {
    for (const HotspotRow& row : rows_.room(j).zones) {
      const Place at = R(j, row.hotspot);
      const std::string where = LevelArtTest::where(j, row.hotspot);
      std::string view = textOn(hotspot(j, row.hotspot), 1);
      // Pick-up and clue spots are read from the hotspot alone; for the others the words may stand
      // on either the hotspot or its state clip, so both texts are joined.
      if (!row.clip.pickUpSpot() && !row.clip.clueView()) view += " " + textOn(roomState(j, row.hotspot), 1);
      if (index_.locked.count(at)) {
        const auto by = index_.unlocks.find(at);
        // The phrase names one place, so exactly one unlocking place is required. Without it the
        // offer check below is skipped for this spot too.
        if (by == index_.unlocks.end() || by->second.size() != 1) {
          walk_->fault(where, "starts locked, and not one script unlocks it");
          continue;
        }
        expectSays(view, "locked until " + words_.place(*by->second.begin()) + " is done", where + " room view");
      } else if (view.find("locked until") != std::string::npos) {
        walk_->fault(where, "is open from the start, but its room view says \"" + view + "\"");
      }
      if (row.clip.offerGate) {
        std::string at1;
        const rt::Symbol* clip = stepClipOf(at, at1);
        // The offer's words are expected on the clip's first label, a1, hence index 0.
        expectSays(textOn(clip, frameOf(clip, 0, at1)), "once " + words_.setterOf(row.clip.offerGate.n), at1);
      }
    }
  }
}

void LevelWordsTest::openUntil() {
  for (int j = 1; j <= tables_.roomCount(); ++j) {
    for (const HotspotRow& row : rows_.room(j).zones) {
      std::vector<Flag> own = row.clip.progressFlags();
      own.push_back(row.clip.clueFlag);
      std::vector<std::string> elsewhere;
      // Completion lists are indexed by hotspot number. Step flags that the spot sets itself, by
      // its progress or its clue, are left out: with flags 12 and 15 needed and 12 its own, only
      // the setter of 15 is named.
      for (const FlagRef& f : tables_.room(j)->completion.at(static_cast<size_t>(row.hotspot))) {
        if (f.kind == FlagRef::Step && std::find(own.begin(), own.end(), Flag{f.n}) == own.end())
          elsewhere.push_back(words_.setterOf(f.n));
      }
      const std::string where = LevelArtTest::where(j, row.hotspot);
      std::string view;
      if (row.clip.clueView()) {
        view = textOn(hotspot(j, row.hotspot), 1);
      } else if (!row.clip.pickUpSpot()) {
        const rt::Symbol* state = roomState(j, row.hotspot);
        // The last frame of the state clip is the finished look; frame 0 only stands in when the
        // clip was not found, and textOn then gives "".
        view = textOn(state, state ? state->frames : 0);
      }
      if (!elsewhere.empty()) {
        expectSays(view, "done once " + allOf(elsewhere), where + " finished room view");
      } else if (view.find("done once") != std::string::npos) {
        walk_->fault(where, "is done by its own steps, but its room view says \"" + view + "\"");
      }
    }
  }
}

void LevelWordsTest::exitDoor() {
  const ExitDoor& door = rows_.door;
  if (door.hotspot <= tables_.room(door.room)->zoomable) return;  // a door inside a zone's room view
  const std::string where = LevelArtTest::where(door.room, door.hotspot);
  const rt::Symbol* d = hotspot(door.room, door.hotspot);
  expectSays(textOn(d, walk_->frame(d, "a1", where)), "opens once " + words_.setterOf(door.startFlag.n), where + " a1");
}

// Works in two passes: all the use places are collected first, because the words at each use name
// the others. With item 30 used in room 2, spot 5 and room 3, spot 4, the first must say "(item 30
// has 2 uses: here and in room 3, spot 4; it leaves the panel after both)".
void LevelWordsTest::toolUses(const std::vector<Tool>& tools) {
  for (const Tool& tool : tools) {
    std::vector<Place> places;
    for (Flag use : tool.uses) {
      const auto setters = index_.setters.find(use.n);
      if (setters == index_.setters.end() || setters->second.size() != 1) {
        walk_->fault("item " + std::to_string(tool.item.id), "use flag " + std::to_string(use.n) + " has not one setter");
        // Ends the check for the remaining tools as well, since the count and the places could not
        // be worded.
        return;
      }
      places.push_back(setters->second.begin()->where);
    }
    const size_t count = places.size();
    for (size_t u = 0; u < count; ++u) {
      std::vector<std::string> where = {"here"};
      for (size_t o = 0; o < count; ++o) {
        if (o != u) where.push_back("in " + words_.place(places[o]));
      }
      const std::string words = "(item " + std::to_string(tool.item.id) + " has " + std::to_string(count) +
                                " uses: " + allOf(where) + "; it leaves the panel after " +
                                (count == 2 ? "both" : "all " + std::to_string(count)) + ")";
      std::string at;
      const rt::Symbol* clip = stepClipOf(places[u], at);
      const StepClipRow* row = rowOf(places[u]);
      const std::vector<LabelRole> roles = row ? labelRoles(*row) : std::vector<LabelRole>{};
      bool found = false;
      for (size_t k = 0; k < roles.size(); ++k) {
        if (roles[k].role != LabelRole::Wait) continue;
        const Step& step = row->steps[static_cast<size_t>(roles[k].step)];
        // A clip may wait for several things, so the label is matched by the flag its step sets.
        // The row is not null here, because without one there are no roles to loop over.
        if (step.kind->progressFlag() != tool.uses[u]) continue;
        found = true;
        expectSays(textOn(clip, frameOf(clip, k, at)), words, at + " " + roleLabel(k));
      }
      if (!found) walk_->fault(at, "has no wait label for use flag " + std::to_string(tool.uses[u].n));
    }
  }
}

void LevelWordsTest::finishedAndLockedLooks() {
  auto restStates = [&](const Place& at) {
    std::string where;
    const rt::Symbol* clip = stepClipOf(at, where);
    const StepClipRow* row = rowOf(at);
    const std::vector<LabelRole> roles = row ? labelRoles(*row) : std::vector<LabelRole>{};
    for (size_t k = 0; k < roles.size(); ++k) {
      // A clip that gives rewards or pieces has something to take at rest, so it need not say
      // "Done"; a child whose name starts with "clue" excuses it below in the same way.
      if (roles[k].role != LabelRole::Rest || !row->rewards.empty() || !row->pieceRewards.empty()) continue;
      const int f = frameOf(clip, k, where);
      if (!hasChildOn(clip, "clue", f) && textOn(clip, f).find("Done") == std::string::npos)
        walk_->fault(where + " " + roleLabel(k), "has nothing to take or read, and does not say that it is done");
    }
  };
  for (const WindowRow& w : rows_.windows) restStates(W(w.window));
  for (int j = 1; j <= tables_.roomCount(); ++j) {
    for (const HotspotRow& row : rows_.room(j).zones) {
      const std::string where = LevelArtTest::where(j, row.hotspot);
      restStates(R(j, row.hotspot));
      if (row.clip.pickUpSpot()) {
        if (!hasChildOn(hotspot(j, row.hotspot), "done", 1)) walk_->fault(where, "has no done mark under its item");
        continue;
      }
      if (row.clip.clueView()) {
        // Its room view has no state clip: the engine shows its done mark once it is complete.
        if (!hasChildOn(hotspot(j, row.hotspot), art::kDoneMark, 1)) walk_->fault(where, "has no done mark over its words");
        continue;
      }
      const rt::Symbol* state = roomState(j, row.hotspot);
      if (!state) continue;
      const int last = state->frames;
      // The words "done once" on the last frame mean that the spot still waits for a step
      // elsewhere, as in openUntil. The done mark must be there exactly when those words are not.
      const bool finishedHere = textOn(state, last).find("done once") == std::string::npos;
      if (finishedHere != hasChildOn(state, "done", last))
        walk_->fault(where + "/" + hotspotName(row.hotspot) + "_2",
                     finishedHere ? "is finished on its last label, which has no done mark"
                                  : "stays open after its last label, which has a done mark");
      const bool locked = index_.locked.count(R(j, row.hotspot)) > 0;
      // The frame must be on the first label exactly when the spot starts locked, and never on the
      // last. A locked spot whose state clip has a single frame therefore faults, as its first and
      // last are the same.
      if (locked != hasChildOn(state, "locked", 1) || hasChildOn(state, "locked", last))
        walk_->fault(where + "/" + hotspotName(row.hotspot) + "_2",
                     locked ? "starts locked: only its first label has the dashed frame"
                            : "is open from the start, but has the dashed frame");
    }
  }
}

}  // namespace escape::testing
