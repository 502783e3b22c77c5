/*
 * Follows a level's art from the root symbol down to single controls and gathers each mismatch
 * with the level's rows as a line of one shared fault string, so a single run reports them
 * together. The basic lookups return null or 0 after recording a fault and accept null in turn,
 * which lets a walk continue past a gap. The step clip and door checks are built on these lookups,
 * and the fixture feeds them its tables. The fixture's setup must find the level clip before any
 * room or window check, and its teardown fails the test if the string isn't empty.
 */
#include "tests/game/art_walk.h"

#include <algorithm>
#include <filesystem>

#include "engine/art_names.h"

namespace escape::testing {

using namespace kinds;
using art::label;

const rt::Symbol* ArtWalk::symbol(const std::string& name, const std::string& where) {
  const rt::Symbol* s = art_.find(name);
  if (!s) fault(where, "no symbol " + name);
  return s;
}

const rt::Symbol* ArtWalk::child(const rt::Symbol* parent, const std::string& name, int frame,
                                 const std::string& where) {
  // The lookup that produced the null has already recorded its fault, so a second one here would
  // only repeat it.
  if (!parent) return nullptr;
  // The frame is part of the match: a child with the right name that stands only on other frames
  // counts as missing.
  for (const rt::Placement& p : parent->children) {
    if (p.name == name && p.holds(frame)) return symbol(p.symbol, where + "/" + name);
  }
  fault(where, "no child " + name + " on frame " + std::to_string(frame));
  return nullptr;
}

int ArtWalk::frame(const rt::Symbol* s, const std::string& label, const std::string& where) {
  // Frames count from 1, so 0 is free to mean "not found".
  if (!s) return 0;
  if (auto f = s->frameOf(label)) return *f;
  fault(where, "no label " + label);
  return 0;
}

std::vector<int> ArtWalk::labels(const rt::Symbol* s, int n, const std::string& where) {
  std::vector<int> frames;
  if (!s) return frames;
  // A missing label is stored as 0, which keeps entry k-1 belonging to label k. It also resets
  // `last`: with a1 on 1, a2 missing and a3 on 5, only the missing a2 is reported.
  for (int k = 1, last = 0; k <= n; ++k) {
    const int f = frame(s, label(k), where);
    if (f && f <= last) fault(where, label(k) + " does not come after " + label(k - 1));
    last = f;
    frames.push_back(f);
  }
  if (s->frameOf(label(n + 1)))
    fault(where, "has " + label(n + 1) + " beyond the " + std::to_string(n) + " labels of its row");
  return frames;
}

void ArtWalk::playsThrough(const rt::Symbol* s, int first, int last, const std::string& where) {
  for (int f = first; s && f <= last; ++f) {
    if (s->stops.count(f)) fault(where, "frame " + std::to_string(f) + " stops, but the code plays it through");
  }
}

void ArtWalk::atLeastFrames(const rt::Symbol* s, int frames, const std::string& where) {
  if (s && s->frames < frames)
    fault(where, "has " + std::to_string(s->frames) + " frames, needs " + std::to_string(frames));
}

void ArtWalk::items(const rt::Symbol* s, const std::vector<int>& ids, int frame, const std::string& where) {
  for (int id : ids) child(s, art::looseItem(id), frame, where);
}

void ArtWalk::stepClip(const rt::Symbol* s, const StepClipRow& row, int useMarks, const std::string& where) {
  const std::vector<LabelRole> roles = labelRoles(row);
  const std::vector<int> frames = labels(s, static_cast<int>(roles.size()), where);
  // For a null symbol the label list is empty, so indexing it below would run out of range;
  // otherwise it has one entry for each role.
  if (!s) return;
  for (size_t k = 0; k < roles.size(); ++k) {
    // A label's stretch ends just before the next label, or at the clip's end for the last one:
    // with labels on 1, 2 and 10 in 15 frames, `next` is 2, 10 and 16.
    const int f = frames[k], next = k + 1 < roles.size() ? frames[k + 1] : s->frames + 1;
    const std::string at = where + " " + label(static_cast<int>(k) + 1);
    // A negative index means that the label belongs to no step. The Wait case dereferences the
    // pointer, so a Wait role must carry an index.
    const Step* step = roles[k].step >= 0 ? &row.steps[static_cast<size_t>(roles[k].step)] : nullptr;
    switch (roles[k].role) {
      case LabelRole::Opener:
        child(s, "clickmc", f, at);
        break;
      case LabelRole::Wait: {
        const WaitControl control = step->kind->control();
        child(s, control.child, f, at);
        if (control.oneFrame && next != f + 1)
          fault(at, "an item use's wait label must be one frame, its animation label right after");
        // Each mark needs two frames. In-room objects and window contents pass 0 for `useMarks`,
        // so no marks are looked up there.
        for (int m = 1; control.dropMarks && m <= useMarks; ++m) {
          atLeastFrames(child(s, art::dropMark(m), f, at), 2, at + " " + art::dropMark(m));
        }
        break;
      }
      case LabelRole::Animation:
      case LabelRole::Replay:
        // The next label's own frame is left out, since it may stop: from 5 with the next label on
        // 12, frames 5 to 11 are checked.
        playsThrough(s, f, next - 1, at);
        break;
      case LabelRole::Rest:
      case LabelRole::Single:
        items(s, ids(row.rewards), f, at);
        for (const Piece& p : row.pieceRewards) child(s, art::looseItem(p.item.id, p.piece), f, at);
        break;
      case LabelRole::PuzzleLabel:
        break;  // the puzzle's own controls are the puzzle's
    }
  }
}

void ArtWalk::door(const rt::Symbol* d, const std::string& where) {
  const std::vector<int> f = labels(d, 4, where);
  // A null door gives an empty list, and this return keeps the indexing below in range.
  if (f.size() != 4) return;
  if (f[0] != 1) fault(where, "a freshly shown door must stand on a1");
  playsThrough(d, f[1], f[2] - 1, where + " opening");
}

void LevelArtTest::SetUp() {
  auto loaded = rt::loadArt(std::filesystem::path(ESCAPE_ART_DIR) / "game.json");
  ASSERT_TRUE(loaded.art) << loaded.error;
  art_ = std::move(*loaded.art);
  // The walk keeps a reference to `art_`, not a copy, so the library must outlive it.
  walk_ = std::make_unique<ArtWalk>(art_);
  const rt::Symbol* root = walk_->symbol(art_.root, "root");
  const rt::Symbol* game = walk_->child(root, "StartGameMc", walk_->frame(root, "a5", "root"), "root");
  // The level number doubles as the frame of StartGameMc on which that level's clip is looked up.
  levelClip_ = walk_->child(game, levelName(), level_, "StartGameMc");
  ASSERT_TRUE(levelClip_) << walk_->faults();
}

const rt::Symbol* LevelArtTest::room(int j) {
  return walk_->child(levelClip_, "Clip" + std::to_string(j), walk_->frame(levelClip_, label(j), levelName()),
                      levelName());
}

const rt::Symbol* LevelArtTest::hotspot(int j, int i) {
  return walk_->child(room(j), "m" + std::to_string(i), 1, "Clip" + std::to_string(j));
}

void LevelArtTest::zoneHotspots(int j, const std::vector<HotspotRow>& rows) {
  ArtWalk& w = *walk_;
  const int marks = static_cast<int>(tables_.doubleUseFlags.size());
  w.items(room(j), tables_.room(j)->looseItems, 1, "Clip" + std::to_string(j));
  for (const HotspotRow& row : rows) {
    const std::string at = where(j, row.hotspot), m = "m" + std::to_string(row.hotspot);
    const rt::Symbol* h = hotspot(j, row.hotspot);
    if (w.frame(h, "a1", at) != 1 || w.frame(h, "a2", at) != 2) w.fault(at, "a1 and a2 must be frames 1 and 2");
    const StepClipRow& clip = row.clip;
    if (clip.pickUpSpot()) {
      w.items(h, ids(clip.rewards), 1, at);
    } else if (!clip.clueView()) {
      // The hotspot's own state flags take precedence over the clip's progress flags. There is one
      // label more than flags: two flags need a1 to a3, with the rewards and offers on a3.
      const size_t states = row.stateFlags.empty() ? clip.progressFlags().size() : row.stateFlags.size();
      const std::string stateAt = at + "/" + m + "_2";
      const rt::Symbol* state = w.child(h, m + "_2", 1, at);
      const std::vector<int> frames = w.labels(state, static_cast<int>(states) + 1, stateAt);
      const int last = frames.empty() ? 0 : frames.back();
      w.items(state, ids(clip.rewards), last, stateAt);
      w.items(state, ids(row.roomViewOffers), last, stateAt);
    }
    w.stepClip(w.child(h, m + "_1", 2, at), clip, marks, at + "/" + m + "_1");
  }
}

void LevelArtTest::inRoomObjects(int j, const std::vector<HotspotRow>& rows) {
  for (const HotspotRow& row : rows) {
    const std::string at = where(j, row.hotspot);
    const rt::Symbol* object = hotspot(j, row.hotspot);
    if (walk_->frame(object, "a1", at) != 1) walk_->fault(at, "must stand on a1 when shown");
    walk_->stepClip(object, row.clip, 0, at);
  }
}

void LevelArtTest::windows(const std::vector<WindowRow>& rows) {
  ArtWalk& w = *walk_;
  const rt::Symbol* window = w.child(levelClip_, "InWind", w.frame(levelClip_, "a1", levelName()), levelName());
  // Called only for the fault it records if the label is missing; the frame itself isn't needed.
  w.frame(window, "empty", "InWind");
  for (const WindowRow& row : rows) {
    const std::string in = "in_" + std::to_string(row.window);
    if (w.frame(window, label(row.window), "InWind") != row.window)
      w.fault("InWind", label(row.window) + " must be frame " + std::to_string(row.window));
    // The child lookup proves only that a content stands on its frame, so the placements are
    // scanned for one that reaches further: in_3 on frames 3 to 4 is a fault.
    for (const rt::Placement& p : window ? window->children : std::vector<rt::Placement>{}) {
      if (p.name == in && (p.first != row.window || p.last != row.window))
        w.fault("InWind", in + " stands beyond its frame");
    }
    w.stepClip(w.child(window, in, row.window, "InWind"), row.content, 0, "InWind/" + in);
  }
}

void LevelArtTest::puzzleControls(const PuzzleControls& p, const std::vector<HotspotRow>& rows) {
  ArtWalk& w = *walk_;
  const std::string m = "m" + std::to_string(p.hotspot), at = where(p.room, p.hotspot) + "/" + m + "_1";
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const HotspotRow& r) { return r.hotspot == p.hotspot; });
  if (row == rows.end()) return w.fault(at, "has no row");
  const std::vector<LabelRole> roles = labelRoles(row->clip);
  if (std::none_of(roles.begin(), roles.end(), [](const LabelRole& r) { return r.role == LabelRole::PuzzleLabel; }))
    return w.fault(at, "has no puzzle label");
  const rt::Symbol* steps = w.child(hotspot(p.room, p.hotspot), m + "_1", 2, at);
  // A clip can have several puzzle labels, and the controls must be present on each.
  for (size_t k = 0; k < roles.size(); ++k) {
    if (roles[k].role != LabelRole::PuzzleLabel) continue;
    const int f = w.frame(steps, label(static_cast<int>(k) + 1), at);
    const bool inParent = *p.parent != '\0';
    const rt::Symbol* holder = inParent ? w.child(steps, p.parent, f, at) : steps;
    for (int c = 1; c <= p.count; ++c) {
      const std::string name = p.prefix + std::to_string(c);
      // Inside a parent the controls are looked up on frame 1 of its own timeline; without one
      // they stand in the step clip, on the puzzle label's frame.
      w.atLeastFrames(w.child(holder, name, inParent ? 1 : f, at), p.frames, at + "/" + name);
    }
    // Lamps are looked up in the step clip itself, even when the controls have a parent.
    for (const std::string& lamp : p.lamps) w.atLeastFrames(w.child(steps, lamp, f, at), 2, at + "/" + lamp);
  }
}

}  // namespace escape::testing
