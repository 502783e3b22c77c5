// Files in the place of the saved games that are not the game's, as the player meets them: the
// game starts and plays on, in bounded time and memory; it says what is wrong in one line; and no
// saved game is lost: every file it found is still where it was, byte for byte, or was moved
// aside whole. The journals a save really left behind (a crash) are still replayed.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "tests/store/child_process.h"
#include "tests/store/store_test.h"

namespace store_test {
namespace {

constexpr auto kTimeLimit = std::chrono::seconds(20);
constexpr long kMostMemoryKiB = 256 * 1024;               // the game plays in a few MiB
constexpr uintmax_t kComparedBytes = uintmax_t{1} << 20;  // a larger file is known by its inode and size

const std::string kLevel = "StartGameMc/MainGameMc1";
const std::string kToStartPage =
    "until / label a2\nuntil ad interstitial hidden within 5000\ntap play_btn\ntap next_btns\ntap L1\nframes 2\n";
// Three seconds of level 1, then the app goes to the background, which saves: score 21.
const std::string kSaveScript = kToStartPage + "tap " + kLevel + "/play_btn\nwait 3000\napp deactivate\napp activate\n";
constexpr int kSavedScore = 21;

// The start page offers the saved game with that score, or offers none.
std::string continueScript(std::optional<int> score) {
  if (!score) return kToStartPage + "expect " + kLevel + "/loadbtn frame 2\n";
  return kToStartPage + "expect " + kLevel + "/loadbtn frame 1\ntap " + kLevel + "/loadbtn\nframes 2\nexpect level Score " +
         std::to_string(*score) + "\n";
}

struct GameRun {
  bool ended = false;  // by itself, within the time limit
  int status = -1;
  std::string output;
  std::vector<std::string> errorLines;
  long peakKiB = 0;
};

GameRun play(const fs::path& dataDir, const fs::path& work, const std::string& script) {
  const fs::path scriptFile = work / "script.esc", errors = work / "errors.txt";
  std::ofstream(scriptFile) << script;
  GameRun run;
  ChildProcess game;
  if (!game.start({ESCAPE_BINARY, "--headless", "--data-dir", dataDir.string(), "--script", scriptFile.string()}, errors)) {
    return run;
  }
  const std::optional<std::string> output = game.readAllWithin(kTimeLimit);
  run.ended = output.has_value();
  if (run.ended) {
    run.output = *output;
    run.status = game.finish();
  } else {
    game.kill();
  }
  run.peakKiB = game.peakResidentKiB();
  std::ifstream in(errors);
  for (std::string line; std::getline(in, line);) run.errorLines.push_back(line);
  return run;
}

// A connection of the test's own, as another program would hold one.
class Db {
 public:
  explicit Db(const fs::path& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << "cannot open " << file;
  }
  ~Db() { sqlite3_close(db_); }
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  void run(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) ADD_FAILURE() << sql << ": " << error;
    sqlite3_free(error);
  }

 private:
  sqlite3* db_ = nullptr;
};

constexpr const char* kFiftyRows = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) ";

// The folders of one case: the data folder, a folder beside it, and one for the test's own files.
class Place {
 public:
  Place(const fs::path& root, const std::string& goodSave) : root_(root), goodSave_(goodSave) {
    for (const fs::path& dir : {data(), outside(), work()}) fs::create_directories(dir);
  }
  fs::path data() const { return root_ / "data"; }
  fs::path outside() const { return root_ / "outside"; }
  fs::path work() const { return root_ / "work"; }
  fs::path database() const { return data() / rt::StoreDatabase::kFileName; }
  fs::path side(const char* suffix) const { return database().string() + suffix; }

  void putGoodSave(const fs::path& at) const { writeBytes(at, goodSave_); }
  void putGoodSave() const { putGoodSave(database()); }
  bool holdsTheGoodSave(const fs::path& at) const { return readBytes(at) == goodSave_; }
  void pipe(const fs::path& at) const { EXPECT_EQ(mkfifo(at.c_str(), 0600), 0) << at; }
  // A database file of that size that holds nothing but a hole.
  void putSparseDatabase(uintmax_t size) const {
    writeBytes(database(), "");
    fs::resize_file(database(), size);
  }

  // The log another program's database keeps while it is open, put beside the good save.
  void putForeignLog(const char* suffix = "-wal") const {
    const fs::path other = work() / "other.db";
    Db db(other);
    db.run("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; CREATE TABLE scores (name TEXT, points INTEGER);"
           "INSERT INTO scores VALUES ('a', 1);");
    writeBytes(side(suffix), readBytes(other.string() + "-wal"));
  }

  // The rollback journal another program's database leaves when its power goes in the middle of
  // a write, hot (its changes spilled into the database), put beside the good save.
  void putForeignHotJournal() const {
    const fs::path other = work() / "other.db";
    Db db(other);
    db.run("PRAGMA journal_mode = DELETE; PRAGMA cache_size = 2; PRAGMA synchronous = OFF;"
           "CREATE TABLE scores (name TEXT, points BLOB);");
    db.run(std::string(kFiftyRows) + "INSERT INTO scores SELECT i, randomblob(1000) FROM n");
    db.run("BEGIN; UPDATE scores SET points = randomblob(1000);");
    writeBytes(side("-journal"), readBytes(other.string() + "-journal"));
    db.run("ROLLBACK");
  }

  // The good save as a crash in the middle of `write` leaves it, on its log or on its rollback
  // journal (its changes spilled into the file): the database, unless `withDatabase` is false,
  // and its journal, copied while the write is under way.
  void putCrashedSave(const std::string& setup, const std::string& write, const char* suffix, bool withDatabase = true) const {
    const fs::path own = work() / "own.sqlite";
    putGoodSave(own);
    Db db(own);
    db.run(setup);
    db.run(write);
    if (withDatabase) writeBytes(database(), readBytes(own));
    const std::string journal = readBytes(own.string() + suffix);
    EXPECT_GT(journal.size(), 4096u) << "the crashed save's journal holds no change";
    writeBytes(side(suffix), journal);
  }

 private:
  fs::path root_;
  std::string goodSave_;
};

// The saved game of score 28 in its log, not yet in the file: a save, then a crash.
void crashAfterASave(const Place& p, bool withDatabase = true) {
  p.putCrashedSave("PRAGMA wal_autocheckpoint = 0",
                   "UPDATE store_entries SET value = '28' WHERE store = 'path1' AND key = 'Score';"
                   "UPDATE store_entries SET value = '476' WHERE store = 'path1' AND key = 'TIMECNT';",
                   "-wal", withDatabase);
}

// A mounted disk of its own, made read-only once its files are laid out (needs root).
class ReadOnlyDisk {
 public:
  explicit ReadOnlyDisk(const fs::path& dir) : dir_(dir) {
    if (mount("tmpfs", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m") != 0) error_ = std::strerror(errno);
  }
  ~ReadOnlyDisk() {
    if (error_.empty()) umount2(dir_.c_str(), MNT_DETACH);
  }
  ReadOnlyDisk(const ReadOnlyDisk&) = delete;
  ReadOnlyDisk& operator=(const ReadOnlyDisk&) = delete;
  const std::string& error() const { return error_; }
  void makeReadOnly() {
    EXPECT_EQ(mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
  }

 private:
  fs::path dir_;
  std::string error_;
};

// A file as it was found: what it is, and its bytes when it is a regular file small enough.
struct Found {
  ino_t inode = 0;
  mode_t mode = 0;
  off_t size = 0;
  std::optional<std::string> bytes;
  bool operator==(const Found&) const = default;
};

std::optional<Found> look(const fs::path& path) {
  struct stat seen {};
  if (lstat(path.c_str(), &seen) != 0) return std::nullopt;
  Found f{seen.st_ino, seen.st_mode, seen.st_size, std::nullopt};
  if (S_ISREG(seen.st_mode) && static_cast<uintmax_t>(seen.st_size) <= kComparedBytes) f.bytes = readBytes(path);
  return f;
}

std::map<fs::path, Found> everything(const std::vector<fs::path>& dirs) {
  std::map<fs::path, Found> all;
  for (const fs::path& dir : dirs) {
    for (const auto& entry : fs::recursive_directory_iterator(dir)) all.emplace(entry.path(), *look(entry.path()));
  }
  return all;
}

// Where a file found in the data folder is now: at its name as it was, or moved aside whole
// under the set-aside name with its own suffix; nothing when it is lost or changed.
std::optional<fs::path> whereNow(const fs::path& path, const Found& before) {
  if (look(path) == before) return path;
  const std::string name = path.filename().string();
  const std::string base = rt::StoreDatabase::kFileName;
  if (name.rfind(base, 0) != 0) return std::nullopt;
  const std::string suffix = name.substr(base.size());
  for (const auto& entry : fs::directory_iterator(path.parent_path())) {
    const std::string other = entry.path().filename().string();
    const bool setAside = other.rfind(base + ".unreadable-", 0) == 0 && other.size() > suffix.size() &&
                          other.compare(other.size() - suffix.size(), suffix.size(), suffix) == 0;
    if (setAside && look(entry.path()) == before) return entry.path();
  }
  return std::nullopt;
}

struct HostileCase {
  const char* what;
  std::function<void(const Place&)> make;  // lays the files out
  std::optional<int> continued;            // the score the start page offers to continue; none
  const char* said;                        // in the one line the player is told; "": no line
  bool replayed = false;                   // the journals are the save's own, replayed into it
  bool readOnly = false;                   // the data folder on a read-only disk
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.what; }

class HostileStoreFiles : public ::testing::TestWithParam<HostileCase> {
 protected:
  static void SetUpTestSuite() {
    temp_ = new escape::testing::TempDir("escape-hostile-store");
    const fs::path data = temp_->path() / "good";
    fs::create_directories(data);
    const GameRun saved = play(data, temp_->path(), kSaveScript);
    ASSERT_EQ(saved.status, 0) << saved.output;
    goodSave_ = readBytes(data / rt::StoreDatabase::kFileName);
  }
  static void TearDownTestSuite() {
    delete temp_;
    temp_ = nullptr;
  }

  static escape::testing::TempDir* temp_;
  static std::string goodSave_;
};

escape::testing::TempDir* HostileStoreFiles::temp_ = nullptr;
std::string HostileStoreFiles::goodSave_;

TEST_P(HostileStoreFiles, TheGamePlaysOnSaysWhatIsWrongInOneLineAndLosesNoSavedGame) {
  const HostileCase& c = GetParam();
  ASSERT_FALSE(goodSave_.empty());
  const escape::testing::TempDir root("escape-hostile-case");
  const Place place(root.path(), goodSave_);
  std::optional<ReadOnlyDisk> disk;
  if (c.readOnly) {
    disk.emplace(place.data());
    if (!disk->error().empty()) GTEST_SKIP() << "cannot mount a disk to make read-only (it needs root): " << disk->error();
  }
  c.make(place);
  if (disk) disk->makeReadOnly();
  const std::map<fs::path, Found> before = everything({place.data(), place.outside()});

  const GameRun run = play(place.data(), place.work(), continueScript(c.continued));
  ASSERT_TRUE(run.ended) << "the game did not end within " << kTimeLimit.count() << " s";
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_LT(run.peakKiB, kMostMemoryKiB) << "the game's memory";
  if (*c.said == '\0') {
    EXPECT_TRUE(run.errorLines.empty()) << run.errorLines.front();
  } else {
    ASSERT_EQ(run.errorLines.size(), 1u) << "the player is told more or less than one line";
    EXPECT_NE(run.errorLines[0].find(c.said), std::string::npos) << run.errorLines[0];
  }

  for (const auto& [path, was] : before) {
    if (c.replayed && path.parent_path() == place.data()) continue;  // replayed into the save, as they should be
    EXPECT_TRUE(whereNow(path, was)) << path << " is lost or changed";
  }
  for (const auto& entry : fs::directory_iterator(place.outside())) {
    EXPECT_TRUE(before.count(entry.path())) << "the game made " << entry.path() << " outside its folder";
  }
}

const char* const kNotItsOwn = "its journals are not its own";
constexpr uintmax_t kTebibyte = uintmax_t{1} << 40;

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileStoreFiles,
    ::testing::Values(
        HostileCase{"a pipe as the database", [](const Place& p) { p.pipe(p.database()); }, std::nullopt,
                    "stores.sqlite is a pipe, not a regular file"},
        HostileCase{"a pipe as the lock file",
                    [](const Place& p) {
                      p.putGoodSave();
                      p.pipe(p.data() / rt::StoreDatabase::kLockFileName);
                    },
                    kSavedScore, "stores.lock is a pipe, not a regular file"},
        HostileCase{"a pipe as the rollback journal",
                    [](const Place& p) {
                      p.putGoodSave();
                      p.pipe(p.side("-journal"));
                    },
                    kSavedScore, "stores.sqlite-journal is a pipe, not a regular file"},
        HostileCase{"a pipe as the log",
                    [](const Place& p) {
                      p.putGoodSave();
                      p.pipe(p.side("-wal"));
                    },
                    kSavedScore, "stores.sqlite-wal is a pipe, not a regular file"},
        HostileCase{"a directory as the database", [](const Place& p) { fs::create_directory(p.database()); }, std::nullopt,
                    "stores.sqlite is a directory, not a regular file"},
        HostileCase{"a link to a device as the database",
                    [](const Place& p) { fs::create_symlink("/dev/zero", p.database()); }, std::nullopt,
                    "stores.sqlite is a symbolic link that leads outside the folder, to /dev/zero"},
        HostileCase{"a link to a save outside the folder",
                    [](const Place& p) {
                      p.putGoodSave(p.outside() / "saves.sqlite");
                      fs::create_symlink(p.outside() / "saves.sqlite", p.database());
                    },
                    std::nullopt, "stores.sqlite is a symbolic link that leads outside the folder"},
        HostileCase{"a link to a file yet to be made outside the folder",
                    [](const Place& p) { fs::create_symlink(p.outside() / "new.sqlite", p.database()); }, std::nullopt,
                    "stores.sqlite is a symbolic link that leads outside the folder"},
        HostileCase{"a link to a save inside the folder",
                    [](const Place& p) {
                      fs::create_directory(p.data() / "saves");
                      p.putGoodSave(p.data() / "saves" / "real.sqlite");
                      fs::create_symlink("saves/real.sqlite", p.database());
                    },
                    kSavedScore, ""},
        HostileCase{"a link as the lock file",
                    [](const Place& p) {
                      p.putGoodSave();
                      writeBytes(p.outside() / "lock", "");
                      fs::create_symlink(p.outside() / "lock", p.data() / rt::StoreDatabase::kLockFileName);
                    },
                    kSavedScore, "stores.lock is a symbolic link, not a regular file"},
        HostileCase{"a sparse database of a tebibyte",
                    [](const Place& p) { p.putSparseDatabase(kTebibyte); },
                    std::nullopt, "it is larger than 64 MiB, more than the stores ever hold"},
        HostileCase{"another database's log beside a good save",
                    [](const Place& p) {
                      p.putGoodSave();
                      p.putForeignLog();
                    },
                    kSavedScore, kNotItsOwn},
        HostileCase{"another database's hot rollback journal beside a good save",
                    [](const Place& p) {
                      p.putGoodSave();
                      p.putForeignHotJournal();
                    },
                    kSavedScore, kNotItsOwn},
        HostileCase{"a damaged database with a log beside it",
                    [](const Place& p) {
                      writeBytes(p.database(), std::string(8192, 'x'));
                      p.putForeignLog();
                    },
                    std::nullopt, "cannot be read"},
        HostileCase{"a log without its database", [](const Place& p) { crashAfterASave(p, false); }, std::nullopt,
                    "stores.sqlite-wal holds saved changes of a database that is not there"},
        HostileCase{"its own log after a crash", [](const Place& p) { crashAfterASave(p); }, 28, "", true},
        HostileCase{"its own rollback journal after a crash in the middle of a save",
                    [](const Place& p) {
                      p.putCrashedSave("PRAGMA journal_mode = DELETE; PRAGMA cache_size = 2; PRAGMA synchronous = OFF;",
                                       "BEGIN; UPDATE store_entries SET value = '99' WHERE store = 'path1' AND key = 'Score';" +
                                           std::string(kFiftyRows) +
                                           "INSERT INTO store_entries SELECT 'filler', i, 'k' || i, hex(randomblob(2000)) FROM n;",
                                       "-journal");
                      EXPECT_FALSE(p.holdsTheGoodSave(p.database())) << "the crash left no change in the file itself";
                    },
                    kSavedScore, "", true},
        HostileCase{"a sparse database of a tebibyte in a read-only folder",
                    [](const Place& p) { p.putSparseDatabase(kTebibyte); },
                    std::nullopt, "Progress will not be saved: the folder is read-only", false, true},
        HostileCase{"a link to a device in a read-only folder",
                    [](const Place& p) { fs::create_symlink("/dev/zero", p.database()); }, std::nullopt,
                    "Progress will not be saved: the folder is read-only", false, true}));

}  // namespace
}  // namespace store_test
