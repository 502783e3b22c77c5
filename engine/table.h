#pragma once
// The game's 1-based tables: entry 0 is unused (it is stored as the empty text), entries 1..size
// hold the values. Reads past either end never touch memory outside the table: `get` gives a
// fallback, and indexing out of range is reported and lands on a scratch entry.
#include <algorithm>
#include <string>
#include <vector>

namespace escape {

void reportTableIndex(const char* what, int index, int size);

template <class T>
class Table {
 public:
  Table() : v_(1) {}
  explicit Table(int size, const T& fill = T{}) : v_(static_cast<size_t>(size < 0 ? 0 : size) + 1, fill) {}
  Table(std::initializer_list<T> entries) : v_(1) { v_.insert(v_.end(), entries); }

  int size() const { return static_cast<int>(v_.size()) - 1; }
  bool has(int i) const { return i >= 1 && i <= size(); }

  // The entry, or an empty one past either end; read in place, so that a row of a table of
  // tables is not copied to read one of its entries.
  const T& get(int i) const {
    static const T none{};
    return has(i) ? v_[static_cast<size_t>(i)] : none;
  }
  T get(int i, const T& fallback) const { return has(i) ? v_[static_cast<size_t>(i)] : fallback; }

  T& operator[](int i) {
    if (has(i)) return v_[static_cast<size_t>(i)];
    reportTableIndex("table", i, size());
    scratch_ = T{};
    return scratch_;
  }
  const T& operator[](int i) const {
    if (has(i)) return v_[static_cast<size_t>(i)];
    reportTableIndex("table", i, size());
    static const T empty{};
    return empty;
  }

  void push(const T& v) { v_.push_back(v); }
  // Entries 1..size, for range-for.
  auto begin() { return v_.begin() + 1; }
  auto end() { return v_.end(); }
  auto begin() const { return v_.begin() + 1; }
  auto end() const { return v_.end(); }

  bool operator==(const Table& o) const { return v_.size() == o.v_.size() && std::equal(begin(), end(), o.begin()); }

 private:
  std::vector<T> v_;
  T scratch_{};
};

}  // namespace escape
