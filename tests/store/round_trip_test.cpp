// What a flush puts in the file comes back after closing and reopening it: every value with
// its exact type, every key in the order it was first written, and nothing that was not flushed.
#include <cmath>
#include <limits>

#include "tests/store/store_test.h"

namespace store_test {
namespace {

// Holds look-alikes that a loose save would merge, such as 0 and "0", or 2 and 2.0.
// 9007199254740993 is 2^53 + 1, which a double cannot hold: passing through one would turn it into
// 9007199254740992. The keys are not in alphabetical order, so sorting them would show.
Record valueTable() {
  return {
      {"empty text", ""},
      {"zero", 0},
      {"zero as text", "0"},
      {"room label", "a2"},
      {"fraction", 2.5},
      {"whole", 2},
      {"whole-valued fraction", 2.0},
      {"negative", -7},
      {"beyond double precision", 9007199254740993LL},
      {"tiny", 1e-300},
      {"third", 1.0 / 3.0},
      {"null", nullptr},
      {"true", true},
      {"false", false},
      {"empty list", list()},
      {"only the empty text", list({""})},
      {"flag table", list({"", 0, 1, 0})},
      {"arrow targets", table({list({0, "a2", 0, 0}), list({"a1", "a3", 0, 0})})},
      {"take rows", table({list({"", 0}), list({"", 1, 0})})},
      {"object", rt::Value::object({{"room", "a2"}, {"flags", list({"", 1})}})},
      {"non-ASCII text", "Tür – 鍵"},
      {"text that looks like SQL", "it's \"x\"'); DROP TABLE store_entries; --"},
  };
}

TEST_F(StoreTest, ValuesComeBackWithTheirExactTypeInWriteOrder) {
  const Record values = valueTable();
  {
    // The inner scope closes the database, so the values read below come from the file and not
    // from this object's memory.
    rt::StoreDatabase db(dbFile());
    fill(db.store("path1"), values);
    ASSERT_TRUE(db.store("path1").flush());
  }
  rt::StoreDatabase db(dbFile());
  const rt::LocalStore& store = db.store("path1");
  for (const auto& [key, value] : values) {
    SCOPED_TRACE(key);
    // The dumped text tells 2 from 2.0, which compare equal as numbers.
    EXPECT_EQ(store.get(key).dump(), value.dump());
  }
  EXPECT_EQ(dumped(store), dumped(values));
  EXPECT_TRUE(log_.empty()) << log_.front();
}

TEST_F(StoreTest, LevelRecordComesBackWholeInTheGamesKeyOrder) {
  {
    rt::StoreDatabase db(dbFile());
    fill(db.store("path1"), levelOneRecord());
    ASSERT_TRUE(db.store("path1").flush());
  }
  rt::StoreDatabase db(dbFile());
  EXPECT_EQ(db.store("path1").keys().size(), 31u);
  EXPECT_EQ(dumped(db.store("path1")), dumped(levelOneRecord()));
}

TEST_F(StoreTest, ARewrittenKeyKeepsItsFirstPlace) {
  {
    rt::StoreDatabase db(dbFile());
    rt::LocalStore& store = db.store("path1");
    fill(store, {{"CFRAME", 1}, {"HIT_ARR", zeros(3)}, {"Score", 0}});
    ASSERT_TRUE(store.flush());
    // Score is written before CFRAME this time, yet CFRAME must stay first. The new key TIMECNT
    // goes to the end, and HIT_ARR, not written again, must survive the second flush.
    fill(store, {{"Score", 70}, {"CFRAME", 3}, {"TIMECNT", 470}});
    ASSERT_TRUE(store.flush());
  }
  rt::StoreDatabase db(dbFile());
  EXPECT_EQ(dumped(db.store("path1")), dumped({{"CFRAME", 3}, {"HIT_ARR", zeros(3)}, {"Score", 70}, {"TIMECNT", 470}}));
}

TEST_F(StoreTest, WritesAfterTheLastFlushAreNotInTheFile) {
  {
    rt::StoreDatabase db(dbFile());
    rt::LocalStore& store = db.store("path1");
    fill(store, {{"CFRAME", 1}, {"Score", 0}});
    ASSERT_TRUE(store.flush());
    // Closing the database must not save these: only a flush does. Until then they can be read
    // from memory, as the next line shows.
    fill(store, {{"CFRAME", 4}, {"TIMECNT", 300}});
    EXPECT_EQ(store.get("CFRAME"), 4);
  }
  rt::StoreDatabase db(dbFile());
  EXPECT_EQ(dumped(db.store("path1")), dumped({{"CFRAME", 1}, {"Score", 0}}));
}

TEST_F(StoreTest, SizeIsAboveZeroExactlyWhenTheStoreHoldsSomething) {
  rt::StoreDatabase db(dbFile());
  rt::LocalStore& store = db.store("path1");
  EXPECT_EQ(store.size(), 0u);
  // Null, zero, an empty list and an empty text under an empty key could each be mistaken for
  // nothing, but every one of them must count as content.
  for (const auto& [key, value] : Record{{"null", nullptr}, {"", ""}, {"zero", 0}, {"empty list", list()}}) {
    SCOPED_TRACE(key);
    store.set(key, value);
    EXPECT_GT(store.size(), 0u);
    store.clear();
    EXPECT_EQ(store.size(), 0u);
  }
}

TEST_F(StoreTest, ClearEmptiesTheStoreAtOnceInMemoryAndInTheFile) {
  rt::StoreDatabase db(dbFile());
  rt::LocalStore& store = db.store("path1");
  fill(store, levelOneRecord());
  ASSERT_TRUE(store.flush());

  store.clear();
  EXPECT_EQ(store.size(), 0u);
  EXPECT_FALSE(store.has("CFRAME"));
  // A missing key reads as null, just as a stored null does, so `has` is checked as well.
  EXPECT_TRUE(store.get("CFRAME").is_null());
  {
    rt::StoreDatabase meanwhile(dbFile());  // what a restart right now would find: no flush needed
    EXPECT_EQ(meanwhile.store("path1").size(), 0u);
  }

  // Keys written after a clear take the order of the new writes.
  fill(store, {{"Score", 5}, {"CFRAME", 2}});
  ASSERT_TRUE(store.flush());
  rt::StoreDatabase reopened(dbFile());
  // The level record had CFRAME before Score; the clear must forget those places, or the old order
  // would come back.
  EXPECT_EQ(reopened.store("path1").keys(), (std::vector<std::string>{"Score", "CFRAME"}));
}

TEST_F(StoreTest, StoresInOneFileStayIndependent) {
  {
    rt::StoreDatabase db(dbFile());
    fill(db.store("path1"), levelOneRecord());
    fill(db.store("path2"), {{"CFRAME", 3}});
    // "path1" is the beginning of "path10", so a store looked up by prefix would pick up the other
    // one's keys.
    fill(db.store("path10"), {{"CFRAME", 4}});
    for (const char* name : {"path1", "path2", "path10"}) ASSERT_TRUE(db.store(name).flush()) << name;

    // The clear reaches the file without a flush, while the change to path1 does not. Flushing
    // path10 must save path10 alone and not carry the waiting change of path1 along.
    db.store("path2").clear();
    db.store("path1").set("CFRAME", 5);  // not flushed
    fill(db.store("path10"), {{"Score", 9}});
    ASSERT_TRUE(db.store("path10").flush());
  }
  rt::StoreDatabase db(dbFile());
  EXPECT_EQ(dumped(db.store("path1")), dumped(levelOneRecord()));
  EXPECT_EQ(db.store("path2").size(), 0u);
  EXPECT_EQ(dumped(db.store("path10")), dumped({{"CFRAME", 4}, {"Score", 9}}));
}

// Names that would change a query built by pasting them into SQL, or match each other as
// patterns, are plain data.
TEST_F(StoreTest, StoreNamesAndKeysAreDataNotSql) {
  // As patterns in SQL, "_" stands for any one character and "%" for any run of them, so "path_"
  // and "path%" would both match "path1". Every store keeps its own name as its value, which shows
  // at once whose row was read.
  const std::vector<std::string> names = {"path1", "path_", "path%", "x'); DROP TABLE store_entries; --", "\"quoted\""};
  const std::string key = "k'); DELETE FROM store_entries; --";
  {
    rt::StoreDatabase db(dbFile());
    for (const std::string& name : names) {
      db.store(name).set(key, name);
      ASSERT_TRUE(db.store(name).flush()) << name;
    }
  }
  rt::StoreDatabase db(dbFile());
  for (const std::string& name : names) EXPECT_EQ(dumped(db.store(name)), dumped({{key, name}})) << name;
}

// Values with no exact saved form are saved as near as they can be and reported by key.
TEST_F(StoreTest, AValueWithNoExactSavedFormIsReportedByKey) {
  struct Case {
    std::string key;
    rt::Value value;
    std::string savedAs;
    std::string reported;
  };
  const double infinity = std::numeric_limits<double>::infinity();
  // The byte ff never occurs in UTF-8 and is saved as the replacement character, bytes ef bf bd.
  // The literals are split before the "2" because it would otherwise be read as one more hex digit
  // of the escape.
  const std::vector<Case> cases = {
      {"not a number", std::nan(""), "null", "not finite"},
      {"infinity in a list", list({"", 1, infinity}), R"(["",1,null])", "not finite"},
      {"text that is not UTF-8", "a\xff" "2", "\"a\xef\xbf\xbd" "2\"", "not valid UTF-8"},
  };
  {
    rt::StoreDatabase db(dbFile());
    rt::LocalStore& store = db.store("path1");
    for (const Case& c : cases) store.set(c.key, c.value);
    // One flush saves all the cases and still succeeds: an inexact value is reported, not refused.
    ASSERT_TRUE(store.flush());
  }
  rt::StoreDatabase db(dbFile());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(linesWith(log_, {"path1", c.key, c.reported}), 1u);
    EXPECT_EQ(db.store("path1").get(c.key).dump(), c.savedAs);
  }
  // One line per value in total, so neither the flush nor the reopening has logged anything else.
  EXPECT_EQ(log_.size(), cases.size());
}

TEST_F(StoreTest, ARefusedFlushReportsAndKeepsThePreviousRecord) {
  rt::StoreDatabase db(dbFile());
  rt::LocalStore& store = db.store("path1");
  fill(store, stampedRecord(1));
  ASSERT_TRUE(store.flush());
  // The database refuses the sixth row, when the old rows are already deleted in the transaction.
  runSql(dbFile(), "CREATE TRIGGER refuse_sixth BEFORE INSERT ON store_entries WHEN NEW.position = 5 "
                   "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;");

  // The generation is part of every value, so even a single row left over from this attempt would
  // show in the comparison with record 1.
  fill(store, stampedRecord(2));
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(linesWith(log_, {"path1", dbFile().string(), "refused by the test"}), 1u);
  EXPECT_EQ(log_.size(), 1u);

  {
    // Opened afresh to read the file itself, since `store` still holds the refused record in
    // memory. Finding record 1 whole shows that the deletion of its rows was undone along with the
    // failed insert.
    rt::StoreDatabase reopened(dbFile());
    EXPECT_EQ(dumped(reopened.store("path1")), dumped(stampedRecord(1)));
  }
  // Once the database accepts rows again, the next flush goes through.
  runSql(dbFile(), "DROP TRIGGER refuse_sixth");
  // Nothing is set again before this call: the refused values are still held in memory, and the
  // flush has to write them all.
  EXPECT_TRUE(store.flush());
  rt::StoreDatabase reopened(dbFile());
  EXPECT_EQ(dumped(reopened.store("path1")), dumped(stampedRecord(2)));
}

}  // namespace
}  // namespace store_test
