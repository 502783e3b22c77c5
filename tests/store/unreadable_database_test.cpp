// A database file the stores cannot use never stops the game: an unreadable file is moved aside
// (kept whole), reported once in one line, and replaced by a fresh one; a place where no file can be kept
// leaves the stores working in memory, saying why; a value that cannot be decoded costs only its key.
#include <functional>

#include "tests/store/store_test.h"

namespace store_test {
namespace {

// The name also serves as the case's directory name, so it must be unique and contain no slash.
struct FileCase {
  std::string name;
  std::function<void(const fs::path&)> make;
};

// The database closes on return, so the callers change a file that no store holds open.
void flushRecord(const fs::path& file, const Record& record) {
  rt::StoreDatabase db(file);
  fill(db.store("path1"), record);
  ASSERT_TRUE(db.store("path1").flush());
}

std::vector<FileCase> unreadableFiles() {
  return {
      {"garbage bytes",
       [](const fs::path& file) {
         std::string garbage;
         // The bytes are the same in each run: i = 0 adds "not a database 0", i = 1 adds "not a
         // database 209" (7919 % 257).
         for (int i = 0; i < 500; ++i) garbage += "not a database " + std::to_string(i * 7919 % 257);
         writeBytes(file, garbage);
       }},
      {"another program's database",
       [](const fs::path& file) { runSql(file, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);"); }},
      {"stores of another version",
       [](const fs::path& file) {
         // The stores write the file themselves first, so the version number is the one thing
         // wrong with it.
         flushRecord(file, levelOneRecord());
         runSql(file, "PRAGMA user_version = 2");
       }},
      {"stores table missing",
       [](const fs::path& file) {
         flushRecord(file, levelOneRecord());
         runSql(file, "DROP TABLE store_entries");
       }},
      {"damaged pages",
       [](const fs::path& file) {
         flushRecord(file, levelOneRecord());
         std::string bytes = readBytes(file);
         // Ensures that more than 4096 bytes lie beyond the first page for the damage below to
         // reach.
         ASSERT_GT(bytes.size(), 8192u);
         // Everything after the first page (the header and the schema) is overwritten.
         std::fill(bytes.begin() + 4096, bytes.end(), '\xa5');
         writeBytes(file, bytes);
       }},
  };
}

TEST_F(StoreTest, AnUnreadableFileIsMovedAsideReportedOnceAndReplaced) {
  for (const FileCase& c : unreadableFiles()) {
    SCOPED_TRACE(c.name);
    const fs::path dir = dir_ / c.name;
    const fs::path file = dir / rt::StoreDatabase::kFileName;
    fs::create_directories(dir);
    c.make(file);
    const std::string before = readBytes(file);
    // Making the file may itself have opened a database; the count of one report starts here.
    debug_.clear();
    {
      rt::StoreDatabase db(file);
      // No store has been used yet: the constructor alone must have moved the file.
      const std::vector<fs::path> aside = setAsideFiles(dir);
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_TRUE(readBytes(aside[0]) == before) << "the file moved aside differs from the unreadable one";
      // The moved file's path begins with the original path, so the space after the latter makes
      // sure the original is named in its own right.
      EXPECT_EQ(linesWith(log_, {file.string() + " ", aside[0].string()}), 1u);
      ASSERT_EQ(log_.size(), 1u);
      EXPECT_EQ(log_[0].find('\n'), std::string::npos) << "the report is not one line: " << log_[0];

      rt::LocalStore& store = db.store("path1");
      EXPECT_EQ(store.size(), 0u);
      fill(store, {{"CFRAME", 2}});
      EXPECT_TRUE(store.flush());
    }
    // The first database is closed by now, so the value must come from the replacement file, and
    // opening that must add no report.
    rt::StoreDatabase reopened(file);
    EXPECT_EQ(dumped(reopened.store("path1")), dumped({{"CFRAME", 2}}));
    EXPECT_EQ(log_.size(), 1u);
  }
}

TEST_F(StoreTest, AnEarlierSetAsideFileIsNeverOverwritten) {
  const std::vector<std::string> garbage = {std::string(5000, 'x'), std::string(6000, 'y')};
  for (const std::string& bytes : garbage) {
    writeBytes(dbFile(), bytes);
    rt::StoreDatabase db(dbFile());
  }
  std::vector<std::string> kept;
  for (const fs::path& file : setAsideFiles(dir_)) kept.push_back(readBytes(file));
  // setAsideFiles sorts by name, not by content; sorted by bytes, the x file comes before the y
  // file as in garbage.
  std::sort(kept.begin(), kept.end());
  EXPECT_TRUE(kept == garbage) << kept.size() << " files kept, expected both unreadable files";
}

TEST_F(StoreTest, AnUndecodableValueIsReportedAndOnlyItsKeyIsSkipped) {
  struct Case {
    std::string name;
    std::string stored;
    std::string shownAs;  // part of what the report shows of the stored text
  };
  const std::vector<Case> cases = {
      {"cut off", R"(["",[0,"a2",0)", "[0,"},
      {"empty", "", "\"\""},
      {"not JSON", "a2", "a2"},
      {"two values", "1 2", "1 2"},
      {"nested too deep", std::string(100000, '[') + std::string(100000, ']'), "[[[["},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = dir_ / c.name;
    const fs::path file = dir / rt::StoreDatabase::kFileName;
    // The key to be damaged sits between two others, so the check covers reading on after it as
    // well as before it.
    flushRecord(file, {{"GME_ID", 0}, {"Btn_Nav_Array", table({list({0, "a2", 0, 0})})}, {"CFRAME", 3}});
    setStoredText(file, "path1", "Btn_Nav_Array", c.stored);
    debug_.clear();

    rt::StoreDatabase db(file);
    EXPECT_EQ(dumped(db.store("path1")), dumped({{"GME_ID", 0}, {"CFRAME", 3}}));
    EXPECT_EQ(linesWith(log_, {"path1", "\"Btn_Nav_Array\"", file.string(), c.shownAs}), 1u);
    EXPECT_EQ(log_.size(), 1u);
    // One bad value must not cost the whole file, which stays where it is.
    EXPECT_TRUE(setAsideFiles(dir).empty());
  }
}

// Said once, by whoever shows the player a line: the stores' own words say what is wrong, and the
// debug output adds nothing.
TEST_F(StoreTest, WhereNoFileCanBeKeptTheStoresWorkInMemoryAndSayWhyInTheirWords) {
  struct Place {
    std::string name;
    std::function<void(const fs::path&)> make;
    std::string words;
  };
  const std::vector<Place> places = {
      {"directory path runs through a file", [](const fs::path& file) { writeBytes(file.parent_path().parent_path(), "x"); },
       "a part of the folder's path is a file"},
      {"file name taken by a directory", [](const fs::path& file) { fs::create_directories(file); },
       "stores.sqlite is a directory, not a regular file"},
  };
  for (const Place& c : places) {
    SCOPED_TRACE(c.name);
    const fs::path base = dir_ / c.name;
    fs::create_directories(base);
    // Two levels that do not exist yet: the first case turns "inner" into a file, so "deeper"
    // cannot be made; the second makes a directory named like the database file itself.
    const fs::path file = base / "inner" / "deeper" / rt::StoreDatabase::kFileName;
    c.make(file);
    debug_.clear();

    rt::StoreDatabase db(file);
    rt::LocalStore& store = db.store("path1");
    fill(store, levelOneRecord());
    EXPECT_EQ(dumped(store), dumped(levelOneRecord()));
    EXPECT_FALSE(store.flush());
    store.clear();
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(db.notSaving(), c.words);
    // The message is built only when the check fails, so front() never runs on an empty log.
    EXPECT_TRUE(log_.empty()) << log_.front();
    EXPECT_FALSE(fs::is_regular_file(file));
  }
}

}  // namespace
}  // namespace store_test
