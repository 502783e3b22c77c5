#pragma once
// A JSON text read into one flat array of entries, one per value, as the art loader reads its
// files: no allocation per value, and texts that hold no escape point into the source text, which
// must therefore outlive the document. A text that is not JSON gives an error with its line and column
// and what was expected there.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace rt::json {

enum class Type : uint8_t { Null, Boolean, Integer, Number, String, Array, Object };

// What the document stores of one value.
struct Entry {
  Type type = Type::Null;
  bool boolean = false;
  uint32_t count = 0;  // elements of an array, members of an object, bytes of a text
  uint32_t end = 0;    // index one past the last entry of the value's contents
  union {
    long long integer;  // a whole number within 64 bits
    double number;      // any other number
    const char* text;
  };
  Entry() : integer(0) {}
};

class Node;

// An object's member: its key and its value.
struct Member;

// Walks the elements of an array or the members of an object.
template <class Item>
class Range {
 public:
  class iterator {
   public:
    iterator(const Entry* entries, uint32_t at) : entries_(entries), at_(at) {}
    Item operator*() const;
    iterator& operator++();
    bool operator!=(const iterator& other) const { return at_ != other.at_; }

   private:
    const Entry* entries_;
    uint32_t at_;
  };
  Range(const Entry* entries, uint32_t first, uint32_t end) : entries_(entries), first_(first), end_(end) {}
  iterator begin() const { return {entries_, first_}; }
  iterator end() const { return {entries_, end_}; }

 private:
  const Entry* entries_;
  uint32_t first_, end_;
};

// A value inside a document, as the reading walks it: a handle on its entry, copied freely while
// the document lives. An empty Node stands for a member that is not there.
class Node {
 public:
  Node() = default;
  Node(const Entry* entries, uint32_t at) : entries_(entries), at_(at) {}

  explicit operator bool() const { return entries_ != nullptr; }
  Type type() const { return entry().type; }
  bool isObject() const { return type() == Type::Object; }
  bool isArray() const { return type() == Type::Array; }
  bool isString() const { return type() == Type::String; }
  bool isBoolean() const { return type() == Type::Boolean; }
  bool isInteger() const { return type() == Type::Integer; }
  bool isNumber() const { return type() == Type::Integer || type() == Type::Number; }

  std::string_view text() const { return {entry().text, entry().count}; }
  bool boolean() const { return entry().boolean; }
  long long integer() const { return entry().integer; }
  double number() const { return isInteger() ? static_cast<double>(entry().integer) : entry().number; }
  // Elements of an array, members of an object.
  size_t size() const { return isString() ? 0 : entry().count; }

  // The first member of an object under `key`, or an empty Node.
  Node find(std::string_view key) const;
  // The element at `index` of an array (index < size()).
  Node operator[](size_t index) const;
  Range<Node> elements() const { return {entries_, at_ + 1, entry().end}; }
  Range<Member> members() const { return {entries_, at_ + 1, entry().end}; }

 private:
  const Entry& entry() const { return entries_[at_]; }
  const Entry* entries_ = nullptr;
  uint32_t at_ = 0;
};

struct Member {
  std::string_view key;
  Node value;
};

// A place inside a document as a JSON pointer ("/symbols/Root/children/3"), made into text only
// when a message needs it. Each step refers to its parent, which must outlive it.
class Path {
 public:
  Path() = default;  // the whole document
  Path(const Path& parent, std::string_view key) : parent_(&parent), key_(key) {}
  Path(const Path& parent, size_t index) : parent_(&parent), index_(index), isIndex_(true) {}
  // Keys escaped as JSON pointers escape them, and every byte outside printable ASCII as \xNN.
  std::string text() const;

 private:
  const Path* parent_ = nullptr;
  std::string_view key_;
  size_t index_ = 0;
  bool isIndex_ = false;
};

class Document {
 public:
  // Texts nested deeper than this are refused: the reading descends recursively.
  static constexpr int kMaxDepth = 512;
  // Entries are numbered, and texts measured, in 32 bits.
  static constexpr size_t kMaxSize = UINT32_MAX / 2;

  explicit Document(std::string_view text);
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  bool ok() const { return error_.empty(); }
  // Where the text stops being JSON ("line 3, column 7: expected ...").
  const std::string& error() const { return error_; }
  Node root() const { return ok() ? Node(entries_.data(), 0) : Node(); }

 private:
  friend class Parser;
  std::vector<Entry> entries_;
  std::deque<std::string> unescaped_;  // texts that held escapes, decoded
  std::string error_;
};

template <>
inline Node Range<Node>::iterator::operator*() const {
  return {entries_, at_};
}
template <>
inline Range<Node>::iterator& Range<Node>::iterator::operator++() {
  at_ = entries_[at_].end;
  return *this;
}
template <>
inline Member Range<Member>::iterator::operator*() const {
  return {Node(entries_, at_).text(), Node(entries_, at_ + 1)};
}
template <>
inline Range<Member>::iterator& Range<Member>::iterator::operator++() {
  at_ = entries_[at_ + 1].end;
  return *this;
}

}  // namespace rt::json
