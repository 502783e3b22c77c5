#pragma once
// A level's art against its code: the art is walked from the level clip down, as the game's
// paths walk it, and every place where it lacks an instance name, a label or a frame that the
// rows, the puzzles or the scripts address is kept as a fault.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/level_tables.h"
#include "levels/kinds/step_rows.h"
#include "runtime/core/art.h"

namespace escape::testing {

class ArtWalk {
 public:
  explicit ArtWalk(const rt::ArtLibrary& art) : art_(art) {}

  const rt::Symbol* symbol(const std::string& name, const std::string& where);
  // The symbol of child `name` of `parent`, placed on `frame` of `parent`.
  const rt::Symbol* child(const rt::Symbol* parent, const std::string& name, int frame, const std::string& where);
  int frame(const rt::Symbol* s, const std::string& label, const std::string& where);
  // The frames of the labels a1..a<n>, which come in order, with no a<n+1> past them.
  std::vector<int> labels(const rt::Symbol* s, int n, const std::string& where);
  // Frames first..last carry no stop action: the code plays them through.
  void playsThrough(const rt::Symbol* s, int first, int last, const std::string& where);
  void atLeastFrames(const rt::Symbol* s, int frames, const std::string& where);
  // The loose items obj<id>_0 among the children on `frame`.
  void items(const rt::Symbol* s, const std::vector<int>& ids, int frame, const std::string& where);
  // A step clip, a close-up content clip or an in-room object's timeline against its row: each
  // label's control on its frame (a tap step's and an opener's `clickmc`, an item use's `hitMc`
  // on a one-frame wait label with the double use's `useMarks` drop marks s<k>, a pick-up
  // step's piece), animations that play through and the rewards on the rest state.
  void stepClip(const rt::Symbol* s, const kinds::StepClipRow& row, int useMarks, const std::string& where);
  // An exit door: exactly the labels a1 to a4, a freshly shown door on a1, the opening from a2
  // played through to a3.
  void door(const rt::Symbol* d, const std::string& where);

  void fault(const std::string& where, const std::string& what) { faults_ += where + ": " + what + "\n"; }
  const std::string& faults() const { return faults_; }

 private:
  const rt::ArtLibrary& art_;
  std::string faults_;
};

// The controls that a puzzle addresses on each puzzle label of its hotspot's step clip: `count`
// children <prefix>1.. (inside the child `parent`, if there is one), each with at least `frames`
// frames, and lamps of two frames beside them.
struct PuzzleControls {
  int room, hotspot;
  const char* prefix;
  int count, frames;
  const char* parent = "";
  std::vector<std::string> lamps = {};
};

// The game's art loaded, with the clip MainGameMc<N> of level N as the game screen shows it.
// A test fails with every fault its walk has kept.
class LevelArtTest : public ::testing::Test {
 protected:
  LevelArtTest(int level, const LevelTables& tables) : level_(level), tables_(tables) {}
  void SetUp() override;
  void TearDown() override { EXPECT_EQ(walk_->faults(), ""); }

  // Room j's picture, hotspot m<i> in it, and the name of that place in faults.
  const rt::Symbol* room(int j);
  const rt::Symbol* hotspot(int j, int i);
  static std::string where(int j, int i) { return "Clip" + std::to_string(j) + "/m" + std::to_string(i); }
  std::string levelName() const { return "MainGameMc" + std::to_string(level_); }

  // Room j's loose items, and each hotspot of its zoomable range against its row: "a1" and "a2"
  // on frames 1 and 2, a pick-up spot's items, the room-state clip with a label for each state
  // and the rewards and room-view offers on its last one, and the step clip.
  void zoneHotspots(int j, const std::vector<kinds::HotspotRow>& rows);
  // Room j's in-room objects whose labels are steps: each shown on "a1", its timeline against
  // its row.
  void inRoomObjects(int j, const std::vector<kinds::HotspotRow>& rows);
  // The close-up window: its "empty" frame, and each content in_<k> only on its own frame a<k>,
  // against its row.
  void windows(const std::vector<kinds::WindowRow>& rows);
  // A puzzle's controls on the puzzle labels of its hotspot, whose row is among `rows`.
  void puzzleControls(const PuzzleControls& p, const std::vector<kinds::HotspotRow>& rows);

  const int level_;
  const LevelTables& tables_;
  rt::ArtLibrary art_;
  std::unique_ptr<ArtWalk> walk_;
  const rt::Symbol* levelClip_ = nullptr;
};

}  // namespace escape::testing
