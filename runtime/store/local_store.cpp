/*
 * Holds one store's record in memory as encoded text and hands the whole of it to the database on
 * flush or clear. A vector keeps the entries in first-write order and a map gives each key's place
 * in it; entries are never removed singly, so places stay valid until clear empties both.
 */
#include "runtime/store/local_store.h"

#include "runtime/core/debug.h"
#include "runtime/store/store_file.h"
#include "runtime/store/store_limits.h"
#include "runtime/store/value_codec.h"

namespace rt {

size_t LocalStore::size() const { return bytes_; }

bool LocalStore::has(const std::string& key) const { return index_.count(key) > 0; }

// The view points into the entry itself, so a later put or clear can leave it dangling.
std::string_view LocalStore::savedText(const std::string& key) const {
  const auto found = index_.find(key);
  return found == index_.end() ? std::string_view() : std::string_view(entries_[found->second].text);
}

Value LocalStore::get(const std::string& key) const {
  const auto found = index_.find(key);
  if (found == index_.end()) return nullptr;
  // Every text here was read back from the file as a saved value, or written by the encoder,
  // whose texts always read back.
  return store::decodeValue(entries_[found->second].text).value_or(nullptr);
}

void LocalStore::set(const std::string& key, const Value& value) {
  store::EncodedValue encoded = store::encodeValue(value);
  if (!encoded.loss.empty()) Debug::fault(Fault::Kind::Store, name_ + ": key " + store::excerpt(key) + ": " + encoded.loss);
  // A store is never written larger than it can be read back.
  const bool added = !has(key);
  // An absent key has empty saved text, so nothing is subtracted. Replacing a one-byte text with
  // two bytes under key "ab" gives 3 - 1 + 0 + 2 = 4.
  const size_t after = bytes_ - savedText(key).size() + (added ? key.size() : 0) + encoded.text.size();
  if (const auto passed = store::limitPassed(entries_.size() + (added ? 1 : 0), after)) {
    Debug::fault(Fault::Kind::Store, name_ + ": key " + store::excerpt(key) + " is not saved: the store would hold more than " + *passed);
    return;
  }
  put(key, std::move(encoded.text));
}

std::vector<std::string> LocalStore::keys() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const Entry& entry : entries_) out.push_back(entry.key);
  return out;
}

bool LocalStore::flush() { return db_.write(*this, "saving"); }

void LocalStore::clear() {
  entries_.clear();
  index_.clear();
  bytes_ = 0;
  // If this write fails, the database keeps the empty record pending, so a later write still
  // clears the old rows.
  db_.write(*this, "clearing");
}

void LocalStore::put(const std::string& key, std::string text) {
  // The size before the push is the new entry's place; a known key keeps its place.
  const auto [found, added] = index_.try_emplace(key, entries_.size());
  if (added) {
    bytes_ += key.size() + text.size();
    entries_.push_back({key, std::move(text)});
  } else {
    std::string& kept = entries_[found->second].text;
    bytes_ = bytes_ - kept.size() + text.size();
    kept = std::move(text);
  }
}

std::vector<store::Row> LocalStore::rows() const {
  std::vector<store::Row> out;
  out.reserve(entries_.size());
  for (const Entry& entry : entries_) out.push_back({entry.key, entry.text});
  return out;
}

}  // namespace rt
