// Two copies of the game on one folder: the first to open the stores writes them; the second
// reads the saved games (Continue still works there) and never writes, so neither copy's saves
// are lost to the other's. Stores in another folder are not held up.
#include "tests/store/child_process.h"
#include "tests/store/store_test.h"

namespace store_test {
namespace {

constexpr long kFirstCopysGeneration = 10;

TEST_F(StoreTest, ASecondCopyOnTheSameFolderReadsTheSavedGamesAndNeverWritesThem) {
  {
    rt::StoreDatabase db(dbFile());
    fill(db.store("path1"), stampedRecord(1));
    ASSERT_TRUE(db.store("path1").flush());
  }
  ChildProcess first;
  ASSERT_TRUE(first.start({STORE_HOLDER_HELPER, dbFile().string(), "copy", std::to_string(kFirstCopysGeneration)}) &&
              first.receive('r'))
      << "the first copy did not start";
  {
    rt::StoreDatabase second(dbFile());
    EXPECT_EQ(second.notSaving(), "another copy of the program is using the folder");
    EXPECT_EQ(dumped(second.store("path1")), dumped(stampedRecord(1))) << "the second copy does not offer the saved game";

    ASSERT_TRUE(first.send('s') && first.receive('f')) << "the first copy's save failed";
    fill(second.store("path1"), stampedRecord(2));
    EXPECT_FALSE(second.store("path1").flush());
    {
      rt::StoreDatabase look(dbFile());
      EXPECT_EQ(dumped(look.store("path1")), dumped(stampedRecord(kFirstCopysGeneration)))
          << "the second copy's save overwrote the first copy's";
    }
    second.store("path1").clear();
    EXPECT_TRUE(log_.empty()) << log_.front();

    rt::StoreDatabase elsewhere(dir_ / "other folder" / rt::StoreDatabase::kFileName);
    EXPECT_EQ(elsewhere.notSaving(), "");
    fill(elsewhere.store("path1"), stampedRecord(3));
    EXPECT_TRUE(elsewhere.store("path1").flush());
  }
  ASSERT_TRUE(first.send('s') && first.receive('f'));
  EXPECT_EQ(first.finish(), 0);

  // Once the first copy has ended, the next one to open the folder writes it.
  rt::StoreDatabase later(dbFile());
  EXPECT_EQ(later.notSaving(), "");
  EXPECT_EQ(dumped(later.store("path1")), dumped(stampedRecord(kFirstCopysGeneration + 1)));
  fill(later.store("path1"), stampedRecord(4));
  EXPECT_TRUE(later.store("path1").flush());
}

}  // namespace
}  // namespace store_test
