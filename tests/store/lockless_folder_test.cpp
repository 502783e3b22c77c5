// A data folder on a file system that keeps no locks (where taking the folder's lock fails with
// ENOLCK, as on some network file systems): the stores are written all the same, without the
// lock, as SQLite's own locks still keep every write whole. A lock that fails for another reason
// stops the saving, saying why.
//
// This program brings its own flock, standing in for the system's: it fails with `flockError`
// while that is set. The stores take the folder's lock with flock and with nothing else (SQLite
// locks with fcntl).
#include <dlfcn.h>
#include <sys/file.h>

#include <atomic>
#include <cerrno>

#include "tests/store/child_process.h"
#include "tests/store/store_test.h"

namespace {
std::atomic<int> flockError{0};
}  // namespace

extern "C" int flock(int fd, int operation) {
  if (const int error = flockError.load()) {
    errno = error;
    return -1;
  }
  using Flock = int (*)(int, int);
  static const auto system = reinterpret_cast<Flock>(dlsym(RTLD_NEXT, "flock"));
  return system(fd, operation);
}

namespace store_test {
namespace {

TEST_F(StoreTest, AFolderWithoutLocksIsWrittenWithoutTheLockAndAFailingLockStopsTheSaving) {
  struct Case {
    const char* what;
    int error;
    const char* notSaving;  // empty: the stores are saved
  };
  const Case cases[] = {
      {"no locks on this file system", ENOLCK, ""},
      {"locks not supported here", EOPNOTSUPP, ""},
      {"no such call", ENOSYS, ""},
      {"the disk fails", EIO, "the disk reported an error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = dir_ / c.what / rt::StoreDatabase::kFileName;
    debug_.clear();
    flockError = c.error;
    {
      rt::StoreDatabase db(file);
      EXPECT_EQ(db.notSaving(), c.notSaving);
      fill(db.store("path1"), stampedRecord(1));
      EXPECT_EQ(db.store("path1").flush(), *c.notSaving == '\0');
    }
    flockError = 0;
    EXPECT_TRUE(log_.empty()) << log_.front();
    rt::StoreDatabase reopened(file);
    EXPECT_EQ(reopened.store("path1").size() > 0, *c.notSaving == '\0') << "what was saved differs from what was said";
  }
}

// With no failure set, the stand-in locks as the system does: a second copy is held off.
TEST_F(StoreTest, WithNoFailureSetTheStandInLocksAsTheSystemDoes) {
  ChildProcess first;
  ASSERT_TRUE(first.start({STORE_HOLDER_HELPER, dbFile().string(), "copy", "1"}) && first.receive('r'));
  rt::StoreDatabase second(dbFile());
  EXPECT_EQ(second.notSaving(), "another copy of the program is using the folder");
  EXPECT_EQ(first.finish(), 0);
}

}  // namespace
}  // namespace store_test
