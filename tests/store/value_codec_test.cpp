// The saved form of a value: byte for byte the compact JSON the files have always held, so that
// records saved by earlier versions and by this one read alike; and always a text that reads back.
#include <limits>
#include <random>

#include "runtime/store/store_limits.h"
#include "runtime/store/value_codec.h"
#include "tests/store/store_test.h"

namespace store_test {
namespace {

// Wraps 1 in depth lists from the inside out: nested(2) is [[1]]. Moving the value avoids copying
// the whole nest at every step, which matters at a depth of 5000.
rt::Value nested(int depth) {
  rt::Value value = 1;
  for (int i = 0; i < depth; ++i) {
    rt::Value outer = list();
    outer.push_back(std::move(value));
    value = std::move(outer);
  }
  return value;
}

// Values of every kind a record can hold, nested at random: the same ones in every run.
class RandomValues {
 public:
  rt::Value next(int depth = 0) {
    // From depth 4 on, only the seven plain kinds are drawn, so the recursion ends with at most
    // four containers around a value, far below the 64 levels a saved value may have.
    switch (pick(depth < 4 ? 9 : 7)) {
      case 0: return nullptr;
      case 1: return pick(2) == 1;
      case 2: {
        // The shift is 1 to 63 bits, so the result fits int64_t, its negation cannot overflow, and
        // small numbers turn up as well as huge ones.
        const auto magnitude = static_cast<int64_t>(random_() >> (1 + pick(63)));
        return pick(2) == 1 ? -magnitude : magnitude;
      }
      // The lowest value and the one above it; the negated magnitudes of the previous case never
      // reach the lowest.
      case 3: return std::numeric_limits<int64_t>::min() + static_cast<int64_t>(pick(2));
      case 4: return kFractions[pick(std::size(kFractions))];
      case 5: return kTexts[pick(std::size(kTexts))];
      // The top ten unsigned values, all beyond int64_t.
      case 6: return static_cast<uint64_t>(std::numeric_limits<uint64_t>::max() - pick(10));
      case 7: {
        rt::Value out = list();
        for (size_t n = pick(5); n > 0; --n) out.push_back(next(depth + 1));
        return out;
      }
      default: {
        rt::Value out = rt::Value::object();
        // Keys may repeat and then overwrite, so n is the upper limit of members.
        for (size_t n = pick(4); n > 0; --n) out[kTexts[pick(std::size(kTexts))]] = next(depth + 1);
        return out;
      }
    }
  }

 private:
  // Both ends of the distribution are included, hence the minus 1; below must be at least 1, or
  // the subtraction wraps around.
  size_t pick(size_t below) { return std::uniform_int_distribution<size_t>(0, below - 1)(random_); }
  // 2.0 and -0.0 show whether a whole number keeps its fraction mark and zero its sign.
  static constexpr double kFractions[] = {2.5, 2.0, -0.0, 0.0, 1e-300, 1.0 / 3.0, 1e21, 123456789.125, -7.75e-5};
  static constexpr const char* kTexts[] = {
      "", "a2", "obj19_1", "it's \"quoted\"", "back\\slash", "tab\there", "line\nbreak", "\x01\x1f control", "Tür – 鍵",
      "del \x7f", "/slash", "{\"not\":\"an object\"}"};
  std::mt19937_64 random_{20240611};
};

TEST(SavedForm, IsWhatTheJsonLibraryWritesByteForByte) {
  RandomValues values;
  for (int i = 0; i < 3000; ++i) {
    const rt::Value value = values.next();
    const rt::store::EncodedValue saved = rt::store::encodeValue(value);
    ASSERT_EQ(saved.text, value.dump()) << "value " << i;
    ASSERT_EQ(saved.loss, "") << saved.text;
  }
  for (const auto& [key, value] : levelOneRecord()) EXPECT_EQ(rt::store::encodeValue(value).text, value.dump()) << key;
}

TEST(SavedForm, ANestingDeeperThanASavedValueMayHaveIsCutAndReported) {
  struct Case {
    int depth;
    bool cut;
  };
  for (const Case c : {Case{1, false}, Case{64, false}, Case{65, true}, Case{5000, true}}) {
    SCOPED_TRACE("lists nested " + std::to_string(c.depth) + " deep");
    const rt::store::EncodedValue saved = rt::store::encodeValue(nested(c.depth));
    const std::optional<rt::Value> again = rt::store::decodeValue(saved.text);
    ASSERT_TRUE(again.has_value()) << "the saved text does not read back";
    if (c.cut) {
      // nested(64) is 64 opening brackets, then 1 at index 64; the expected text has null there,
      // since the 65th list is what gets replaced. Depth 5000 gives the same text.
      EXPECT_EQ(again->dump(), nested(64).dump().replace(64, 1, "null"));
      EXPECT_NE(saved.loss.find("nested deeper"), std::string::npos) << saved.loss;
    } else {
      EXPECT_EQ(saved.text, nested(c.depth).dump());
      EXPECT_EQ(saved.loss, "");
    }
  }
}

TEST(SavedForm, ReadsBackExactlyAsDeepAndAsLongAsItIsWritten) {
  struct Case {
    std::string name;
    std::string text;
    bool saved;  // written without loss, and read back
  };
  // The two quotes count towards the limit, hence the minus 2.
  const std::string longest = '"' + std::string(rt::store::kMaxValueBytes - 2, 'a') + '"';
  const Case cases[] = {
      {"lists nested 63 deep", nested(63).dump(), true},
      {"lists nested 64 deep", nested(64).dump(), true},
      {"lists nested 65 deep", nested(65).dump(), false},
      {"objects nested 65 deep", std::string(64, '[') + R"({"a":1})" + std::string(64, ']'), false},
      {"a text as long as a saved value may be", longest, true},
      {"a text one byte longer", "\"a" + longest.substr(1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The texts are already compact, so an uncut value is written as the same bytes it was parsed
    // from.
    const rt::Value value = rt::Value::parse(c.text);
    const rt::store::EncodedValue saved = rt::store::encodeValue(value);
    EXPECT_EQ(saved.loss.empty(), c.saved) << saved.loss;
    EXPECT_EQ(saved.text == c.text, c.saved);
    // Reading applies the same limits to the original text, so one that would be cut in writing is
    // refused here.
    EXPECT_EQ(rt::store::decodeValue(c.text).has_value(), c.saved);
    EXPECT_EQ(rt::store::isSavedValue(c.text), c.saved);
    EXPECT_TRUE(rt::store::decodeValue(saved.text).has_value()) << "what is written always reads back";
  }
}

TEST(SavedForm, IsCheckedWithoutDecodingAsItWouldBeDecoded) {
  const std::string texts[] = {"", "1", "1 2", "[", "[]]", R"(["",[0,"a2",0)", "\"\xff\"", "nul", "-", "1e400", "{\"a\":}", "[1,]",
                               R"({"a":[1,{"b":null}]})", "  [ true , false ]  "};
  // Only agreement is checked, not which texts are valid: 1e400 fits the JSON grammar but no
  // double, and \xff is not UTF-8.
  for (const std::string& text : texts) EXPECT_EQ(rt::store::isSavedValue(text), rt::store::decodeValue(text).has_value()) << text;
}

}  // namespace
}  // namespace store_test
