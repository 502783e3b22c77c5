// The level record: its keys, saving, loading and resetting, and when Continue is offered.
#include <limits>

#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "runtime/store/local_store.h"
#include "tests/game/game_test.h"

namespace escape::testing {
namespace {

// Vectors are compared, so a key that moves fails as surely as one that is missing. Level 1 has 31
// keys. Levels 2 and 3 have 29, since they lack the two keys of a fifth room.
TEST(LevelRecordKeys, HaveTheirFixedOrderAndCountPerLevel) {
  const std::vector<std::string> level1 = {
      "GME_TOPCOUNT", "GME_ID", "CFRAME", "GAME_Arr", "GAME_Total", "ARROW_BTN_ARRAY", "BTN_Array", "Btn_Nav_Array",
      "COMPLETE_ARR1", "COMPLETE_ARR2", "COMPLETE_ARR3", "COMPLETE_ARR4", "COMPLETE_ARR5", "GME_IN_WIN_ARR",
      "GME_IN_WIN_OBJ_ARR", "OBJECTTAKE_ARR", "Folwercount", "HIT_ARR", "HITCOUNT", "HIT_CLIP", "SAMEOBJHITVALArr",
      "MHitArr", "pot_CLICK_ARR", "OBJ_HIT_ARR", "ZOOM_COMPLETE_ARR1", "ZOOM_COMPLETE_ARR2", "ZOOM_COMPLETE_ARR3",
      "ZOOM_COMPLETE_ARR4", "ZOOM_COMPLETE_ARR5", "TIMECNT", "Score"};
  EXPECT_EQ(LevelRecord::keys(Level1::kTables()), level1);
  for (const LevelTables* t : {&Level2::kTables(), &Level3::kTables()}) {
    auto keys = LevelRecord::keys(*t);
    EXPECT_EQ(keys.size(), 29u);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "COMPLETE_ARR5"), 0);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "ZOOM_COMPLETE_ARR5"), 0);
  }
}

TEST(LevelRecordKeys, EachReadsByNameAsItIsWrittenAndNoOtherNameReads) {
  for (const LevelTables* t : {&Level1::kTables(), &Level2::kTables(), &Level3::kTables()}) {
    LevelRecord r = LevelRecord::start(*t);
    // Flipping the cell on the diagonal (cell 1 for room 1, cell 2 for room 2) makes the rooms'
    // rows differ, so a lookup by name that reads another room's row shows up below.
    for (int j = 1; j <= t->roomCount(); ++j) r.COMPLETE_ARR[j][j] = 1 - r.COMPLETE_ARR[j][j];  // each room's row its own
    r.Score = 84;
    for (const auto& [key, value] : r.encode(*t)) EXPECT_EQ(r.encodeKey(*t, key), value) << key;
    const std::string past = std::to_string(t->roomCount() + 1);
    // Near misses of real names: no room number, room 0, a leading zero, one room past the last,
    // another case and a trailing space. For level 1 the room past the last is 6, for the others
    // 5, which is a valid key in level 1.
    const std::vector<std::string> others = {"COMPLETE_ARR", "COMPLETE_ARR0", "COMPLETE_ARR01", "COMPLETE_ARR" + past,
                                             "ZOOM_COMPLETE_ARR" + past, "score", "Score ", "HIT_ID"};
    for (const std::string& other : others) EXPECT_FALSE(r.encodeKey(*t, other).has_value()) << other;
  }
}

TEST(LevelRecordStart, HoldsEachLevelsStartingValues) {
  const LevelRecord r = LevelRecord::start(Level1::kTables());
  const auto encoded = r.encode(Level1::kTables());
  // Finds a value by its key in the encoded pairs. A key that is not there gives a default Value,
  // which fails the comparison instead of ending the test early.
  auto value = [&](const std::string& key) {
    for (const auto& [k, v] : encoded) {
      if (k == key) return v;
    }
    return Value();
  };
  EXPECT_EQ(value("CFRAME"), 1);
  EXPECT_EQ(value("GAME_Total"), 41);
  // The empty text at index 0 and the step flags 1 to 62, so a flag's number is its index.
  EXPECT_EQ(value("HIT_ARR").size(), 63u);
  EXPECT_EQ(value("HIT_ARR")[0], "");
  EXPECT_EQ(value("BTN_Array")[1], Value::parse("[0, 1, 0, 0]"));
  EXPECT_EQ(value("Btn_Nav_Array")[5], Value::parse(R"(["a4", 0, 0, 0])"));
  EXPECT_EQ(value("COMPLETE_ARR2")[7], 1);  // room 2 m7 and room 3 m1 start locked
  EXPECT_EQ(value("COMPLETE_ARR3")[1], 1);
  EXPECT_EQ(value("COMPLETE_ARR3").size(), 11u);
  EXPECT_EQ(value("GME_IN_WIN_ARR"), Value::parse(R"(["", 5, 6, 11, 14, 15, 36, 40])"));
  EXPECT_EQ(value("GME_IN_WIN_OBJ_ARR")[3], Value::parse("[[0, 0], [12, 17]]"));
  EXPECT_EQ(value("OBJECTTAKE_ARR")[41], Value::parse(R"(["", 0])"));
  EXPECT_EQ(value("ZOOM_COMPLETE_ARR2")[7], Value::parse("[0, 0]"));  // m7's row names two flags
  EXPECT_EQ(value("SAMEOBJHITVALArr"), Value::parse(R"([""])"));
  EXPECT_EQ(value("TIMECNT"), 480);
  // Level 3 has shapes that the level 1 values above do not: two take flags for one item, a text
  // entry in a window's row and a filled SAMEOBJHITVALArr.
  const auto level3 = LevelRecord::start(Level3::kTables()).encode(Level3::kTables());
  for (const auto& [k, v] : level3) {
    if (k == "OBJECTTAKE_ARR") {
      EXPECT_EQ(v[16], Value::parse(R"(["", 0, 0])"));
    } else if (k == "GME_IN_WIN_OBJ_ARR") {
      EXPECT_EQ(v[3], Value::parse(R"([[2], ["16_2"]])"));
    } else if (k == "SAMEOBJHITVALArr") {
      EXPECT_EQ(v, Value::parse(R"(["", 49, 50])"));
    }
  }
}

class RecordTest : public GameTest {
 protected:
  // Fetched through session() at each call, so that no test keeps a reference to a store across
  // start() or a restart.
  rt::LocalStore& store() { return session().stores().store("path1"); }
  // Changes that reach every kind of key a play can change.
  void playSome() {
    LevelEngine& l = *level();
    l.HIT_ARR[5] = 1;
    // The last step flag of level 1, so a list cut short by one entry is noticed.
    l.HIT_ARR[62] = 1;
    l.OBJECTTAKE_ARR[28][1] = 1;
    l.OBJECTTAKE_ARR[11][1] = 1;
    l.GAME_Arr = {28, 11};
    l.COMPLETE_ARR[1][2] = 1;
    // Room 2 m7 starts locked with a 1 here, so this change goes the other way from the flags
    // above, from 1 to 0.
    l.COMPLETE_ARR[2][7] = 0;
    l.CFRAME = 3;
    l.GME_TOPCOUNT = 2;
    l.GME_ID = 4;
    // The countdown and the score differ from their starting values of 480 and 0. The reset test
    // expects exactly these two numbers to stay.
    l.TIMECNT = 37;
    l.Score = 700;
  }
};

TEST_F(RecordTest, ASaveAndALoadAfterARestartGiveBackEveryKeyWithItsType) {
  toRoom();
  playSome();
  level()->SAVE_FUN();
  const auto saved = level()->encode(Level1::kTables());
  EXPECT_EQ(store().keys(), LevelRecord::keys(Level1::kTables()));
  EXPECT_EQ(store().get("HIT_ARR")[0], "");
  EXPECT_TRUE(store().get("TIMECNT").is_number_integer());
  EXPECT_EQ(store().get("Btn_Nav_Array")[2][1], "a3");
  play("restart");
  toStartPage();
  // Frame 1 of loadbtn means that Continue is offered, frame 2 that it is not; the tests below
  // rely on this. Continue is not tapped here, so the comparison that follows shows that the start
  // page itself has already loaded the record.
  play({expectFrame(levelPath() + "/loadbtn", 1), expectHand(levelPath() + "/loadbtn", 1)});
  const auto loaded = level()->encode(Level1::kTables());
  for (size_t i = 0; i < saved.size(); ++i) {
    if (saved[i].first == "ARROW_BTN_ARRAY") continue;  // names display objects; rebuilt at every room entry
    // The dumped text is compared because it also shows the type: a 1 that came back as "1" or 1.0
    // would differ.
    EXPECT_EQ(loaded[i].second.dump(), saved[i].second.dump()) << saved[i].first;
  }
}

TEST_F(RecordTest, ResetReturnsToTheStartingValuesButLeavesCountdownAndScore) {
  toRoom();
  playSome();
  level()->RESET_FUN();
  const LevelRecord start = LevelRecord::start(Level1::kTables());
  const auto after = level()->encode(Level1::kTables());
  const auto expected = start.encode(Level1::kTables());
  // Both lists are walked with one index, which works because encode gives a level's keys in a
  // fixed order.
  for (size_t i = 0; i < after.size(); ++i) {
    const std::string& key = after[i].first;
    if (key == "TIMECNT") {
      EXPECT_EQ(after[i].second, 37);
    } else if (key == "Score") {
      EXPECT_EQ(after[i].second, 700);
    } else if (key != "ARROW_BTN_ARRAY") {
      EXPECT_EQ(after[i].second, expected[i].second) << key;
    }
  }
}

TEST_F(RecordTest, NewGameFinalPageNextLevelAndPlayAgainEmptyTheStore) {
  // Each way calls level() when it runs, not when this table is built, because the start() in the
  // loop comes in between.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"new game", [&] { play(tap(levelPath() + "/play_btn")); }},
      {"final page", [&] { level()->REMOVE_LIST(), level()->FINAL_PAGE_FUN(); }},
      {"next level", [&] { level()->REMOVE_LIST(), level()->FINAL_PAGE_FUN(), level()->NextLevelFun(); }},
      {"play again", [&] { level()->REMOVE_LIST(), level()->FINAL_PAGE_FUN(), level()->AGAINBTN_FUN(); }},
  };
  for (const auto& [what, act] : ways) {
    start();
    toRoom();
    level()->SAVE_FUN();
    // Without a filled store beforehand, the check for an empty one at the end would prove
    // nothing.
    ASSERT_GT(store().size(), 0u);
    // The new game button stands on the start page, so this way needs a restart first; the other
    // three act straight from the room.
    if (std::string(what) == "new game") play("restart"), toStartPage();
    act();
    EXPECT_EQ(store().size(), 0u) << what;
  }
}

TEST_F(RecordTest, ASaveWhileTheFinalPageShowsWritesNothing) {
  toRoom();
  level()->REMOVE_LIST();
  level()->FINAL_PAGE_FUN();
  // Going to the background and the exit dialog each save during play. The 800 ms outlast the 700
  // ms that the dialog can take to open after the key. The final page has emptied the store, so
  // any write would leave keys behind.
  play({"app deactivate", "app activate", "key back", "wait 800", "tap ext_level/exNo"});
  EXPECT_EQ(store().size(), 0u);
  play("restart");
  toStartPage();
  play(expectFrame(levelPath() + "/loadbtn", 2));
}

TEST_F(RecordTest, NoSaveWritesTheStoreBeforeTheStartPageHasLoadedIt) {
  toRoom();
  playSome();
  level()->SAVE_FUN();
  // HIT_ARR serves as the witness because playSome set flags 5 and 62: a fresh record written over
  // the saved one would have them at 0.
  const std::string before = store().get("HIT_ARR").dump();
  play({
      "restart",
      "until / label a2",
      "tap play_btn",
      "tap next_btns",
      "tap L1",
      "frames 1",
      "expect flag Obj1 \"Level1\"",
      "app deactivate",
      "app activate",
  });
  EXPECT_EQ(store().get("HIT_ARR").dump(), before);  // the gap before the start page wrote nothing
  play({"frames 1", expectFrame(levelPath() + "/loadbtn", 1)});
}

// Once the start page has looked at the store, a pause may save even though no game was begun.
// What it saves is the starting record, so Continue leads to room 1 with a score of 0.
TEST_F(RecordTest, AStartPagePausedWithAnEmptyStoreSavesAFreshRecordThatContinuesIntoRoomOne) {
  toStartPage();
  play({"app deactivate", "app activate"});
  EXPECT_GT(store().size(), 0u);
  play("restart");
  toStartPage();
  play({
      expectFrame(levelPath() + "/loadbtn", 1),
      tap(levelPath() + "/loadbtn"),
      "expect level CFRAME 1",
      "expect level Score 0",
  });
}

TEST_F(RecordTest, ARecordOfAnotherShapeIsNotLoadedAndIsKeptUntilANewGame) {
  struct Bad {
    const char* key;
    Value value;
  };
  // Each value breaks one rule: a room or item that does not exist, an item held twice, a list of
  // the wrong length, a changed constant table, a negative or fractional number. 4294967297 is
  // 2^32 + 1 and would become 1 if cut to 32 bits; 18446744073709551615 is 2^64 - 1 and would
  // become -1.
  const Bad cases[] = {
      {"CFRAME", 9},
      {"CFRAME", "a3"},
      {"GME_TOPCOUNT", 12},
      {"GAME_Arr", Value::parse("[3, 99]")},
      {"GAME_Arr", Value::parse("[3, 3]")},
      {"GAME_Arr", Value::parse("[4294967297]")},  // not item 1
      {"Folwercount", Value::parse("18446744073709551615")},  // not -1
      {"HIT_ARR", Value::parse(R"(["", 0, 1])")},
      {"OBJECTTAKE_ARR", Value::parse(R"(["", ["", 2]])")},
      {"COMPLETE_ARR3", Value::parse("[0, 0]")},
      {"BTN_Array", Value::parse(R"(["", [1, 1, 1, 1]])")},
      {"TIMECNT", -5},
      {"Score", 2.5},
      {"Score", 2147483640},  // two seconds of play would carry it past the largest 32-bit number
      {"Score", LevelRecord::kScoreLimit + 1},
  };
  for (const Bad& c : cases) {
    start();
    toRoom();
    // A valid record is saved first and then one key is replaced, so the refusal can come from
    // that key alone. The flush must come before start(), which begins a new run from what is
    // stored.
    level()->SAVE_FUN();
    store().set(c.key, c.value);
    store().flush();
    start();  // the app was killed: nothing saved over the stored record
    // The level reports the record it cannot read as a fault, once; a pause on the start page
    // does not overwrite it.
    toStartPage(1, false);
    play({"app deactivate", "app activate"}, false);
    play(expectFrame(levelPath() + "/loadbtn", 2));
    EXPECT_EQ(store().get(c.key).dump(), c.value.dump()) << c.key;
    const std::vector<rt::Fault> faults = faults_.take();
    ASSERT_EQ(faults.size(), 1u) << c.key;
    EXPECT_EQ(faults[0].kind, rt::Fault::Kind::SavedGame) << c.key;
    EXPECT_NE(faults[0].what.find("saved game of level 1"), std::string::npos) << faults[0].what;
    // The unreadable record does not block the level: a new game still begins in room 1.
    play({tap(levelPath() + "/play_btn"), "expect level CFRAME 1"});
  }
}

// A list of n copies of one element, after the empty text where the key's lists start with it.
Value repeated(const Value& element, size_t n, bool oneBased) {
  // With oneBased the result has n + 1 entries: repeated(0, 3, true) gives ["", 0, 0, 0], and with
  // false it gives [0, 0, 0].
  Value list = oneBased ? Value::array({""}) : Value::array();
  for (size_t i = 0; i < n; ++i) list.push_back(element);
  return list;
}

TEST_F(RecordTest, AValueLongerThanItsKeyCanHoldIsRefusedInOneShortLineBeforeItIsDecoded) {
  struct Long {
    const char* key;
    Value value;
  };
  // The sizes run from one entry too many to 100000. Level 1 has 41 items, so the written-out
  // GAME_Arr with 42 ids is the shortest panel list that is too long.
  const Long cases[] = {
      {"MHitArr", repeated("", 100000, true)},                    // kept as stored, used by nothing
      {"MHitArr", Value::parse(R"(["",""])")},                    // just past the empty text alone
      {"pot_CLICK_ARR", repeated(0, 50000, false)},
      {"GAME_Arr", repeated(1, 100000, false)},                   // the panel's ids
      {"GAME_Arr", Value::parse("[41,40,39,38,37,36,35,34,33,32,31,30,29,28,27,26,25,24,23,22,21,20,19,18,17,16,15,14,"
                                "13,12,11,10,9,8,7,6,5,4,3,2,1,1]")},  // every item and one more
      {"HIT_ARR", repeated(1, 100000, true)},                     // flags
      {"COMPLETE_ARR2", repeated(0, 20000, true)},
      {"OBJECTTAKE_ARR", repeated(Value::parse(R"(["", 0])"), 20000, true)},  // rows of take flags
      {"BTN_Array", repeated(Value::parse("[0, 1, 0, 0]"), 20000, true)},     // a constant table
      {"Score", Value::parse("123456789012345678901234567890")},  // a number of 30 digits
      {"TIMECNT", std::string(5000, '4')},
  };
  for (const Long& c : cases) {
    SCOPED_TRACE(c.key + (" of " + std::to_string(c.value.dump().size()) + " bytes"));
    start();
    toRoom();
    level()->SAVE_FUN();
    store().set(c.key, c.value);
    store().flush();
    start();
    toStartPage(1, false);
    play({"app deactivate", "app activate"}, false);
    play(expectFrame(levelPath() + "/loadbtn", 2));
    EXPECT_EQ(store().get(c.key).dump(), c.value.dump()) << "the stored record is kept until a new game";
    const std::vector<rt::Fault> faults = faults_.take();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].kind, rt::Fault::Kind::SavedGame);
    // The message has to name the key and the size limit, which tells this refusal from one made
    // after decoding. The length check below keeps a huge stored value from being copied into the
    // message.
    EXPECT_NE(faults[0].what.find("key " + std::string(c.key) + ": expected a saved value of at most"), std::string::npos)
        << faults[0].what;
    EXPECT_LT(faults[0].what.size(), 300u) << faults[0].what;
    play({tap(levelPath() + "/play_btn"), "expect level CFRAME 1"});
  }
}

TEST_F(RecordTest, AValueAtTheLongestItsKeyCanHoldIsTakenAndContinued) {
  toRoom();
  LevelEngine& l = *level();
  l.GAME_Arr.clear();
  for (int id = 41; id >= 1; --id) l.GAME_Arr.push_back(id);  // every item in the panel
  // -2147483648 takes 11 characters, the longest text a 32-bit number can have. With the 41 ids
  // above, one fewer than the refused list, this tests the limit from its allowed side.
  l.Folwercount = std::numeric_limits<int32_t>::min();
  l.SAVE_FUN();
  start();
  toStartPage();
  play({expectFrame(levelPath() + "/loadbtn", 1), tap(levelPath() + "/loadbtn")});
  EXPECT_EQ(level()->GAME_Arr.size(), 41u);
  EXPECT_EQ(level()->Folwercount, std::numeric_limits<int32_t>::min());
}

TEST_F(RecordTest, KeysTheRecordDoesNotHoldAreKeptWithItAndDoNotStopContinue) {
  toRoom();
  level()->SAVE_FUN();
  for (int i = 0; i < 200; ++i) store().set("from a later version " + std::to_string(i), repeated(i, 20, false));
  store().flush();
  start();
  toStartPage();
  // The pause after Continue makes the level save again, so the counts below show that a save
  // writes its own keys and leaves the 200 others in place.
  play({expectFrame(levelPath() + "/loadbtn", 1), tap(levelPath() + "/loadbtn"), "app deactivate", "app activate"});
  EXPECT_EQ(store().keys().size(), LevelRecord::keys(Level1::kTables()).size() + 200);
  EXPECT_EQ(store().get("from a later version 199"), repeated(199, 20, false));
}

TEST_F(RecordTest, AStoredScoreUpToItsLimitIsContinuedAndStopsAtTheLimit) {
  const int limit = LevelRecord::kScoreLimit;
  // Score grows by 7 for each second of play. From limit - 3 the first second would pass the limit
  // by 4 and must stop at it; from the limit itself the score must not move. One more than the
  // limit is refused at loading, as tested above.
  for (const int stored : {limit - 3, limit}) {
    start();
    toRoom();
    level()->Score = stored;
    level()->SAVE_FUN();
    start();
    toStartPage();
    play({expectFrame(levelPath() + "/loadbtn", 1), tap(levelPath() + "/loadbtn"), expectLevel("Score", stored)});
    play({"wait 1000", expectLevel("Score", limit), "wait 2000", expectLevel("Score", limit),
          expectText(levelPath() + "/Scoretxt", std::to_string(limit))});
  }
}

TEST_F(RecordTest, ASecondOfPlayNeverCarriesTheScorePastTheLargest32BitNumber) {
  toRoom();
  // Set directly on the level, since a stored score this high would not load. Adding 7 to
  // 2147483644 gives 2147483651, which is more than 2147483647 and does not fit an int.
  level()->Score = std::numeric_limits<int32_t>::max() - 3;
  play({"wait 1000"});
  EXPECT_EQ(level()->Score, LevelRecord::kScoreLimit);
}

TEST_F(RecordTest, ContinueIsOfferedForASavedRecordUnlessTheLevelWasFinishedInThisRun) {
  const std::string homeButton = levelPath() + "/HOME_BTN", homeYes = levelPath() + "/HomeMc/hmeYesBtn";
  toRoom();
  play({tap(homeButton), tap(homeYes), "tap L1", "frames 2", expectFrame(levelPath() + "/loadbtn", 1)});
  play(tap(levelPath() + "/loadbtn"));
  // Copied now because the final page empties the store. Writing it back below leaves the finished
  // flag as the one reason for Continue to be missing.
  const auto record = level()->encode(Level1::kTables());
  level()->REMOVE_LIST();
  level()->FINAL_PAGE_FUN();
  play({tap(homeButton), tap(homeYes), "expect flag GAME_LEVEL1_END 1"});
  for (const auto& [key, value] : record) store().set(key, value);
  store().flush();
  play({"tap L1", "frames 2", expectFrame(levelPath() + "/loadbtn", 2)});
  // The finished flag is not saved: after a restart the record is offered.
  play("restart");
  toStartPage();
  play(expectFrame(levelPath() + "/loadbtn", 1));
}

TEST_F(RecordTest, PlayAgainStartsOverInTheSameLevelObject) {
  toRoom();
  LevelEngine* before = level();
  level()->bg_mut = true;
  level()->REMOVE_LIST();
  level()->FINAL_PAGE_FUN();
  play({
      tap(levelPath() + "/again_btn"),
      expectLabel(levelPath(), "StartPage"),
      expectFrame(levelPath() + "/loadbtn", 2),
  });
  EXPECT_EQ(level(), before);
  EXPECT_TRUE(level()->bg_mut);  // the switches live as long as the level object
  // Play again emptied the store, so the record offered after this restart is the fresh one that
  // the pause on the start page wrote.
  play({"app deactivate", "app activate", "restart"});
  toStartPage();
  play({
      expectFrame(levelPath() + "/loadbtn", 1),
      tap(levelPath() + "/loadbtn"),
      "expect level CFRAME 1",
      "expect level HIT_ARR[1] 0",
  });
}

}  // namespace
}  // namespace escape::testing
