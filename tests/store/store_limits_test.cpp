// How much a store holds: a value or a store past the limits is neither written nor read back,
// each said in one short line, and what lies within them is kept.
#include <memory>

#include "runtime/store/store_limits.h"
#include "tests/store/store_test.h"

namespace store_test {
namespace {

using rt::store::kMaxStoreBytes;
using rt::store::kMaxStoreKeys;
using rt::store::kMaxValueBytes;

// A saved text of exactly that many bytes: a JSON text of letters.
std::string textOfBytes(size_t bytes) { return '"' + std::string(bytes - 2, 'a') + '"'; }

// [0,0,...,0] with n zeros.
std::string zerosList(size_t n) {
  std::string text = "[0";
  text.reserve(2 * n + 1);
  for (size_t i = 1; i < n; ++i) text += ",0";
  return text + "]";
}

size_t longestLine(const std::vector<std::string>& log) {
  size_t longest = 0;
  for (const std::string& line : log) longest = std::max(longest, line.size());
  return longest;
}

class StoreLimitsTest : public StoreTest {
 protected:
  void flush(const Record& record) {
    rt::StoreDatabase db(dbFile());
    fill(db.store("path1"), record);
    ASSERT_TRUE(db.store("path1").flush());
  }
  // Adds rows after the record's, as another program might: `count` keys "extra<i>" holding
  // `text`.
  void addRows(size_t count, const std::string& text) {
    runSql(dbFile(), "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < " + std::to_string(count) +
                         ") INSERT INTO store_entries SELECT 'path1', 1000 + i, 'extra' || i, '" + text + "' FROM n");
  }
};

TEST_F(StoreLimitsTest, AStoredTextLongerThanAValueMayBeIsSkippedInOneLineAndTheOtherKeysAreRead) {
  struct Case {
    const char* name;
    std::string stored;
    bool read;
  };
  const Case cases[] = {
      {"at the limit", textOfBytes(kMaxValueBytes), true},
      {"one byte past it", textOfBytes(kMaxValueBytes + 1), false},
      {"a list of ten million elements", zerosList(10'000'000), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    flush({{"CFRAME", 3}, {"MHitArr", list({""})}, {"Score", 7}});
    setStoredText(dbFile(), "path1", "MHitArr", c.stored);
    debug_.clear();
    rt::StoreDatabase db(dbFile());
    rt::LocalStore& store = db.store("path1");
    EXPECT_EQ(store.has("MHitArr"), c.read);
    EXPECT_EQ(store.get("CFRAME"), 3);
    EXPECT_EQ(store.get("Score"), 7);
    EXPECT_EQ(linesWith(log_, {"path1", "\"MHitArr\"", "longer than a saved value may be", "skipped"}), c.read ? 0u : 1u);
    EXPECT_EQ(log_.size(), c.read ? 0u : 1u);
    EXPECT_LT(longestLine(log_), 300u);
  }
}

TEST_F(StoreLimitsTest, RowsPastAStoresLimitsAreNotReadAndTheNextSaveGoesWithoutThem) {
  struct Case {
    const char* name;
    size_t rows;         // added after the record's three
    std::string text;    // each one's saved text
    size_t keysRead;     // of the record's and the added ones
    const char* passed;  // the limit the line names
  };
  const Case cases[] = {
      {"more keys than a store holds", kMaxStoreKeys + 50, "0", kMaxStoreKeys, "4096 keys"},
      {"more bytes than a store holds", 5, textOfBytes(kMaxValueBytes - 100), 3 + 4, "4 MiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    flush({{"CFRAME", 3}, {"GME_ID", 0}, {"Score", 7}});
    addRows(c.rows, c.text);
    debug_.clear();
    {
      rt::StoreDatabase db(dbFile());
      rt::LocalStore& store = db.store("path1");
      EXPECT_EQ(store.keys().size(), c.keysRead);
      EXPECT_EQ(store.get("Score"), 7);
      EXPECT_EQ(linesWith(log_, {"path1", dbFile().string(), "holds more than " + std::string(c.passed), "not read"}), 1u);
      EXPECT_EQ(log_.size(), 1u);
      store.set("CFRAME", 4);
      EXPECT_TRUE(store.flush());
    }
    debug_.clear();
    rt::StoreDatabase reopened(dbFile());
    EXPECT_EQ(reopened.store("path1").keys().size(), c.keysRead);
    EXPECT_EQ(reopened.store("path1").get("CFRAME"), 4);
    EXPECT_TRUE(log_.empty()) << log_.front();
  }
}

TEST_F(StoreLimitsTest, AStoreIsNeverWrittenLargerThanItCanBeReadBack) {
  auto db = std::make_unique<rt::StoreDatabase>(dbFile());
  rt::LocalStore& store = db->store("path1");
  for (size_t i = 0; i < kMaxStoreKeys; ++i) store.set("key" + std::to_string(i), 0);
  store.set("one key more", 0);
  EXPECT_FALSE(store.has("one key more"));
  EXPECT_EQ(linesWith(log_, {"path1", "\"one key more\"", "not saved", "more than 4096 keys"}), 1u);
  store.set("key0", 5);  // a key already there takes a new value
  EXPECT_EQ(store.get("key0"), 5);

  store.clear();
  debug_.clear();
  const std::string letters(kMaxValueBytes - 200, 'a');
  for (int i = 0; i < 4; ++i) store.set("long" + std::to_string(i), letters);
  store.set("long4", letters);
  EXPECT_FALSE(store.has("long4"));
  EXPECT_EQ(linesWith(log_, {"path1", "\"long4\"", "not saved", "more than 4 MiB"}), 1u);
  store.set("past a value's limit", std::string(kMaxValueBytes, 'a'));
  EXPECT_EQ(store.get("past a value's limit"), nullptr);
  EXPECT_EQ(linesWith(log_, {"path1", "past a value's limit", "saved as null"}), 1u);
  EXPECT_LT(longestLine(log_), 300u);

  ASSERT_TRUE(store.flush());
  db.reset();
  debug_.clear();
  rt::StoreDatabase reopened(dbFile());  // what was written is read back whole
  EXPECT_EQ(reopened.store("path1").keys().size(), 5u);
  EXPECT_TRUE(log_.empty()) << log_.front();
}

}  // namespace
}  // namespace store_test
