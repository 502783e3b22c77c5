/*
 * Turns records and stores into comparable text, and changes the database file or its disk behind
 * the stores' back. The SQL helpers open a connection per call and close it on return, so none of
 * them leaves a lock for a store opened afterwards. Problems are recorded as failures of the
 * running test; an ASSERT here returns from the helper alone, and the calling test goes on.
 */
#include "tests/store/store_test.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

namespace store_test {

std::string dumped(const Record& record) {
  rt::Value out = rt::Value::array();
  // Pairs go into an array rather than an object, so order and repeated keys count in a
  // comparison: {{"CFRAME", 2}} becomes [["CFRAME",2]].
  for (const auto& [key, value] : record) out.push_back(rt::Value::array({key, value}));
  return out.dump();
}

std::string dumped(const rt::LocalStore& store) {
  Record record;
  for (const std::string& key : store.keys()) record.emplace_back(key, store.get(key));
  return dumped(record);
}

namespace {
struct Connection {
  explicit Connection(const fs::path& file) {
    // SQLite normally hands back a handle even when opening fails, which is why the message can be
    // read here and the destructor still closes it.
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db);
  }
  ~Connection() { sqlite3_close(db); }
  sqlite3* db = nullptr;
};
}  // namespace

void runSql(const fs::path& file, const std::string& sql) {
  Connection connection(file);
  char* error = nullptr;
  if (sqlite3_exec(connection.db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    ADD_FAILURE() << "SQL on " << file << " failed: " << (error ? error : "?") << "\n" << sql;
  }
  sqlite3_free(error);
}

void setStoredText(const fs::path& file, const std::string& store, const std::string& key, const std::string& text) {
  Connection connection(file);
  sqlite3_stmt* update = nullptr;
  sqlite3_prepare_v2(connection.db, "UPDATE store_entries SET value = ?1 WHERE store = ?2 AND key = ?3", -1, &update, nullptr);
  sqlite3_bind_text(update, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(update, 2, store.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(update, 3, key.c_str(), -1, SQLITE_TRANSIENT);
  EXPECT_EQ(sqlite3_step(update), SQLITE_DONE) << sqlite3_errmsg(connection.db);
  // An UPDATE that matches no row also ends in SQLITE_DONE, so only the change count catches a
  // wrong store or key.
  EXPECT_EQ(sqlite3_changes(connection.db), 1) << "no row for " << store << " / " << key;
  sqlite3_finalize(update);
}

std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << "cannot write " << file;
}

std::vector<fs::path> setAsideFiles(const fs::path& dir) {
  const std::string prefix = std::string(rt::StoreDatabase::kFileName) + ".unreadable-";
  std::vector<fs::path> out;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) out.push_back(entry.path());
  }
  // Directory iteration has no fixed order.
  std::sort(out.begin(), out.end());
  return out;
}

size_t linesWith(const std::vector<std::string>& log, const std::vector<std::string>& fragments) {
  return std::count_if(log.begin(), log.end(), [&](const std::string& line) {
    return std::all_of(fragments.begin(), fragments.end(),
                       [&](const std::string& fragment) { return line.find(fragment) != std::string::npos; });
  });
}

// Without AT_EACCESS the real user would be checked, which AsOrdinaryUser leaves unchanged.
bool mayWrite(const fs::path& path) { return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

SmallDisk::SmallDisk(const fs::path& dir, size_t bytes) : dir_(dir) {
  const std::string options = "size=" + std::to_string(bytes);
  if (mount("tmpfs", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) error_ = std::strerror(errno);
}

SmallDisk::~SmallDisk() {
  // Detaching works even while a file on the disk is still open; after a failed mount there is
  // nothing to undo.
  if (mounted()) umount2(dir_.c_str(), MNT_DETACH);
}

void fillDisk(const fs::path& filler) {
  const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0) << "cannot make " << filler << ": " << std::strerror(errno);
  const std::string block(4096, 'x');
  // Whole blocks first, then single bytes for what is left of the last one.
  for (size_t size : {block.size(), size_t{1}}) {
    // A short write ends the block loop too; the byte loop then goes on until a write fails and
    // sets errno.
    while (write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
    }
  }
  // Saved first, because close() may change errno.
  const int error = errno;
  close(fd);
  EXPECT_EQ(error, ENOSPC) << "writing " << filler << " stopped for another reason";
}

}  // namespace store_test
