#include "runtime/store/store_opening.h"

#include "runtime/core/debug.h"
#include "runtime/store/found_files.h"
#include "runtime/store/journal_check.h"
#include "runtime/store/set_aside.h"
#include "runtime/store/store_connection.h"
#include "runtime/store/store_files.h"

namespace rt::store {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<StoreFile> made(const fs::path& file, Attempt& attempt, bool writable) {
  return std::make_unique<StoreFile>(file, std::move(attempt.db), std::move(attempt.statements), writable);
}

// Moves a database that is not a store aside, with its side files, and says so in one line.
// False, with `error`, when it cannot be moved.
bool setAsideDatabase(const fs::path& file, const std::string& why, std::string& error) {
  const SetAside aside = setAside(file);
  error = aside.error;
  if (aside.movedTo.empty()) return false;
  Debug::fault(Fault::Kind::Store, file.string() + " cannot be read (" + why + "); moved it aside to " + aside.movedTo.string() +
                                       " and started with empty stores");
  return true;
}

// Moves the database's side files aside and says so in one line: `what` was wrong with them, and
// `then` what the stores go on with. False, with `error`, when they cannot be moved.
bool setAsideSideFiles(const fs::path& file, const std::string& what, const std::string& then, std::string& error) {
  const SetAside aside = setAside(file, Moving::sideFilesOnly);
  error = aside.error;
  if (aside.movedTo.empty()) return false;
  std::string names;
  for (const fs::path& moved : aside.moved) names += (names.empty() ? "" : ", ") + moved.string();
  const char* them = aside.moved.size() == 1 ? "it" : "them";
  Debug::fault(Fault::Kind::Store, what + "; moved " + them + " aside to " + names + " and " + then);
  return true;
}

constexpr const char* kDamagedAndStuck = "the file is damaged and cannot be moved aside";

// The stores cannot be opened: what is in the way could not be moved aside.
Opened stuck(std::string words, const std::string& why, const std::string& error) {
  return {nullptr, std::move(words), why + "; moving it aside failed: " + error};
}

// Moves aside, before SQLite opens anything, what the stores cannot use as it was found: a file far
// too large, a log without its database, journals that are not the database's own. The files are
// moved exactly as they were found. Empty, or why the file cannot be opened now.
Opened setAsideWhatIsNotTheStores(const FoundFiles& found) {
  const fs::path& file = found.database;
  std::string error;
  if (!found.oversized.empty()) {
    if (setAsideDatabase(file, found.oversized, error)) return {};
    return stuck("the file is not the game's and cannot be moved aside", found.oversized, error);
  }
  if (found.logAlone) {
    const std::string what = sideFile(file, kLogSuffix).string() + " holds saved changes of a database that is not there";
    if (setAsideSideFiles(file, what, "started with empty stores", error)) return {};
    return stuck("a log without its database cannot be moved aside", what, error);
  }
  if (!found.journalsHold) return {};
  const JournalCheck check = checkJournals(file);
  switch (check.journals) {
    case Journals::belong:
      return {};
    case Journals::foreign: {
      const std::string what = file.string() + ": its journals are not its own (replayed into it, " + check.why + ")";
      if (setAsideSideFiles(file, what, "kept its saved games", error)) return {};
      return stuck("the journals beside the file are not its own and cannot be moved aside", what, error);
    }
    case Journals::damaged:
      if (setAsideDatabase(file, check.why, error)) return {};
      return stuck(kDamagedAndStuck, "it cannot be read: " + check.why, error);
    case Journals::unknown:
      break;
  }
  return {nullptr, "the saved changes beside the file cannot be checked: " + check.why, check.why};
}

}  // namespace

Opened openForWriting(const fs::path& named) {
  const FoundFiles found = lookAt(named);
  if (!found.refused.empty()) return {nullptr, found.refused, found.refused};
  const fs::path& file = found.database;
  if (Opened notOpened = setAsideWhatIsNotTheStores(found); !notOpened.words.empty()) return notOpened;

  Attempt attempt = connect(file, Access::write);
  if (attempt.problem == Problem::unreadable) {
    const std::string why = attempt.reason;
    attempt = Attempt{};  // closes the file before it is moved
    std::string error;
    if (!setAsideDatabase(file, why, error)) return stuck(kDamagedAndStuck, "it cannot be read: " + why, error);
    attempt = connect(file, Access::write);
  }
  if (attempt.problem != Problem::none) return {nullptr, attempt.words, attempt.reason};
  return {made(file, attempt, true), {}, {}};
}

std::unique_ptr<StoreFile> openForReading(const fs::path& named) {
  const FoundFiles found = lookAt(named);
  if (found.databaseRefused || !found.oversized.empty()) return nullptr;
  // A side file that is something else (a pipe) would stop SQLite's look at the journals: the
  // copy in memory reads none of them.
  if (found.refused.empty()) {
    Attempt attempt = connect(found.database, Access::read);
    if (attempt.problem == Problem::none) return made(found.database, attempt, false);
    // A file another program holds locked may be in the middle of a write: no copy of it is taken.
    const int primary = attempt.rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return nullptr;
  }
  Attempt attempt = connectToCopyInMemory(found.database);
  return attempt.problem == Problem::none ? made(found.database, attempt, false) : nullptr;
}

}  // namespace rt::store
