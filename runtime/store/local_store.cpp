#include "runtime/store/local_store.h"

#include <algorithm>

#include "runtime/store/store_file.h"
#include "runtime/store/value_codec.h"

namespace rt {

struct StoreDatabase::Impl {
  std::unique_ptr<store::StoreFile> file;  // null: the stores live in memory only
};

LocalStore::LocalStore(StoreDatabase& db, std::string name) : db_(db), name_(std::move(name)) {
  if (!db_.impl_->file) return;
  for (auto& [key, value] : db_.impl_->file->load(name_)) set(key, std::move(value));
}

size_t LocalStore::size() const {
  size_t bytes = 0;
  for (const auto& [key, value] : entries_) bytes += key.size() + store::encodeValue(value).text.size();
  return bytes;
}

bool LocalStore::has(const std::string& key) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry.first == key; });
}

Value LocalStore::get(const std::string& key) const {
  for (const auto& [k, value] : entries_) {
    if (k == key) return value;
  }
  return nullptr;
}

void LocalStore::set(const std::string& key, Value value) {
  for (auto& [k, stored] : entries_) {
    if (k == key) {
      stored = std::move(value);
      return;
    }
  }
  entries_.emplace_back(key, std::move(value));
}

std::vector<std::string> LocalStore::keys() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& entry : entries_) out.push_back(entry.first);
  return out;
}

bool LocalStore::flush() { return db_.impl_->file && db_.impl_->file->replace(name_, entries_); }

void LocalStore::clear() {
  entries_.clear();
  if (db_.impl_->file) db_.impl_->file->erase(name_);
}

StoreDatabase::StoreDatabase(const std::filesystem::path& file) : impl_(std::make_unique<Impl>()), file_(file) {
  impl_->file = store::StoreFile::open(file);
}

StoreDatabase::~StoreDatabase() = default;

LocalStore& StoreDatabase::store(const std::string& name) {
  auto it = stores_.find(name);
  if (it == stores_.end()) {
    // The constructor is private to the database, so make_unique cannot reach it.
    it = stores_.emplace(name, std::unique_ptr<LocalStore>(new LocalStore(*this, name))).first;
  }
  return *it->second;
}

}  // namespace rt
