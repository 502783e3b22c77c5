// Level 2's art against its code: every instance name and label that its rows, its puzzles and
// its door address is in the art, on the frames where the code expects it.
#include "runtime/core/art.h"

#include <gtest/gtest.h>

#include <sstream>

#include "levels/kinds/step_rows.h"
#include "levels/level2/level2.h"
#include "levels/level2/level2_rows.h"

namespace escape::testing {
namespace {

using namespace kinds;

// The puzzles' controls on their puzzle labels: `count` children <prefix>1.. (inside `parent`,
// if given), each with at least `frames` frames.
struct Controls {
  int room, hotspot;
  const char* parent;
  const char* prefix;
  int count, frames;
};
const Controls kControls[] = {
    {1, 2, "puz", "m", 9, 3},  {1, 2, "puz", "r", 4, 1},  // the tile rotation's tiles and rotate buttons
    {1, 4, "", "c", 3, 11},    {1, 5, "", "c", 3, 11},     {1, 7, "", "c", 6, 7},  // wheels: faces + 1 frames
    {2, 1, "", "c", 4, 5},     {2, 4, "", "c", 4, 8},      {4, 2, "", "c", 4, 10}, {4, 3, "", "c", 3, 7},
    {4, 1, "", "c", 3, 1},     {2, 13, "", "c", 12, 2},  // the click orders; lit buttons: dark and lit
};

// Walks the art from the level clip and keeps every place where it lacks what the code needs.
class Walk {
 public:
  explicit Walk(const rt::ArtLibrary& art) : art_(art) {}

  // Child `name` of `parent` standing on `frame`, and its symbol.
  const rt::Symbol* child(const rt::Symbol* parent, const std::string& name, int frame, const std::string& where) {
    if (!parent) return nullptr;
    for (const rt::Placement& p : parent->children) {
      if (p.name != name || !p.holds(frame)) continue;
      const rt::Symbol* s = art_.find(p.symbol);
      if (!s) miss(where + "/" + name, "no symbol " + p.symbol);
      return s;
    }
    miss(where, "no child " + name + " on frame " + std::to_string(frame));
    return nullptr;
  }
  int frame(const rt::Symbol* s, const std::string& label, const std::string& where) {
    if (!s) return 0;
    const auto f = s->frameOf(label);
    if (!f) miss(where, "no label " + label);
    return f.value_or(0);
  }
  // Exactly the labels a1..a<n>, in order.
  void labels(const rt::Symbol* s, int n, const std::string& where) {
    for (int k = 1, last = 0; s && k <= n; ++k) {
      const int f = frame(s, label(k), where);
      if (f && f <= last) miss(where, label(k) + " does not follow " + label(k - 1));
      last = f;
    }
    if (s && s->frameOf(label(n + 1))) miss(where, "has " + label(n + 1) + " past the row's " + std::to_string(n) + " labels");
  }
  void items(const rt::Symbol* s, const std::vector<int>& ids, int frame, const std::string& where) {
    for (int id : ids) child(s, "obj" + std::to_string(id) + "_0", frame, where);
  }
  // A timeline laid out by a row: each label's control, animations that play through, rewards.
  void timeline(const rt::Symbol* s, const StepClipRow& row, const std::string& where) {
    const std::vector<LabelRole> roles = labelRoles(row);
    const int n = static_cast<int>(roles.size());
    labels(s, n, where);
    for (int k = 1; s && k <= n; ++k) {
      const LabelRole& r = roles[static_cast<size_t>(k - 1)];
      const int f = frame(s, label(k), where), next = k < n ? frame(s, label(k + 1), where) : s->frames + 1;
      const std::string at = where + " " + label(k);
      const bool tap = r.step >= 0 && row.steps[static_cast<size_t>(r.step)].kind == Step::Tap;
      if (r.role == LabelRole::Opener || (r.role == LabelRole::Wait && tap)) child(s, "clickmc", f, at);
      if (r.role == LabelRole::Wait && !tap) {
        child(s, "hitMc", f, at);
        if (next != f + 1) miss(at, "an item use waits one frame, its animation label right after");
      }
      if (r.role == LabelRole::Animation) {
        for (int g = f; g < next; ++g) {
          if (s->stops.count(g)) miss(at, "frame " + std::to_string(g) + " stops, but the clip plays it through");
        }
      }
      if (r.role == LabelRole::Rest || r.role == LabelRole::Single) items(s, row.rewards, f, at);
    }
  }
  void miss(const std::string& where, const std::string& what) { faults_ << where << ": " << what << "\n"; }
  std::string faults() const { return faults_.str(); }

 private:
  const rt::ArtLibrary& art_;
  std::ostringstream faults_;
};

class Level2ArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto loaded = rt::loadArt(std::filesystem::path(ESCAPE_ART_DIR) / "game.json");
    ASSERT_TRUE(loaded.art) << loaded.error;
    art_ = std::move(*loaded.art);
    walk_ = std::make_unique<Walk>(art_);
    const rt::Symbol* root = art_.find(art_.root);
    const rt::Symbol* game = walk_->child(root, "StartGameMc", walk_->frame(root, "a5", "root"), "root");
    level_ = walk_->child(game, "MainGameMc2", 2, "StartGameMc");
    ASSERT_TRUE(level_) << walk_->faults();
  }
  void TearDown() override { EXPECT_EQ(walk_->faults(), ""); }

  const rt::Symbol* room(int j) {
    return walk_->child(level_, "Clip" + std::to_string(j), walk_->frame(level_, label(j), "MainGameMc2"), "MainGameMc2");
  }
  const rt::Symbol* hotspot(int j, int i) { return walk_->child(room(j), "m" + std::to_string(i), 1, "Clip" + std::to_string(j)); }
  static std::string where(int j, int i) { return "Clip" + std::to_string(j) + "/m" + std::to_string(i); }

  rt::ArtLibrary art_;
  std::unique_ptr<Walk> walk_;
  const rt::Symbol* level_ = nullptr;
};

TEST_F(Level2ArtTest, EveryZoomableHotspotHoldsItsRoomViewAndTheStepClipThatItsRowAddresses) {
  Walk& w = *walk_;
  for (int j = 1; j <= 4; ++j) {
    w.items(room(j), Level2::kTables().room(j)->looseItems, 1, "Clip" + std::to_string(j));
    for (const HotspotRow& row : level2::roomRows(j).zones) {
      const std::string at = where(j, row.hotspot), m = "m" + std::to_string(row.hotspot);
      const rt::Symbol* h = hotspot(j, row.hotspot);
      if (w.frame(h, "a1", at) != 1 || w.frame(h, "a2", at) != 2) w.miss(at, "a1 and a2 must be frames 1 and 2");
      const StepClipRow& clip = row.clip;
      if (clip.pickUpSpot()) {
        w.items(h, clip.rewards, 1, at);
      } else if (!clip.clueView()) {
        const int states = static_cast<int>(clip.progressFlags().size()) + 1;
        const rt::Symbol* state = w.child(h, m + "_2", 1, at);
        w.labels(state, states, at + "/" + m + "_2");
        const int last = w.frame(state, label(states), at + "/" + m + "_2");
        w.items(state, clip.rewards, last, at + "/" + m + "_2");
        w.items(state, row.roomViewOffers, last, at + "/" + m + "_2");
      }
      w.timeline(w.child(h, m + "_1", 2, at), clip, at + "/" + m + "_1");
    }
  }
}

TEST_F(Level2ArtTest, ThePuzzleLabelsHoldTheControlsOfTheirPuzzles) {
  Walk& w = *walk_;
  for (const Controls& c : kControls) {
    const std::string at = where(c.room, c.hotspot), m = "m" + std::to_string(c.hotspot);
    const rt::Symbol* steps = w.child(hotspot(c.room, c.hotspot), m + "_1", 2, at);
    const HotspotRow* row = nullptr;
    for (const HotspotRow& r : level2::roomRows(c.room).zones) row = r.hotspot == c.hotspot ? &r : row;
    ASSERT_TRUE(row) << at;
    const std::vector<LabelRole> roles = labelRoles(row->clip);
    const auto puzzle = std::find_if(roles.begin(), roles.end(), [](const LabelRole& r) { return r.role == LabelRole::PuzzleLabel; });
    ASSERT_NE(puzzle, roles.end()) << at << " has no puzzle label";
    const int f = w.frame(steps, label(static_cast<int>(puzzle - roles.begin()) + 1), at);
    const rt::Symbol* holder = *c.parent ? w.child(steps, c.parent, f, at) : steps;
    const int onHolder = *c.parent ? 1 : f;
    for (int k = 1; k <= c.count; ++k) {
      const rt::Symbol* control = w.child(holder, c.prefix + std::to_string(k), onHolder, at);
      if (control && control->frames < c.frames)
        w.miss(at + "/" + c.prefix + std::to_string(k), "has " + std::to_string(control->frames) + " frames, needs " +
                                                           std::to_string(c.frames));
    }
  }
}

TEST_F(Level2ArtTest, TheInRoomObjectsAndTheExitDoorHoldTheLabelsAndControlsOfTheirScripts) {
  Walk& w = *walk_;
  for (int j = 1; j <= 4; ++j) {
    for (const HotspotRow& row : level2::roomRows(j).objects) {
      const rt::Symbol* object = hotspot(j, row.hotspot);
      if (w.frame(object, "a1", where(j, row.hotspot)) != 1) w.miss(where(j, row.hotspot), "must stand on a1 when shown");
      w.timeline(object, row.clip, where(j, row.hotspot));
    }
  }
  const ExitDoor& door = level2::kExitDoor;
  const std::string at = where(door.room, door.hotspot);
  const rt::Symbol* d = hotspot(door.room, door.hotspot);
  w.labels(d, 4, at);
  if (w.frame(d, "a1", at) != 1) w.miss(at, "a freshly shown door must stand on a1");
  for (int g = w.frame(d, "a2", at); d && g < w.frame(d, "a3", at); ++g) {
    if (d->stops.count(g)) w.miss(at, "the opening stops on frame " + std::to_string(g));
  }
}

TEST_F(Level2ArtTest, TheCloseUpWindowHoldsEachContentOnlyOnItsOwnFrame) {
  Walk& w = *walk_;
  const rt::Symbol* window = w.child(level_, "InWind", w.frame(level_, "a1", "MainGameMc2"), "MainGameMc2");
  w.frame(window, "empty", "InWind");
  for (const WindowRow& row : level2::kWindows) {
    const std::string in = "in_" + std::to_string(row.window);
    if (w.frame(window, label(row.window), "InWind") != row.window) w.miss("InWind", label(row.window) + " must be frame " + std::to_string(row.window));
    for (const rt::Placement& p : window ? window->children : std::vector<rt::Placement>{}) {
      if (p.name == in && (p.first != row.window || p.last != row.window)) w.miss("InWind", in + " stands beyond its frame");
    }
    w.timeline(w.child(window, in, row.window, "InWind"), row.content, "InWind/" + in);
  }
}

}  // namespace
}  // namespace escape::testing
