// Level 3's art against its code: every instance name and label that its rows, its puzzles and
// its scripts address is in the art, on the frames where they address it.
// Its words and looks against its tables: what each puzzle and locked spot waits for, until when
// a clue spot stays open, the tool's uses, and a finished spot told from one not open yet.
#include "tests/game/art_words.h"

#include "levels/level3/level3.h"
#include "levels/level3/level3_puzzles.h"
#include "levels/level3/level3_rows.h"

namespace escape::testing {
namespace {

using namespace kinds;

class Level3ArtTest : public LevelWordsTest {
 protected:
  Level3ArtTest() : LevelWordsTest(3, Level3::kTables(), level3::kRows) {}
};

TEST_F(Level3ArtTest, EveryHotspotHoldsItsRoomViewAndTheStepClipThatItsRowAddresses) {
  for (int j = 1; j <= 4; ++j) zoneHotspots(j, level3::roomRows(j));
}

TEST_F(Level3ArtTest, EveryPuzzleLabelHoldsThePuzzlesControlsWithTheirFrames) {
  const PuzzleControls controls[] = {
      {1, 3, "m", 5, 5},   // tile swap, faces 1 to 5
      {1, 5, "c", 4, 11},  // wheels with faces 1 to 10 and the frame back to 1
      {2, 5, "c", 5, 1},   // five keys
      {3, 3, "c", 4, 4},   // wheels, faces 1 to 3
      {4, 6, "c", 9, 1, "", {"First", "Second", "Third", "Fourth", "Fifth"}},
      {4, 7, "m", 6, 6},   // tile swap, faces 1 to 6
      {4, 10, "c", 3, 6},  // wheels, faces 1 to 5
  };
  for (const PuzzleControls& c : controls) puzzleControls(c, level3::roomRows(c.room));
}

TEST_F(Level3ArtTest, TheExitDoorStandsOnTheLastLabelOfRoom2M1sRoomStateClip) {
  ArtWalk& w = *walk_;
  const ExitDoor& door = level3::kExitDoor;
  const std::string m = "m" + std::to_string(door.hotspot), at = where(door.room, door.hotspot) + "/" + m + "_2";
  const rt::Symbol* state = w.child(hotspot(door.room, door.hotspot), m + "_2", 1, at);
  w.door(w.child(state, "door", w.frame(state, "a2", at), at), at + "/door");
}

TEST_F(Level3ArtTest, TheCloseUpWindowHoldsEachContentOnItsOwnFrameAndThePanelEveryItem) {
  windows(level3::kWindows);
  ArtWalk& w = *walk_;
  const rt::Symbol* panel = w.child(levelClip_, "PAN_MC", w.frame(levelClip_, "a1", levelName()), levelName());
  const rt::Symbol* items = w.child(panel, "CONT_MC", 1, "PAN_MC");
  for (int id = 1; id <= Level3::kTables().items; ++id) {
    const rt::Symbol* md = w.child(items, "md" + std::to_string(id), 1, "CONT_MC");
    w.atLeastFrames(md, 2, "CONT_MC/md" + std::to_string(id));
  }
}

TEST_F(Level3ArtTest, ThePuzzlesAndTheLockedSpotsSayWhatTheyWaitFor) {
  clueGates(makeLevel3Puzzles());
  locksAndOffers();
  exitDoor();
}

TEST_F(Level3ArtTest, ASpotOpenForItsClueSaysUntilWhen) { openUntil(); }

TEST_F(Level3ArtTest, EachUseOfTheToolCountsItsUsesAndNamesTheOtherPlaces) { toolUses({level3::kItem3}); }

TEST_F(Level3ArtTest, FinishedSpotsAndSpotsNotOpenYetLookDifferent) { finishedAndLockedLooks(); }

}  // namespace
}  // namespace escape::testing
