#include "runtime/store/value_codec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "runtime/store/store_limits.h"

namespace rt::store {
namespace {

// Lists and objects nest at most this deep in a saved value: deeper ones are neither written nor
// read back, since writing them again would risk the stack.
constexpr int kMaxDepth = 64;
constexpr size_t kExcerptBytes = 80;

void addLoss(std::string& loss, const std::string& what) {
  if (loss.find(what) != std::string::npos) return;
  if (!loss.empty()) loss += "; ";
  loss += what;
}

// The text being written: a buffer grown by doubling, written through a plain pointer.
class Output {
 public:
  // Room for `more` bytes at the returned place; `wrote` says how many were used.
  char* room(size_t more) {
    if (static_cast<size_t>(end_ - at_) < more) grow(more);
    return at_;
  }
  void wrote(size_t bytes) { at_ += bytes; }
  void put(char c) {
    *room(1) = c;
    ++at_;
  }
  void put(std::string_view text) {
    std::memcpy(room(text.size()), text.data(), text.size());
    at_ += text.size();
  }
  std::string take() {
    buffer_.resize(static_cast<size_t>(at_ - buffer_.data()));
    return std::move(buffer_);
  }

 private:
  void grow(size_t more) {
    const size_t used = static_cast<size_t>(at_ - buffer_.data());
    buffer_.resize(std::max(2 * buffer_.size(), used + more + 64));
    at_ = buffer_.data() + used;
    end_ = buffer_.data() + buffer_.size();
  }
  std::string buffer_;
  char* at_ = buffer_.data();
  char* end_ = at_;
};

// Writes a value as compact JSON in one pass, byte for byte as Value::dump() writes it, and notes
// what the text cannot hold. Texts that need escaping and fractional numbers, rare in a record,
// go through dump() itself. A value nested deeper than a saved value may be is cut there: what
// is below is saved as null.
class Encoder {
 public:
  explicit Encoder(std::string& loss) : loss_(loss) {}

  // Numbers and texts, most of a record, are written in place, without a further call (the
  // inlining is asked for: left to itself, the compiler keeps the calls, a fifth slower).
  [[gnu::always_inline]] void write(const Value& value, int depth) {
    switch (value.type()) {
      case Value::value_t::number_integer:
        writeWhole(*value.get_ptr<const Value::number_integer_t*>());
        break;
      case Value::value_t::string:
        writeText(*value.get_ptr<const Value::string_t*>());
        break;
      default:
        writeOther(value, depth);
        break;
    }
  }

  std::string take() { return out_.take(); }

 private:
  void writeOther(const Value& value, int depth) {
    switch (value.type()) {
      case Value::value_t::null:
        out_.put("null");
        break;
      case Value::value_t::boolean:
        out_.put(*value.get_ptr<const Value::boolean_t*>() ? "true" : "false");
        break;
      case Value::value_t::number_unsigned:
        writeWhole(*value.get_ptr<const Value::number_unsigned_t*>());
        break;
      case Value::value_t::number_float:
        if (!std::isfinite(*value.get_ptr<const Value::number_float_t*>())) {
          addLoss(loss_, "a number that is not finite (NaN or infinity) is saved as null");
        }
        out_.put(value.dump());
        break;
      case Value::value_t::array:
        if (tooDeep(depth)) break;
        writeList(*value.get_ptr<const Value::array_t*>(), depth);
        break;
      case Value::value_t::object:
        if (tooDeep(depth)) break;
        writeObject(*value.get_ptr<const Value::object_t*>(), depth);
        break;
      default:  // binary and discarded values never come from a saved text
        out_.put(value.dump(-1, ' ', false, Value::error_handler_t::replace));
        break;
    }
  }

  // `depth`: how many lists and objects hold the one about to be written.
  bool tooDeep(int depth) {
    if (depth < kMaxDepth) return false;
    addLoss(loss_, "lists or objects nested deeper than " + std::to_string(kMaxDepth) + " levels are saved as null");
    out_.put("null");
    return true;
  }

  template <typename Whole>
  void writeWhole(Whole number) {
    if (number >= 0 && number < 10) {  // flags and small counts, most of a record
      out_.put(static_cast<char>('0' + number));
      return;
    }
    constexpr size_t kLongest = 20;  // digits of the largest 64-bit number, or a sign and 19
    char* at = out_.room(kLongest);
    out_.wrote(static_cast<size_t>(std::to_chars(at, at + kLongest, number).ptr - at));
  }

  static bool plain(const std::string& text) {
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte >= 0x80 || byte == '"' || byte == '\\') return false;
    }
    return true;
  }

  [[gnu::always_inline]] void writeText(const std::string& text) {
    if (plain(text)) {
      char* at = out_.room(text.size() + 2);
      *at = '"';
      std::memcpy(at + 1, text.data(), text.size());
      at[text.size() + 1] = '"';
      out_.wrote(text.size() + 2);
      return;
    }
    const Value single(text);
    try {
      out_.put(single.dump());
    } catch (const Value::type_error&) {
      // Only a text that is not UTF-8 gets here: JSON has no form for its bad bytes.
      out_.put(single.dump(-1, ' ', false, Value::error_handler_t::replace));
      addLoss(loss_, "a text that is not valid UTF-8 is saved with its bad bytes replaced");
    }
  }

  void writeList(const Value::array_t& list, int depth) {
    out_.put('[');
    for (size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out_.put(',');
      write(list[i], depth + 1);
    }
    out_.put(']');
  }

  void writeObject(const Value::object_t& object, int depth) {
    out_.put('{');
    bool first = true;
    for (const auto& [name, member] : object) {
      if (!first) out_.put(',');
      first = false;
      writeText(name);
      out_.put(':');
      write(member, depth + 1);
    }
    out_.put('}');
  }

  Output out_;
  std::string& loss_;
};

}  // namespace

EncodedValue encodeValue(const Value& value) {
  EncodedValue out;
  Encoder encoder(out.loss);
  encoder.write(value, 0);
  out.text = encoder.take();
  if (out.text.size() > kMaxValueBytes) {
    out.text = "null";
    addLoss(out.loss, "a value whose saved text would pass " + std::to_string(kMaxValueBytes >> 20) + " MiB is saved as null");
  }
  return out;
}

std::string excerpt(std::string_view text) {
  std::string shown = Value(std::string(text.substr(0, kExcerptBytes))).dump(-1, ' ', false, Value::error_handler_t::replace);
  if (text.size() > kExcerptBytes) shown += "... (" + std::to_string(text.size()) + " bytes)";
  return shown;
}

namespace {

// Follows a text through the JSON reader without building its value: memory stays that of the
// nesting, whatever the text holds.
class Checker : public nlohmann::json_sax<Value> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(size_t) override { return ++depth_ <= kMaxDepth; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return --depth_, true; }
  bool start_array(size_t) override { return ++depth_ <= kMaxDepth; }
  bool end_array() override { return --depth_, true; }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  int depth_ = 0;
};

}  // namespace

bool isSavedValue(std::string_view text) {
  if (text.size() > kMaxValueBytes) return false;
  Checker checker;
  return Value::sax_parse(text, &checker);
}

std::optional<Value> decodeValue(std::string_view text) {
  if (text.size() > kMaxValueBytes) return std::nullopt;
  bool tooDeep = false;
  // `depth` counts the lists and objects that hold the one starting.
  auto watchDepth = [&tooDeep](int depth, Value::parse_event_t event, Value&) {
    const bool starts = event == Value::parse_event_t::array_start || event == Value::parse_event_t::object_start;
    if (starts && depth >= kMaxDepth) tooDeep = true;
    return !tooDeep;
  };
  Value value = Value::parse(text, watchDepth, /*allow_exceptions=*/false);
  if (tooDeep || value.is_discarded()) return std::nullopt;
  return value;
}

}  // namespace rt::store
