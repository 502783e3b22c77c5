// The database behind the stores: which connection it has (one that writes, one that only
// reads, or none), the folder's lock, and the writes that failed and are written again.
#include <cerrno>
#include <system_error>

#include "runtime/core/debug.h"
#include "runtime/store/directory_lock.h"
#include "runtime/store/failure_words.h"
#include "runtime/store/local_store.h"
#include "runtime/store/store_opening.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

constexpr const char* kOtherCopyWords = "another copy of the program is using the folder";

// Lock errors that only say the file system keeps no such locks: the stores are then written
// without one, as SQLite's own locks still keep every write whole.
bool locksUnsupported(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS; }

}  // namespace

struct StoreDatabase::Impl {
  explicit Impl(fs::path path) : file(std::move(path)) {}

  // Opens the file for writing unless it is already; false when it cannot be written now.
  bool openForWriting() {
    if (connection && connection->writable()) return true;
    if (!mayWrite) return false;
    const fs::path folder = file.parent_path();
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) return cannotWrite(store::systemFailureWords(ec.value(), folder),
                               "the directory " + folder.string() + " cannot be made: " + ec.message());
    if (!lockFolder()) return false;
    store::Opened opened = store::openForWriting(file);
    if (!opened.file) return cannotWrite(opened.words, opened.detail);
    connection = std::move(opened.file);
    notSaving.clear();
    return true;
  }

  // Opens the file at all: for writing, else for reading only. Why nothing is saved is said by
  // whoever shows the player a line (`notSaving`), once; the debug output keeps the detail.
  void openAtAll() {
    if (openForWriting() || connection) return;
    connection = store::openForReading(file);
    Debug::trace("store", file.string() + " cannot be written (" + detail + "); " +
                              (connection ? "it is read only"
                                          : std::string("the stores live in memory only") +
                                                (mayWrite ? ", and every save tries the file again" : " and nothing is saved")));
  }

  bool lockFolder() {
    int error = 0;
    std::string kind;
    const fs::path lockFile = (file.parent_path().empty() ? fs::path(".") : file.parent_path()) / kLockFileName;
    switch (lock.take(lockFile.parent_path(), kLockFileName, error, kind)) {
      case store::DirectoryLock::State::held:
        return true;
      case store::DirectoryLock::State::heldByOther:
        mayWrite = false;
        return cannotWrite(kOtherCopyWords, "another process holds " + lockFile.string());
      case store::DirectoryLock::State::notAFile: {
        std::string words = store::notRegularWords(kLockFileName, kind);
        return cannotWrite(words, lockFile.string() + ": " + words);
      }
      case store::DirectoryLock::State::unavailable:
        if (locksUnsupported(error)) return true;
        return cannotWrite(store::systemFailureWords(error, file),
                           "the lock file " + lockFile.string() + " cannot be made: " + std::generic_category().message(error));
    }
    return false;
  }

  bool cannotWrite(std::string words, std::string why) {
    notSaving = std::move(words);
    detail = std::move(why);
    return false;
  }

  // Writes the stores' records in one transaction, opening the file for writing first if need
  // be. A failure is reported in the debug output, unless it is the one reported last.
  bool write(const std::vector<store::StoreRows>& stores, const char* doing) {
    std::string failure;
    if (openForWriting() && connection->replace(stores, failure)) {
      if (!reported.empty()) Debug::log("store: " + file.string() + " can be written again; the stores are saved");
      reported.clear();
      notSaving.clear();
      return true;
    }
    if (!failure.empty()) notSaving = failure;
    if (mayWrite && notSaving != reported) {
      Debug::fault(Fault::Kind::Store, std::string(doing) + " " + std::string(stores.front().store) + " in " + file.string() +
                 " failed (" + notSaving + "); the file keeps its earlier record for now, and every later save tries again");
    }
    reported = notSaving;
    return false;
  }

  std::vector<store::StoreRows> pendingRows(std::string_view except) const {
    std::vector<store::StoreRows> out;
    for (const auto& [name, rows] : pending) {
      if (name == except) continue;
      store::StoreRows& record = out.emplace_back(store::StoreRows{name, {}});
      for (const auto& [key, text] : rows) record.rows.push_back({key, text});
    }
    return out;
  }

  fs::path file;
  store::DirectoryLock lock;
  bool mayWrite = true;  // false once another process held the folder: then it only ever reads
  std::unique_ptr<store::StoreFile> connection;  // null when the file could not be opened at all
  std::string notSaving;                         // why nothing is saved now, in plain words
  std::string detail;                            // the same as the system put it
  std::string reported;                          // the problem told last (at opening, or after a write)
  // The records whose last write failed, written again with the next write of any store.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>, std::less<>> pending;
};

StoreDatabase::StoreDatabase(const fs::path& file) : impl_(std::make_unique<Impl>(file)), file_(file) {
  impl_->openAtAll();
  impl_->reported = impl_->notSaving;
}

StoreDatabase::~StoreDatabase() {
  if (!impl_->pending.empty() && impl_->mayWrite) impl_->write(impl_->pendingRows({}), "saving");
}

LocalStore& StoreDatabase::store(const std::string& name) {
  auto it = stores_.find(name);
  if (it == stores_.end()) {
    // The constructor is private to the database, so make_unique cannot reach it.
    it = stores_.emplace(name, std::unique_ptr<LocalStore>(new LocalStore(*this, name))).first;
  }
  return *it->second;
}

const std::string& StoreDatabase::notSaving() const { return impl_->notSaving; }

bool StoreDatabase::write(const LocalStore& store, const char* doing) {
  std::vector<store::StoreRows> stores = {{store.name_, store.rows()}};
  for (store::StoreRows& earlier : impl_->pendingRows(store.name_)) stores.push_back(std::move(earlier));
  if (impl_->write(stores, doing)) {
    impl_->pending.clear();
    return true;
  }
  auto& kept = impl_->pending[store.name_];
  kept.clear();
  for (const store::Row& row : stores.front().rows) kept.emplace_back(row.key, row.text);
  return false;
}

LocalStore::LocalStore(StoreDatabase& db, std::string name) : db_(db), name_(std::move(name)) {
  StoreDatabase::Impl& impl = *db_.impl_;
  if (!impl.connection) impl.openAtAll();
  if (!impl.connection) return;
  for (store::LoadedRow& row : impl.connection->load(name_)) put(row.key, std::move(row.text));
}

}  // namespace rt
