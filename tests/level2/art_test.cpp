// Level 2's art against its code: every instance name and label that its rows, its puzzles and
// its door address is in the art, on the frames where the code expects it.
// Its words and looks against its tables: what each puzzle and locked spot waits for, until when
// a clue spot stays open, the tool's uses, and a finished spot told from one not open yet.
#include "tests/game/art_words.h"

#include "levels/level2/level2.h"
#include "levels/level2/level2_puzzles.h"
#include "levels/level2/level2_rows.h"

namespace escape::testing {
namespace {

using namespace kinds;

class Level2ArtTest : public LevelWordsTest {
 protected:
  Level2ArtTest() : LevelWordsTest(2, Level2::kTables(), level2::kRows) {}
};

TEST_F(Level2ArtTest, EveryZoomableHotspotHoldsItsRoomViewAndTheStepClipThatItsRowAddresses) {
  for (int j = 1; j <= 4; ++j) zoneHotspots(j, level2::roomRows(j).zones);
}

TEST_F(Level2ArtTest, ThePuzzleLabelsHoldTheControlsOfTheirPuzzles) {
  const PuzzleControls controls[] = {
      {1, 2, "m", 9, 3, "puz"}, {1, 2, "r", 4, 1, "puz"},  // the tile rotation's tiles and rotate buttons
      {1, 4, "c", 3, 11},       {1, 5, "c", 3, 11},        {1, 7, "c", 6, 7},  // wheels: faces + 1 frames
      {2, 1, "c", 4, 5},        {2, 4, "c", 4, 8},         {4, 2, "c", 4, 10}, {4, 3, "c", 3, 7},
      {4, 1, "c", 3, 1},        {2, 13, "c", 12, 2},  // the click orders; lit buttons: dark and lit
  };
  for (const PuzzleControls& c : controls) puzzleControls(c, level2::roomRows(c.room).zones);
}

TEST_F(Level2ArtTest, TheInRoomObjectsAndTheExitDoorHoldTheLabelsAndControlsOfTheirScripts) {
  for (int j = 1; j <= 4; ++j) inRoomObjects(j, level2::roomRows(j).objects);
  const ExitDoor& door = level2::kExitDoor;
  walk_->door(hotspot(door.room, door.hotspot), where(door.room, door.hotspot));
}

TEST_F(Level2ArtTest, TheCloseUpWindowHoldsEachContentOnlyOnItsOwnFrame) { windows(level2::kWindows); }

TEST_F(Level2ArtTest, ThePuzzlesAndTheLockedSpotsSayWhatTheyWaitFor) {
  clueGates(makeLevel2Puzzles());
  locksAndOffers();
  exitDoor();
}

TEST_F(Level2ArtTest, ASpotOpenForItsClueSaysUntilWhen) { openUntil(); }

TEST_F(Level2ArtTest, EachUseOfTheToolCountsItsUsesAndNamesTheOtherPlaces) { toolUses({level2::kItem26}); }

TEST_F(Level2ArtTest, FinishedSpotsAndSpotsNotOpenYetLookDifferent) { finishedAndLockedLooks(); }

}  // namespace
}  // namespace escape::testing
