/*
 * Parses JSON by recursive descent into one flat list of entries in text order. Each entry's `end`
 * is the index just past everything that belongs to it, so a value can be stepped over whole. The
 * parsing methods share the cursor p_: on success each leaves it just behind what it read, and on
 * failure the error is already recorded and the caller must only pass the false on. Texts without
 * escapes point into the source, which must therefore outlive the document.
 */
#include "runtime/core/json_document.h"

#include <charconv>
#include <cmath>

#include "runtime/core/printable.h"

namespace rt::json {

// Scans the members in order, so the first of several equal keys wins; a key that is not found
// gives a default Node. The test for an empty key keeps key[0] from being read where there is no
// first letter.
Node Node::find(std::string_view key) const {
  for (const Member& m : members()) {
    // Most keys differ in length or in their first letter.
    if (m.key.size() == key.size() && (key.empty() || (m.key[0] == key[0] && m.key == key))) return m.value;
  }
  return {};
}

// Walks from the first element, so the cost grows with the index. The index must be below the
// number of elements, as the walk does not look for the end.
Node Node::operator[](size_t index) const {
  auto it = elements().begin();
  while (index-- > 0) ++it;
  return *it;
}

std::string Path::text() const {
  if (!parent_) return "/";
  // The root's own text is left out, as its slash would double the next one: the result is
  // "/levels/3", not "//levels/3".
  std::string out = parent_->parent_ ? parent_->text() : "";
  out += '/';
  if (isIndex_) return out + std::to_string(index_);
  std::string key;
  // These are the escapes of JSON Pointer. One pass over the original key keeps a '~' written for
  // a slash from being escaped again: "a/b~c" becomes "a~1b~0c".
  for (char c : key_) {
    if (c == '~') key += "~0";
    else if (c == '/') key += "~1";
    else key += c;
  }
  return out + printable(key);
}

// Reads one JSON text (RFC 8259, with an optional leading byte order mark) into the document's
// entries: a container's entry comes first, its elements or members (key, value) follow it.
class Parser {
 public:
  Parser(std::string_view text, Document& doc)
      : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), doc_(doc) {}

  void run() {
    if (static_cast<size_t>(end_ - p_) > Document::kMaxSize) {
      doc_.error_ = "line 1, column 1: expected a text of at most " + std::to_string(Document::kMaxSize) + " bytes";
      return;
    }
    if (end_ - p_ >= 3 && std::string_view(p_, 3) == "\xEF\xBB\xBF") p_ += 3;
    skipSpace();
    if (!value(1)) return;
    skipSpace();
    if (p_ != end_) fail("expected the end of the text after the value");
  }

 private:
  bool fail(const std::string& expected) {
    int line = 1, column = 1;
    for (const char* c = begin_; c < p_; ++c) {
      if (*c == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    const std::string found = p_ == end_ ? "the end of the text" : "'" + printable(std::string_view(p_, 1)) + "'";
    doc_.error_ = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + expected + ", found " + found;
    doc_.entries_.clear();
    return false;
  }

  void skipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  // Gives an index rather than a reference, because later entries may move the list in memory.
  uint32_t push(Type type) {
    doc_.entries_.emplace_back().type = type;
    return static_cast<uint32_t>(doc_.entries_.size() - 1);
  }

  // Must run after the contents are pushed, as the list's size then marks the end of the subtree.
  // "[1,2]" gives the array entry 0 a count of 2 and an end of 3.
  void close(uint32_t at, uint32_t count) {
    doc_.entries_[at].count = count;
    doc_.entries_[at].end = static_cast<uint32_t>(doc_.entries_.size());
  }

  bool value(int depth) {
    if (p_ == end_) return fail("expected a value");
    switch (*p_) {
      case '{':
        return container(depth, Type::Object, '}');
      case '[':
        return container(depth, Type::Array, ']');
      case '"':
        return string();
      case 't':
        return literal("true", Type::Boolean, true);
      case 'f':
        return literal("false", Type::Boolean, false);
      case 'n':
        return literal("null", Type::Null, false);
      default:
        return number();
    }
  }

  bool container(int depth, Type type, char closing) {
    // value and container call each other, so this bound also limits how much stack a deeply
    // nested text can use.
    if (depth > Document::kMaxDepth) return fail("expected values nested at most " + std::to_string(Document::kMaxDepth) + " deep");
    const uint32_t at = push(type);
    ++p_;
    skipSpace();
    uint32_t count = 0;
    // The empty container is settled here because the loop requires a value on every turn; that is
    // also what refuses a comma before the closing bracket.
    if (p_ != end_ && *p_ == closing) {
      ++p_;
      close(at, 0);
      return true;
    }
    const std::string more = std::string("expected ',' or '") + closing + "'";
    while (true) {
      if (type == Type::Object) {
        if (p_ == end_ || *p_ != '"') return fail("expected a key in double quotes");
        // The key becomes an entry of its own ahead of its value, yet count rises once per pair:
        // {"a":1} has a count of 1 and an end of 3.
        if (!string()) return false;
        skipSpace();
        if (p_ == end_ || *p_ != ':') return fail("expected ':' after the key");
        ++p_;
        skipSpace();
      }
      if (!value(depth + 1)) return false;
      ++count;
      skipSpace();
      if (p_ != end_ && *p_ == ',') {
        ++p_;
        skipSpace();
        continue;
      }
      if (p_ != end_ && *p_ == closing) {
        ++p_;
        close(at, count);
        return true;
      }
      return fail(more);
    }
  }

  bool literal(std::string_view word, Type type, bool boolean) {
    // Only the word's own length is compared. In "truex" the word passes, and the caller then
    // fails on the x.
    if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) {
      return fail("expected a value");
    }
    p_ += word.size();
    const uint32_t at = push(type);
    doc_.entries_[at].boolean = boolean;
    close(at, 0);
    return true;
  }

  static bool digit(char c) { return c >= '0' && c <= '9'; }

  bool digits() {
    if (p_ == end_ || !digit(*p_)) return fail("expected a digit");
    while (p_ != end_ && digit(*p_)) ++p_;
    return true;
  }

  bool number() {
    const char* start = p_;
    if (*p_ == '-') ++p_;
    if (p_ == end_ || !digit(*p_)) return fail(start == p_ ? "expected a value" : "expected a digit");
    // A leading zero is the whole integer part, so in "012" the number ends after the 0 and the
    // caller refuses the 1.
    if (*p_ == '0') {
      ++p_;
    } else if (!digits()) {
      return false;
    }
    bool whole = true;
    if (p_ != end_ && *p_ == '.') {
      whole = false;
      ++p_;
      if (!digits()) return false;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      whole = false;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (!digits()) return false;
    }
    Entry entry;
    // The form decides, not the value: 100 is an Integer, while 1e2 and 100.0 are Numbers. A
    // failed conversion here means overflow, as the digits were already checked.
    if (whole && std::from_chars(start, p_, entry.integer).ec == std::errc()) {
      entry.type = Type::Integer;
    } else {
      // Whole numbers beyond 64 bits are read as other numbers are.
      entry.type = Type::Number;
      const auto [_, ec] = std::from_chars(start, p_, entry.number);
      if (ec != std::errc() || !std::isfinite(entry.number)) {
        // Moves back so that the report points to the start of the number, for example for 1e400.
        p_ = start;
        return fail("expected a number that a double holds");
      }
    }
    // A scalar ends right after itself; the 1 is added because the entry is not in the list yet.
    entry.end = static_cast<uint32_t>(doc_.entries_.size() + 1);
    doc_.entries_.push_back(entry);
    return true;
  }

  // The length of the UTF-8 sequence at p_ (its first byte is not ASCII), or 0 if it is not one.
  size_t utf8Length() const {
    // Past the end this gives 0, which no range below accepts, so a sequence cut off by the end of
    // the text is refused.
    const auto byte = [this](size_t i) { return p_ + i < end_ ? static_cast<unsigned char>(p_[i]) : 0u; };
    const unsigned c = byte(0);
    const auto tail = [&](size_t i) { return byte(i) >= 0x80 && byte(i) <= 0xBF; };
    if (c >= 0xC2 && c <= 0xDF) return tail(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
      // The narrower bounds refuse longer forms than needed (after E0) and the surrogates D800 to
      // DFFF (after ED). Below, those after F0 and F4 refuse longer forms and anything above
      // 10FFFF.
      const unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
      return byte(1) >= lo && byte(1) <= hi && tail(2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
      const unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
      return byte(1) >= lo && byte(1) <= hi && tail(2) && tail(3) ? 4 : 0;
    }
    return 0;
  }

  bool hex4(unsigned& out) {
    out = 0;
    for (int i = 0; i < 4; ++i, ++p_) {
      if (p_ == end_) return fail("expected four hex digits after \\u");
      const char c = *p_;
      const int v = digit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
      if (v < 0) return fail("expected four hex digits after \\u");
      out = out * 16 + static_cast<unsigned>(v);
    }
    return true;
  }

  // The first byte tells the length and each later one carries six bits: 20AC becomes E2 82 AC.
  static void appendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  bool escape(std::string& out) {
    ++p_;  // the backslash
    if (p_ == end_) return fail("expected an escape after '\\'");
    const char c = *p_++;
    switch (c) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default:
        // Back onto the unknown letter, so that the report shows it and not what follows.
        --p_;
        return fail("expected one of \\\" \\\\ \\/ \\b \\f \\n \\r \\t \\u");
    }
    unsigned cp = 0;
    if (!hex4(cp)) return false;
    if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("expected a high surrogate before a low one");
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      unsigned low = 0;
      if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return fail("expected a low surrogate after a high one");
      p_ += 2;
      if (!hex4(low)) return false;
      if (low < 0xDC00 || low > 0xDFFF) return fail("expected a low surrogate after a high one");
      // Each half carries ten bits: D83D and DE00 give 10000 + (3D << 10) + 200 = 1F600, all in
      // hex.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(out, cp);
    return true;
  }

  // A text in double quotes; p_ stands on the opening quote.
  bool string() {
    ++p_;
    const char* start = p_;
    std::string* unescaped = nullptr;
    while (true) {
      if (p_ == end_) return fail("expected '\"' to close the text");
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') break;
      if (c < 0x20) return fail("expected no control character inside a text (write it as an escape)");
      if (c == '\\') {
        // The first escape copies what was read so far into a string the document keeps; from then
        // on each character is appended there. Texts without escapes are never copied.
        if (!unescaped) unescaped = &doc_.unescaped_.emplace_back(start, p_);
        if (!escape(*unescaped)) return false;
        continue;
      }
      size_t length = 1;
      // The sequence is checked and taken whole, so no byte of it is mistaken for a quote or
      // backslash.
      if (c >= 0x80 && (length = utf8Length()) == 0) return fail("expected UTF-8 inside a text");
      if (unescaped) unescaped->append(p_, length);
      p_ += length;
    }
    Entry entry;
    entry.type = Type::String;
    entry.text = unescaped ? unescaped->data() : start;
    entry.count = static_cast<uint32_t>(unescaped ? unescaped->size() : static_cast<size_t>(p_ - start));
    entry.end = static_cast<uint32_t>(doc_.entries_.size() + 1);
    doc_.entries_.push_back(entry);
    ++p_;
    return true;
  }

  const char* begin_;
  const char* p_;
  const char* end_;
  Document& doc_;
};

Document::Document(std::string_view text) {
  // A rough guess of one entry per six bytes, to save regrowth; a denser text still fits, as the
  // list grows.
  entries_.reserve(text.size() / 6 + 1);
  Parser(text, *this).run();
}

}  // namespace rt::json
