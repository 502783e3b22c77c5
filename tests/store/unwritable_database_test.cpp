// A whole file the stores cannot write is read all the same: the saved games stay on offer, the
// stores say once why nothing is saved, and every later write tries the file again. A write
// that fails is not forgotten: the next write of any store, or the database's closing, writes
// it, so that the file never goes on offering a game the player has replaced or cleared.
#include <sys/stat.h>

#include <functional>

#include "tests/store/child_process.h"
#include "tests/store/store_test.h"

namespace store_test {
namespace {

const Record kOtherLevel = {{"CFRAME", 3}, {"Score", 70}};

// The saved games the file holds before it becomes unwritable: a game under way in "path1",
// another in "path3".
void saveGames(const fs::path& file) {
  rt::StoreDatabase db(file);
  fill(db.store("path1"), stampedRecord(1));
  fill(db.store("path3"), kOtherLevel);
  ASSERT_TRUE(db.store("path1").flush());
  ASSERT_TRUE(db.store("path3").flush());
}

// With the file made unwritable: the stores read it and say why they cannot save (and nothing
// more: the player's line is written by whoever shows it); a save and a clear fail quietly. Once
// `lift` has made the file writable again, the next save writes them all, and says so. Without
// a `lift` (the file cannot be made writable while the test runs), nothing is ever written.
void checkReadThenWrittenOnceItCan(const fs::path& file, const std::string& words, const std::vector<std::string>& log,
                                   const std::function<void()>& lift) {
  {
    rt::StoreDatabase db(file);
    EXPECT_EQ(db.notSaving(), words);
    EXPECT_EQ(dumped(db.store("path1")), dumped(stampedRecord(1))) << "the saved game is not offered";
    EXPECT_TRUE(log.empty()) << log.front();

    fill(db.store("path1"), stampedRecord(2));
    EXPECT_FALSE(db.store("path1").flush());
    db.store("path3").clear();  // a new game of level 3
    EXPECT_EQ(db.store("path3").size(), 0u);
    EXPECT_TRUE(log.empty()) << "a retry that meets the same problem said more: " << log.front();
    if (!lift) return;

    lift();
    fill(db.store("path2"), {{"CFRAME", 2}});
    EXPECT_TRUE(db.store("path2").flush());
    EXPECT_EQ(db.notSaving(), "");
    EXPECT_EQ(linesWith(log, {file.string(), "can be written again"}), 1u);
  }
  rt::StoreDatabase reopened(file);
  EXPECT_EQ(dumped(reopened.store("path1")), dumped(stampedRecord(2)));
  EXPECT_EQ(dumped(reopened.store("path2")), dumped({{"CFRAME", 2}}));
  EXPECT_EQ(reopened.store("path3").size(), 0u) << "the cleared game of level 3 is still offered";
}

TEST_F(StoreTest, AReadOnlyFolderIsReadAndWrittenOnceItIsWritable) {
  fs::permissions(dir_, fs::perms(0755));  // the ordinary user must reach the folder inside
  const fs::path folder = dir_ / "saves";
  saveGames(folder / rt::StoreDatabase::kFileName);
  fs::permissions(folder, fs::perms(0555));
  auto user = std::make_unique<AsOrdinaryUser>();
  if (!mayEnter(dir_)) GTEST_SKIP() << "the ordinary user cannot reach " << dir_ << ": a folder above it is closed to others";
  if (mayWrite(folder)) GTEST_SKIP() << "this process may write a read-only folder";
  checkReadThenWrittenOnceItCan(folder / rt::StoreDatabase::kFileName, "the folder is read-only", log_, [&] {
    user.reset();
    fs::permissions(folder, fs::perms(0755));
  });
}

// A folder the program may read and write but not go into: said so, not called read-only.
TEST_F(StoreTest, AFolderThatMayNotBeEnteredIsSaidToBeSo) {
  fs::permissions(dir_, fs::perms(0755));  // the ordinary user must reach the folder inside
  const fs::path folder = dir_ / "saves";
  saveGames(folder / rt::StoreDatabase::kFileName);
  fs::permissions(folder, fs::perms(0666));
  const AsOrdinaryUser user;
  if (!mayEnter(dir_)) GTEST_SKIP() << "the ordinary user cannot reach " << dir_ << ": a folder above it is closed to others";
  if (mayEnter(folder)) GTEST_SKIP() << "this process may go into a folder without permission";
  rt::StoreDatabase db(folder / rt::StoreDatabase::kFileName);
  EXPECT_EQ(db.notSaving(), "the folder may not be entered (its permissions or those of a folder above it)");
  EXPECT_TRUE(log_.empty()) << log_.front();
}

TEST_F(StoreTest, AReadOnlyFileIsReadAndWrittenOnceItIsWritable) {
  fs::permissions(dir_, fs::perms(0777));  // the ordinary user may make the file's journal beside it
  const fs::path file = dbFile();
  saveGames(file);
  fs::permissions(file, fs::perms(0444));
  auto user = std::make_unique<AsOrdinaryUser>();
  if (!mayEnter(dir_)) GTEST_SKIP() << "the ordinary user cannot reach " << dir_ << ": a folder above it is closed to others";
  if (mayWrite(file)) GTEST_SKIP() << "this process may write a read-only file";
  checkReadThenWrittenOnceItCan(file, "the file is read-only", log_, [&] {
    user.reset();
    for (const char* suffix : {"", "-wal", "-shm"}) {
      std::error_code ec;
      fs::permissions(file.string() + suffix, fs::perms(0644), ec);
    }
  });
}

TEST_F(StoreTest, AFileOnAFullDiskIsReadAndWrittenOnceThereIsRoom) {
  const fs::path disk = dir_ / "disk";
  fs::create_directories(disk);
  const SmallDisk mounted(disk, 256 * 1024);
  if (!mounted.mounted()) GTEST_SKIP() << "cannot mount a small disk to fill (it needs root): " << mounted.error();
  const fs::path file = disk / rt::StoreDatabase::kFileName;
  saveGames(file);
  fillDisk(disk / "filler");
  checkReadThenWrittenOnceItCan(file, "the disk is full", log_, [&] { fs::remove(disk / "filler"); });
}

TEST_F(StoreTest, AFileWhosePathIsLongerThanSqliteTakesIsRead) {
  fs::path folder = dir_;
  for (int i = 0; i < 6; ++i) folder /= std::string(100, 'd');
  fs::create_directories(folder);
  // Saved where the path is short, then moved to the long one.
  saveGames(dbFile());
  fs::rename(dbFile(), folder / rt::StoreDatabase::kFileName);
  const fs::path file = folder / rt::StoreDatabase::kFileName;
  checkReadThenWrittenOnceItCan(file, "the path is too long", log_, {});

  rt::StoreDatabase reopened(file);
  EXPECT_EQ(dumped(reopened.store("path1")), dumped(stampedRecord(1)));
  EXPECT_EQ(dumped(reopened.store("path3")), dumped(kOtherLevel));
}

// A file on its rollback journal (where the write-ahead log is not supported) while another
// program is in the middle of a write: it may be read, but not switched to the log or written.
TEST_F(StoreTest, AFileAnotherProgramIsWritingIsReadAndWrittenOnceItIsDone) {
  saveGames(dbFile());
  runSql(dbFile(), "PRAGMA journal_mode = DELETE");
  ChildProcess other;
  ASSERT_TRUE(other.start({STORE_HOLDER_HELPER, dbFile().string(), "write"}) && other.receive('r'));
  checkReadThenWrittenOnceItCan(dbFile(), "another program is using the file", log_, [&] { EXPECT_EQ(other.finish(), 0); });
}

// Another program that keeps the file to itself, reading included, while the stores open: they
// read it when a store is first used after it has let go.
TEST_F(StoreTest, AFileLockedAgainstReadingAtTheStartIsReadOnceItIsFree) {
  saveGames(dbFile());
  ChildProcess other;
  ASSERT_TRUE(other.start({STORE_HOLDER_HELPER, dbFile().string(), "exclusive"}) && other.receive('r'));
  rt::StoreDatabase db(dbFile());
  EXPECT_EQ(db.notSaving(), "another program is using the file");
  EXPECT_TRUE(log_.empty()) << "said twice: " << log_.front();
  EXPECT_EQ(other.finish(), 0);

  EXPECT_EQ(dumped(db.store("path1")), dumped(stampedRecord(1)));
  fill(db.store("path1"), stampedRecord(2));
  EXPECT_TRUE(db.store("path1").flush());
  EXPECT_EQ(db.notSaving(), "");
}

// New game or a finished level while another program holds the file past the lock's timeout:
// the clear fails, and the abandoned game must not be what the level offers after a restart.
TEST_F(StoreTest, AClearTheFileRefusedIsWrittenByTheNextWriteOrAtClosing) {
  const std::vector<std::string> laters = {"the next save of another level", "closing"};
  for (const std::string& later : laters) {
    SCOPED_TRACE("written by " + later);
    const fs::path file = dir_ / later / rt::StoreDatabase::kFileName;
    saveGames(file);
    debug_.clear();
    {
      rt::StoreDatabase db(file);
      ChildProcess other;
      ASSERT_TRUE(other.start({STORE_HOLDER_HELPER, file.string(), "write"}) && other.receive('r'));
      db.store("path1").clear();
      EXPECT_EQ(linesWith(log_, {"clearing path1", file.string(), "another program is using the file"}), 1u);
      EXPECT_EQ(log_.size(), 1u);
      EXPECT_EQ(other.finish(), 0);
      if (later != "closing") {
        fill(db.store("path2"), {{"CFRAME", 2}});
        EXPECT_TRUE(db.store("path2").flush());
      }
    }
    rt::StoreDatabase reopened(file);
    EXPECT_EQ(reopened.store("path1").size(), 0u) << "the abandoned game is still offered";
    EXPECT_EQ(dumped(reopened.store("path3")), dumped(kOtherLevel));
  }
}

}  // namespace
}  // namespace store_test
