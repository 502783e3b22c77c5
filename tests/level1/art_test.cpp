// Level 1's art against its code: every instance name and label that the rows and the scripts
// address is in the art, on the frames where the scripts expect it.
// Its words and looks against its tables: what each puzzle and locked spot waits for, until when
// a clue spot stays open, the tool's uses, and a finished spot told from one not open yet.
#include "tests/game/art_words.h"

#include "levels/level1/level1.h"
#include "levels/level1/level1_puzzles.h"
#include "levels/level1/level1_rows.h"

namespace escape::testing {
namespace {

using namespace kinds;

class Level1ArtTest : public LevelWordsTest {
 protected:
  Level1ArtTest() : LevelWordsTest(1, Level1::kTables(), level1::kRows) {}
};

TEST_F(Level1ArtTest, EveryHotspotHoldsTheRoomViewAndTheStepClipThatItsRowAddresses) {
  for (int j = 1; j <= 5; ++j) zoneHotspots(j, level1::roomRows(j));
}

TEST_F(Level1ArtTest, TheInRoomObjectsHoldTheLabelsAndTheHitZoneThatTheirScriptsAddress) {
  ArtWalk& w = *walk_;
  const HotspotRow& hook = level1::kRoom2.objects.at(0);  // room 2's hook, its in-room object
  const std::string hw = where(2, hook.hotspot);
  const rt::Symbol* m9 = hotspot(2, hook.hotspot);
  w.labels(m9, 3, hw);
  w.child(m9, "hitMc", w.frame(m9, "a1", hw), hw + " a1");
  w.playsThrough(m9, w.frame(m9, "a2", hw), w.frame(m9, "a3", hw) - 1, hw + " a2");

  const ExitDoor& door = level1::kExitDoor;
  w.door(hotspot(door.room, door.hotspot), where(door.room, door.hotspot));
  // The hand-over: the ad clip's "a2" and its inner clip's "a2".
  const rt::Symbol* root = w.symbol(art_.root, "root");
  const rt::Symbol* ad = w.child(root, "nMc", w.frame(root, "a5", "root"), "root");
  w.child(ad, "ins", w.frame(ad, "a2", "nMc"), "nMc");
}

TEST_F(Level1ArtTest, TheCloseUpWindowHoldsEachContentClipOnItsOwnFrameAsItsRowAddressesIt) {
  windows(level1::windowRows());
}

TEST_F(Level1ArtTest, ThePuzzlesAndTheLockedSpotsSayWhatTheyWaitFor) {
  clueGates(makeLevel1Puzzles());
  locksAndOffers();
  exitDoor();
}

TEST_F(Level1ArtTest, ASpotOpenForItsClueSaysUntilWhen) { openUntil(); }

TEST_F(Level1ArtTest, EachUseOfTheToolCountsItsUsesAndNamesTheOtherPlaces) { toolUses({level1::kItem13}); }

TEST_F(Level1ArtTest, FinishedSpotsAndSpotsNotOpenYetLookDifferent) { finishedAndLockedLooks(); }

}  // namespace
}  // namespace escape::testing
