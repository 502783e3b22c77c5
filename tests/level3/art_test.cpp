// Level 3's art against its code: every instance name and label that its rows, its puzzles and
// its scripts address is in the art, on the frames where they address it.
#include "runtime/core/art.h"

#include <gtest/gtest.h>

#include "levels/level3/level3.h"
#include "levels/level3/level3_rows.h"

namespace escape::testing {
namespace {

using namespace kinds;

// Walks the art from the level clip down, as the game's paths do, and notes what is missing.
class Walk {
 public:
  explicit Walk(const rt::ArtLibrary& art) : art_(art) {}

  // The symbol of `parent`'s child `name`, placed on `frame` of `parent`.
  const rt::Symbol* child(const rt::Symbol* parent, const std::string& name, int frame, const std::string& where) {
    if (!parent) return nullptr;
    for (const rt::Placement& p : parent->children) {
      if (p.name != name || !p.holds(frame)) continue;
      const rt::Symbol* s = art_.find(p.symbol);
      if (!s) miss(where, name + " has no symbol " + p.symbol);
      return s;
    }
    miss(where, "no " + name + " on frame " + std::to_string(frame));
    return nullptr;
  }
  int frame(const rt::Symbol* s, const std::string& label, const std::string& where) {
    if (!s) return 0;
    if (auto f = s->frameOf(label)) return *f;
    miss(where, "no label " + label);
    return 0;
  }
  // The labels a1..a<n>, in order, and nothing past a<n>.
  std::vector<int> labels(const rt::Symbol* s, int n, const std::string& where) {
    std::vector<int> frames;
    for (int k = 1; s && k <= n; ++k) {
      frames.push_back(frame(s, label(k), where));
      if (k > 1 && frames[k - 1] <= frames[k - 2]) miss(where, label(k) + " is not after " + label(k - 1));
    }
    if (s && s->frameOf(label(n + 1))) miss(where, "a label " + label(n + 1) + " that the row does not have");
    return frames;
  }
  // The code plays frames first..last through: none may stop.
  void playsThrough(const rt::Symbol* s, int first, int last, const std::string& where) {
    for (int f = first; s && f <= last; ++f) {
      if (s->stops.count(f)) miss(where, "stops on frame " + std::to_string(f) + ", which the code plays through");
    }
  }
  void atLeastFrames(const rt::Symbol* s, int frames, const std::string& where) {
    if (s && s->frames < frames) miss(where, "has " + std::to_string(s->frames) + " frames, needs " + std::to_string(frames));
  }
  void miss(const std::string& where, const std::string& what) { missing_ += where + ": " + what + "\n"; }
  const std::string& missing() const { return missing_; }

 private:
  const rt::ArtLibrary& art_;
  std::string missing_;
};

std::string loose(int item, int piece = 0) { return "obj" + std::to_string(item) + "_" + std::to_string(piece); }

// A step clip (or a window's content) against its row: each label's controls on its frames.
void stepClip(Walk& w, const rt::Symbol* s, const StepClipRow& row, int useMarks, const std::string& where) {
  const std::vector<LabelRole> roles = labelRoles(row);
  const std::vector<int> frames = w.labels(s, static_cast<int>(roles.size()), where);
  if (!s || frames.size() != roles.size()) return;
  for (size_t k = 0; k < roles.size(); ++k) {
    const int f = frames[k], next = k + 1 < roles.size() ? frames[k + 1] : s->frames + 1;
    const std::string at = where + " " + label(static_cast<int>(k) + 1);
    const Step* step = roles[k].step >= 0 ? &row.steps[static_cast<size_t>(roles[k].step)] : nullptr;
    switch (roles[k].role) {
      case LabelRole::Opener:
        w.child(s, "clickmc", f, at);
        break;
      case LabelRole::Wait:
        if (step->kind == Step::Tap) {
          w.child(s, "clickmc", f, at);
        } else if (step->kind == Step::PickUp) {
          w.child(s, loose(step->item, step->piece), f, at);
        } else {
          w.child(s, "hitMc", f, at);
          if (next != f + 1) w.miss(at, "a use's wait label is one frame, with its animation label right after");
          for (int m = 1; step->kind == Step::DoubleUse && m <= useMarks; ++m) {
            w.atLeastFrames(w.child(s, "s" + std::to_string(m), f, at), 2, at + " s" + std::to_string(m));
          }
        }
        break;
      case LabelRole::Animation:
      case LabelRole::Replay:
        w.playsThrough(s, f, next - 1, at);
        break;
      case LabelRole::Rest:
      case LabelRole::Single:
        for (int id : row.rewards) w.child(s, loose(id), f, at);
        for (const auto& [id, piece] : row.pieceRewards) w.child(s, loose(id, piece), f, at);
        break;
      case LabelRole::PuzzleLabel:
        break;  // the puzzle's controls: below
    }
  }
}

// The controls a puzzle addresses on its puzzle label: c1.. or m1.., and the lamps.
struct PuzzleControls {
  int room, hotspot;
  const char* prefix;
  int count, frames;  // each control has at least `frames` frames
  std::vector<std::string> lamps = {};
};
const PuzzleControls kPuzzles[] = {
    {1, 3, "m", 5, 5},   // tile swap, faces 1 to 5
    {1, 5, "c", 4, 11},  // wheels with faces 1 to 10 and the frame back to 1
    {2, 5, "c", 5, 1},   // five keys
    {3, 3, "c", 4, 4},   // wheels, faces 1 to 3
    {4, 6, "c", 9, 1, {"First", "Second", "Third", "Fourth", "Fifth"}},
    {4, 7, "m", 6, 6},   // tile swap, faces 1 to 6
    {4, 10, "c", 3, 6},  // wheels, faces 1 to 5
};

class Level3ArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto loaded = rt::loadArt(std::filesystem::path(ESCAPE_ART_DIR) / "game.json");
    ASSERT_TRUE(loaded.art) << loaded.error;
    art_ = std::move(*loaded.art);
    walk_ = std::make_unique<Walk>(art_);
    const rt::Symbol* root = art_.find(art_.root);
    const rt::Symbol* game = walk_->child(root, "StartGameMc", walk_->frame(root, "a5", "root"), "root");
    level_ = walk_->child(game, "MainGameMc3", 3, "StartGameMc");
    ASSERT_TRUE(level_) << walk_->missing();
  }
  void TearDown() override { EXPECT_EQ(walk_->missing(), ""); }

  const rt::Symbol* room(int j) {
    return walk_->child(level_, "Clip" + std::to_string(j), walk_->frame(level_, label(j), "MainGameMc3"), "MainGameMc3");
  }
  const rt::Symbol* hotspot(int j, int i) { return walk_->child(room(j), "m" + std::to_string(i), 1, where(j, i)); }
  static std::string where(int j, int i) { return "Clip" + std::to_string(j) + "/m" + std::to_string(i); }

  rt::ArtLibrary art_;
  std::unique_ptr<Walk> walk_;
  const rt::Symbol* level_ = nullptr;
};

TEST_F(Level3ArtTest, EveryHotspotHoldsItsRoomViewAndTheStepClipThatItsRowAddresses) {
  Walk& w = *walk_;
  const int marks = static_cast<int>(Level3::kTables().doubleUseFlags.size());
  for (int j = 1; j <= 4; ++j) {
    for (int id : Level3::kTables().room(j)->looseItems) w.child(room(j), loose(id), 1, "Clip" + std::to_string(j));
    for (const HotspotRow& row : level3::roomRows(j)) {
      const std::string m = "m" + std::to_string(row.hotspot), at = where(j, row.hotspot);
      const rt::Symbol* h = hotspot(j, row.hotspot);
      if (w.frame(h, "a1", at) != 1 || w.frame(h, "a2", at) != 2) w.miss(at, "a1 and a2 must be frames 1 and 2");
      if (row.clip.pickUpSpot()) {
        for (int id : row.clip.rewards) w.child(h, loose(id), 1, at);
      } else {
        const size_t steps = row.stateFlags.empty() ? row.clip.progressFlags().size() : row.stateFlags.size();
        const rt::Symbol* state = w.child(h, m + "_2", 1, at);
        const std::vector<int> states = w.labels(state, static_cast<int>(steps) + 1, at + "/" + m + "_2");
        for (int id : row.clip.rewards) {
          if (!states.empty()) w.child(state, loose(id), states.back(), at + "/" + m + "_2");
        }
      }
      stepClip(w, w.child(h, m + "_1", 2, at), row.clip, marks, at + "/" + m + "_1");
    }
  }
}

TEST_F(Level3ArtTest, EveryPuzzleLabelHoldsThePuzzlesControlsWithTheirFrames) {
  Walk& w = *walk_;
  for (const PuzzleControls& p : kPuzzles) {
    const std::string at = where(p.room, p.hotspot) + "/m" + std::to_string(p.hotspot) + "_1";
    const HotspotRow& row = level3::roomRows(p.room)[static_cast<size_t>(p.hotspot - 1)];
    const std::vector<LabelRole> roles = labelRoles(row.clip);
    const rt::Symbol* s = w.child(hotspot(p.room, p.hotspot), "m" + std::to_string(p.hotspot) + "_1", 2, at);
    for (size_t k = 0; k < roles.size(); ++k) {
      if (roles[k].role != LabelRole::PuzzleLabel) continue;
      const int f = w.frame(s, label(static_cast<int>(k) + 1), at);
      for (int c = 1; c <= p.count; ++c) {
        const std::string name = p.prefix + std::to_string(c);
        w.atLeastFrames(w.child(s, name, f, at), p.frames, at + "/" + name);
      }
      for (const std::string& lamp : p.lamps) w.atLeastFrames(w.child(s, lamp, f, at), 2, at + "/" + lamp);
    }
  }
}

TEST_F(Level3ArtTest, TheExitDoorStandsOnTheLastLabelOfRoom2M1sRoomStateClip) {
  Walk& w = *walk_;
  const ExitDoor& door = level3::kExitDoor;
  const std::string m = "m" + std::to_string(door.hotspot), at = where(door.room, door.hotspot) + "/" + m + "_2";
  const rt::Symbol* state = w.child(hotspot(door.room, door.hotspot), m + "_2", 1, at);
  const rt::Symbol* d = w.child(state, "door", w.frame(state, "a2", at), at);
  const std::vector<int> f = w.labels(d, 4, at + "/door");
  if (f.size() == 4) {
    if (f[0] != 1) w.miss(at + "/door", "a freshly shown door must stand on a1");
    w.playsThrough(d, f[1], f[2] - 1, at + "/door opening");
  }
}

TEST_F(Level3ArtTest, TheCloseUpWindowHoldsEachContentOnItsOwnFrameAndThePanelEveryItem) {
  Walk& w = *walk_;
  const rt::Symbol* window = w.child(level_, "InWind", w.frame(level_, "a1", "MainGameMc3"), "MainGameMc3");
  w.frame(window, "empty", "InWind");
  for (const WindowRow& row : level3::kWindows) {
    const std::string k = std::to_string(row.window);
    if (w.frame(window, "a" + k, "InWind") != row.window) w.miss("InWind", "a" + k + " must be frame " + k);
    stepClip(w, w.child(window, "in_" + k, row.window, "InWind"), row.content, 0, "InWind/in_" + k);
  }
  const rt::Symbol* panel = w.child(level_, "PAN_MC", w.frame(level_, "a1", "MainGameMc3"), "MainGameMc3");
  const rt::Symbol* items = w.child(panel, "CONT_MC", 1, "PAN_MC");
  for (int id = 1; id <= Level3::kTables().items; ++id) {
    const rt::Symbol* md = w.child(items, "md" + std::to_string(id), 1, "CONT_MC");
    w.atLeastFrames(md, 2, "CONT_MC/md" + std::to_string(id));
  }
}

}  // namespace
}  // namespace escape::testing
