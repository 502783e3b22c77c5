#include "runtime/store/journal_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <tuple>

#include "runtime/core/file_read.h"
#include "runtime/core/printable.h"
#include "runtime/store/failure_words.h"
#include "runtime/store/found_files.h"
#include "runtime/store/store_connection.h"
#include "runtime/store/store_files.h"

namespace rt::store {
namespace {

namespace fs = std::filesystem;

bool writeNew(const fs::path& file, const std::string& bytes, std::string& why) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  size_t done = 0;
  while (fd >= 0 && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    done += static_cast<size_t>(n);
  }
  if (fd < 0 || done < bytes.size()) why = "its copy cannot be written: " + systemFailureWords(errno, file);
  if (fd >= 0) ::close(fd);
  return why.empty();
}

// The database's files copied beside it under the check copy's name, and removed again.
class CheckCopy {
 public:
  explicit CheckCopy(const fs::path& database) : database_(database), copy_(database.parent_path() / kCheckCopyName) {
    remove();  // left by a run that ended during its check
  }
  ~CheckCopy() { remove(); }
  CheckCopy(const CheckCopy&) = delete;
  CheckCopy& operator=(const CheckCopy&) = delete;

  // Copies the database, and its journals when `withJournals`; false, with `why`, when it cannot.
  bool make(bool withJournals, std::string& why) {
    remove();
    if (!copy("", why)) return false;
    for (std::string_view suffix : kJournalSuffixes) {
      if (withJournals && !copy(suffix, why)) return false;
    }
    return true;
  }

  // SQLite's view of the copy, its journals replayed, once its connection is closed again.
  Attempt check() const {
    Attempt attempt = connect(copy_, Access::check);
    attempt.db.reset();
    return attempt;
  }

  void remove() const {
    ::unlink(copy_.c_str());
    for (std::string_view suffix : kSideFileSuffixes) ::unlink(sideFile(copy_, suffix).c_str());
  }

 private:
  bool copy(std::string_view suffix, std::string& why) const {
    const fs::path from = sideFile(database_, suffix);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(from, ec))) return true;
    const FileRead read = readRegularFile(from, kMaxFileBytes);
    if (!read.text) {
      why = printable(from.filename().string()) + " cannot be read: " + read.error;
      return false;
    }
    return writeNew(sideFile(copy_, suffix), *read.text, why);
  }

  fs::path database_;
  fs::path copy_;
};

std::string whyNot(const Attempt& attempt) { return attempt.words.empty() ? attempt.reason : attempt.words; }

// The database and its journals as they stand: each one's inode, size and time of its last
// change. A copy taken while they stay the same is a copy of one moment, not of another program's
// write under way.
using Stamp = std::array<std::tuple<ino_t, off_t, long, long>, 1 + kJournalSuffixes.size()>;

Stamp stamp(const fs::path& database) {
  Stamp out{};
  for (size_t i = 0; i < out.size(); ++i) {
    struct stat seen {};
    if (::lstat(sideFile(database, i == 0 ? "" : kJournalSuffixes[i - 1]).c_str(), &seen) != 0) continue;
    out[i] = {seen.st_ino, seen.st_size, seen.st_mtim.tv_sec, seen.st_mtim.tv_nsec};
  }
  return out;
}

}  // namespace

JournalCheck checkJournals(const fs::path& database) {
  const Stamp before = stamp(database);
  CheckCopy copy(database);
  std::string why;
  if (!copy.make(true, why)) return {Journals::unknown, why};
  const Attempt withJournals = copy.check();
  if (withJournals.problem == Problem::none) return {Journals::belong, {}};
  if (withJournals.problem == Problem::unusable) return {Journals::unknown, whyNot(withJournals)};
  if (!copy.make(false, why)) return {Journals::unknown, why};
  const Attempt alone = copy.check();
  if (alone.problem == Problem::unusable) return {Journals::unknown, whyNot(alone)};
  // Files that changed meanwhile were copied in the middle of another program's write: they are
  // judged again at the next save.
  if (stamp(database) != before) return {Journals::unknown, "another program is using the file"};
  if (alone.problem == Problem::none) return {Journals::foreign, withJournals.reason};
  return {Journals::damaged, alone.reason};
}

}  // namespace rt::store
