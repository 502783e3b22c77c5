#include "runtime/store/failure_words.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/core/printable.h"

namespace rt::store {
namespace {

namespace fs = std::filesystem;

// Whether this process may write the path, as its effective and file-system identity sees it.
bool mayWrite(const fs::path& path) { return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

// A refusal to write: of the file, of the folder, or of the way into the folder.
std::string readOnlyWords(const fs::path& file) {
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  if (faccessat(AT_FDCWD, folder.c_str(), X_OK, AT_EACCESS) != 0 && errno == EACCES) {
    return "the folder may not be entered (its permissions or those of a folder above it)";
  }
  const bool fileExists = faccessat(AT_FDCWD, file.c_str(), F_OK, AT_EACCESS) == 0;
  return mayWrite(folder) && fileExists && !mayWrite(file) ? "the file is read-only" : "the folder is read-only";
}

// SQLite refuses names longer than its file-name buffer, whatever the system allows.
bool tooLongForSqlite(const fs::path& file) {
  std::error_code ec;
  // A short relative name can be too long once made absolute. If that fails, the path is measured
  // as given.
  const fs::path full = fs::absolute(file, ec);
  const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  return vfs && (ec ? file : full).string().size() >= static_cast<size_t>(vfs->mxPathname);
}

}  // namespace

std::string systemFailureWords(int error, const fs::path& file) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "the disk is full";
    case EROFS:
    case EACCES:
    case EPERM:
      return readOnlyWords(file);
    case ENAMETOOLONG:
      return "the path is too long";
    case ENOTDIR:
      return "a part of the folder's path is a file";
    case EIO:
      return "the disk reported an error";
    default:
      return "the system refused it: " + printable(std::strerror(error));
  }
}

std::string notRegularWords(const std::string& name, const std::string& kind) {
  return name + " is " + kind + ", not a regular file";
}

std::string failureWords(sqlite3* db, int rc, const fs::path& file) {
  // The low byte is the primary code: SQLITE_IOERR_WRITE, 778 or 0x30a, gives 10, SQLITE_IOERR.
  switch (rc & 0xff) {
    case SQLITE_FULL:
      return "the disk is full";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "another program is using the file";
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return readOnlyWords(file);
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR: {
      // SQLite keeps the system's own error only for these two.
      const int error = db ? sqlite3_system_errno(db) : 0;
      // Tested before the system error is used, so that a name SQLite refuses for its length is
      // not put down to another cause.
      if ((rc & 0xff) == SQLITE_CANTOPEN && error != ENAMETOOLONG && tooLongForSqlite(file)) return "the path is too long";
      if (error != 0) return systemFailureWords(error, file);
      return (rc & 0xff) == SQLITE_IOERR ? "the disk reported an error" : "the file cannot be opened";
    }
    default:
      // Without a connection there is no message of its own to read, so the code's general text
      // serves.
      return "the database refused it: " + printable(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  }
}

}  // namespace rt::store
