// Level 1's art against its code: every instance name and label that the rows and the scripts
// address is in the art, on the frames where the scripts expect it.
#include "runtime/core/art.h"

#include <gtest/gtest.h>

#include <sstream>

#include "levels/kinds/step_rows.h"
#include "levels/level1/level1.h"
#include "levels/level1/level1_rows.h"

namespace escape::testing {
namespace {

using namespace kinds;

class ArtCheck {
 public:
  explicit ArtCheck(const rt::ArtLibrary& art) : art_(art) {}

  const rt::Symbol* symbol(const std::string& name, const std::string& where) {
    const rt::Symbol* s = art_.find(name);
    if (!s) fault(where, "no symbol " + name);
    return s;
  }
  // The symbol of child `name` of `parent`, which must stand on `frame`.
  const rt::Symbol* child(const rt::Symbol* parent, const std::string& name, int frame, const std::string& where) {
    if (!parent) return nullptr;
    for (const rt::Placement& p : parent->children) {
      if (p.name == name && p.holds(frame)) return p.symbol.empty() ? nullptr : symbol(p.symbol, where + "/" + name);
    }
    fault(where, "no child " + name + " on frame " + std::to_string(frame));
    return nullptr;
  }
  int frame(const rt::Symbol* s, const std::string& label, const std::string& where) {
    if (!s) return 0;
    if (auto f = s->frameOf(label)) return *f;
    fault(where, "no label " + label);
    return 0;
  }
  // Labels a1..a<n> in order and no a<n+1>.
  void labels(const rt::Symbol* s, int n, const std::string& where) {
    if (!s) return;
    int last = 0;
    for (int k = 1; k <= n; ++k) {
      const int f = frame(s, label(k), where);
      if (f && f <= last) fault(where, label(k) + " does not come after " + label(k - 1));
      last = f;
    }
    if (s->frameOf(label(n + 1)))
      fault(where, "has " + label(n + 1) + " beyond the " + std::to_string(n) + " labels of its row");
  }
  // Frames first..last carry no stop action: the code plays them through.
  void playsThrough(const rt::Symbol* s, int first, int last, const std::string& where) {
    for (int f = first; s && f <= last; ++f) {
      if (s->stops.count(f)) fault(where, "frame " + std::to_string(f) + " stops, but the code plays it through");
    }
  }
  void fault(const std::string& where, const std::string& what) { faults_ << where << ": " << what << "\n"; }
  std::string faults() const { return faults_.str(); }

  // A step clip or close-up content clip against its row.
  void stepClip(const rt::Symbol* s, const StepClipRow& row, const std::string& where) {
    const std::vector<LabelRole> roles = labelRoles(row);
    const int n = static_cast<int>(roles.size());
    labels(s, n, where);
    if (!s) return;
    for (int k = 1; k <= n; ++k) {
      const LabelRole& r = roles[static_cast<size_t>(k - 1)];
      const int f = frame(s, label(k), where);
      const int next = k < n ? frame(s, label(k + 1), where) : s->frames + 1;
      const Step* step = r.step >= 0 ? &row.steps[static_cast<size_t>(r.step)] : nullptr;
      const std::string at = where + " " + label(k);
      switch (r.role) {
        case LabelRole::Wait:
          if (step->kind == Step::Tap) {
            child(s, "clickmc", f, at);
          } else {
            child(s, "hitMc", f, at);
            if (next != f + 1) fault(at, "an item use's wait label must be one frame, its animation label right after");
          }
          break;
        case LabelRole::Opener:
          child(s, "clickmc", f, at);
          break;
        case LabelRole::Animation:
        case LabelRole::Replay:
          playsThrough(s, f, next - 1, at);
          break;
        case LabelRole::Rest:
        case LabelRole::Single:
          for (int id : row.rewards) child(s, "obj" + std::to_string(id) + "_0", f, at);
          break;
        case LabelRole::PuzzleLabel:
          break;  // the puzzle's own controls are the puzzle's
      }
    }
  }

 private:
  const rt::ArtLibrary& art_;
  std::ostringstream faults_;
};

class Level1ArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto loaded = rt::loadArt(std::filesystem::path(ESCAPE_ART_DIR) / "game.json");
    ASSERT_TRUE(loaded.art) << loaded.error;
    art_ = std::move(*loaded.art);
    check_ = std::make_unique<ArtCheck>(art_);
    const rt::Symbol* root = check_->symbol(art_.root, "root");
    const rt::Symbol* game = check_->child(root, "StartGameMc", check_->frame(root, "a5", "root"), "root");
    level_ = check_->child(game, "MainGameMc1", 1, "StartGameMc");
    ASSERT_TRUE(level_) << check_->faults();
  }
  void TearDown() override { EXPECT_EQ(check_->faults(), ""); }

  const rt::Symbol* room(int j) {
    return check_->child(level_, "Clip" + std::to_string(j), check_->frame(level_, label(j), "MainGameMc1"),
                         "MainGameMc1");
  }
  static std::string where(int j, int i) { return "Clip" + std::to_string(j) + "/m" + std::to_string(i); }

  rt::ArtLibrary art_;
  std::unique_ptr<ArtCheck> check_;
  const rt::Symbol* level_ = nullptr;
};

TEST_F(Level1ArtTest, EveryHotspotHoldsTheRoomViewAndTheStepClipThatItsRowAddresses) {
  ArtCheck& c = *check_;
  for (int j = 1; j <= 5; ++j) {
    const rt::Symbol* picture = room(j);
    for (int id : Level1::kTables().room(j)->looseItems)
      c.child(picture, "obj" + std::to_string(id) + "_0", 1, "Clip" + std::to_string(j));
    for (const HotspotRow& row : level1::roomRows(j)) {
      const std::string w = where(j, row.hotspot);
      const std::string m = "m" + std::to_string(row.hotspot);
      const rt::Symbol* h = c.child(picture, m, 1, "Clip" + std::to_string(j));
      if (c.frame(h, "a1", w) != 1 || c.frame(h, "a2", w) != 2) c.fault(w, "a1 and a2 must be frames 1 and 2");
      const StepClipRow& clip = row.clip;
      if (clip.pickUpSpot()) {
        for (int id : clip.rewards) c.child(h, "obj" + std::to_string(id) + "_0", 1, w);
      } else if (!clip.clueView()) {
        const int states = static_cast<int>(clip.progressFlags().size()) + 1;
        const rt::Symbol* state = c.child(h, m + "_2", 1, w);
        c.labels(state, states, w + "/" + m + "_2");
        const int last = c.frame(state, label(states), w + "/" + m + "_2");
        for (int id : clip.rewards) c.child(state, "obj" + std::to_string(id) + "_0", last, w + "/" + m + "_2");
      }
      c.stepClip(c.child(h, m + "_1", 2, w), clip, w + "/" + m + "_1");
    }
  }
}

TEST_F(Level1ArtTest, TheInRoomObjectsHoldTheLabelsAndTheHitZoneThatTheirScriptsAddress) {
  ArtCheck& c = *check_;
  const RoomDrop& hook = level1::kRoom2Hook;
  const std::string hw = where(hook.room, hook.hotspot);
  const rt::Symbol* m9 = c.child(room(hook.room), "m" + std::to_string(hook.hotspot), 1, "Clip2");
  c.labels(m9, 3, hw);
  c.child(m9, "hitMc", c.frame(m9, "a1", hw), hw + " a1");
  c.playsThrough(m9, c.frame(m9, "a2", hw), c.frame(m9, "a3", hw) - 1, hw + " a2");

  const ExitDoor& door = level1::kExitDoor;
  const std::string dw = where(door.room, door.hotspot);
  const rt::Symbol* d = c.child(room(door.room), "m" + std::to_string(door.hotspot), 1, "Clip4");
  c.labels(d, 4, dw);
  if (c.frame(d, "a1", dw) != 1) c.fault(dw, "a freshly shown door must stand on a1");
  c.playsThrough(d, c.frame(d, "a2", dw), c.frame(d, "a3", dw) - 1, dw + " opening");
  // The hand-over: the ad clip's "a2" and its inner clip's "a2".
  const rt::Symbol* root = c.symbol(art_.root, "root");
  const rt::Symbol* ad = c.child(root, "nMc", c.frame(root, "a5", "root"), "root");
  c.child(ad, "ins", c.frame(ad, "a2", "nMc"), "nMc");
}

TEST_F(Level1ArtTest, TheCloseUpWindowHoldsEachContentClipOnItsOwnFrameAsItsRowAddressesIt) {
  ArtCheck& c = *check_;
  const rt::Symbol* window = c.child(level_, "InWind", c.frame(level_, "a1", "MainGameMc1"), "MainGameMc1");
  c.frame(window, "empty", "InWind");
  for (const WindowRow& row : level1::windowRows()) {
    const std::string k = std::to_string(row.window);
    if (c.frame(window, "a" + k, "InWind") != row.window) c.fault("InWind", "a" + k + " must be frame " + k);
    const rt::Symbol* content = c.child(window, "in_" + k, row.window, "InWind");
    for (int f = 1; window && f <= window->frames; ++f) {
      for (const rt::Placement& p : window->children) {
        if (p.name == "in_" + k && p.holds(f) && f != row.window)
          c.fault("InWind", "in_" + k + " stands on frame " + std::to_string(f));
      }
    }
    c.stepClip(content, row.content, "InWind/in_" + k);
  }
}

}  // namespace
}  // namespace escape::testing
