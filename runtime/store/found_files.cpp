#include "runtime/store/found_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include "runtime/core/file_read.h"
#include "runtime/core/printable.h"
#include "runtime/store/failure_words.h"
#include "runtime/store/store_files.h"

namespace rt::store {
namespace {

namespace fs = std::filesystem;

constexpr int kMostLinks = 40;          // as many as the system follows in one path
constexpr off_t kLogHeaderBytes = 32;   // a log that holds no more holds no change

// The file's own state, its link not followed; nothing when there is no such file (or it cannot
// be looked at, which SQLite then reports in its own words).
std::optional<struct stat> look(const fs::path& path) {
  struct stat seen {};
  if (::lstat(path.c_str(), &seen) != 0) return std::nullopt;
  return seen;
}

std::string name(const fs::path& path) { return printable(path.filename().string()); }

// Where the file's symbolic links lead, followed one by one; nothing, with `why`, when they go
// round in a loop or cannot be read.
std::optional<fs::path> followLinks(const fs::path& file, std::string& why) {
  fs::path at = file;
  for (int links = 0; links <= kMostLinks; ++links) {
    const std::optional<struct stat> seen = look(at);
    if (!seen || !S_ISLNK(seen->st_mode)) return at;
    std::error_code ec;
    const fs::path target = fs::read_symlink(at, ec);
    if (ec) {
      why = name(file) + " is a symbolic link that cannot be read: " + openFailure(ec.value());
      return std::nullopt;
    }
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
  why = name(file) + ": " + openFailure(ELOOP);
  return std::nullopt;
}

// The database file a link leads to, when it lies inside the folder of the link; nothing, with
// `why`, when it leads out (as an art file's link may not lead out of the art).
std::optional<fs::path> insideTheFolder(const fs::path& file, std::string& why) {
  const std::optional<fs::path> target = followLinks(file, why);
  if (!target) return std::nullopt;
  std::error_code ec;
  const fs::path folder = fs::canonical(file.parent_path().empty() ? fs::path(".") : file.parent_path(), ec);
  const fs::path real = ec ? fs::path() : fs::weakly_canonical(*target, ec);
  if (ec) {
    why = name(file) + " is a symbolic link that cannot be followed: " + openFailure(ec.value());
    return std::nullopt;
  }
  if (!liesBelow(folder, real)) {
    why = name(file) + " is a symbolic link that leads outside the folder, to " + printable(real.string());
    return std::nullopt;
  }
  return real;
}

}  // namespace

FoundFiles lookAt(const fs::path& file) {
  FoundFiles found;
  found.database = file;
  const std::optional<struct stat> named = look(file);
  if (named && S_ISLNK(named->st_mode)) {
    const std::optional<fs::path> real = insideTheFolder(file, found.refused);
    if (!real) {
      found.databaseRefused = true;
      return found;
    }
    found.database = *real;
  }
  const std::optional<struct stat> database = look(found.database);
  if (database && !S_ISREG(database->st_mode)) {
    found.refused = notRegularWords(name(found.database), fileKind(database->st_mode));
    found.databaseRefused = true;
    return found;
  }
  if (database && static_cast<std::uintmax_t>(database->st_size) > kMaxFileBytes) {
    found.oversized = "it is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB, more than the stores ever hold";
  }
  const bool databaseHolds = database && database->st_size > 0;
  for (std::string_view suffix : kSideFileSuffixes) {
    const fs::path path = sideFile(found.database, suffix);
    const std::optional<struct stat> side = look(path);
    if (side && !S_ISREG(side->st_mode)) {
      found.refused = notRegularWords(name(path), fileKind(side->st_mode));
      return found;
    }
  }
  for (std::string_view suffix : kJournalSuffixes) {
    const std::optional<struct stat> journal = look(sideFile(found.database, suffix));
    found.journalsHold = found.journalsHold || (databaseHolds && journal && journal->st_size > 0);
  }
  // SQLite deletes the log of an empty database; a rollback journal never holds a save, only
  // what a write it undoes overwrote.
  const std::optional<struct stat> log = look(sideFile(found.database, kLogSuffix));
  found.logAlone = !databaseHolds && log && log->st_size > kLogHeaderBytes;
  return found;
}

}  // namespace rt::store
