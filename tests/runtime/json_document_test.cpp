// The art's JSON reader: it reads what JSON allows, as JSON means it, and refuses the rest with
// the line, the column and what was expected there.
#include "runtime/core/json_document.h"

#include <gtest/gtest.h>

#include <string>

namespace rt::json {
namespace {

TEST(JsonDocument, ReadsObjectsArraysAndScalars) {
  // The raw string keeps the JSON exactly as written; the last member has an empty key, which JSON
  // allows, so the object has three members.
  const Document doc(R"({"a": [1, -2, 3.5, 1e2, true, false, null], "b": {"c": "d"}, "": 0})");
  ASSERT_TRUE(doc.ok()) << doc.error();
  const Node root = doc.root();
  ASSERT_TRUE(root.isObject());
  EXPECT_EQ(root.size(), 3u);
  const Node a = root.find("a");
  ASSERT_TRUE(a.isArray());
  ASSERT_EQ(a.size(), 7u);
  EXPECT_EQ(a[0].integer(), 1);
  EXPECT_EQ(a[1].integer(), -2);
  // Whether a number is whole depends on how it is written as well as on its value: 3.5 fails
  // here, and 1e2 fails below although number() gives 100 for it.
  EXPECT_FALSE(a[2].isInteger());
  EXPECT_EQ(a[2].number(), 3.5);
  EXPECT_FALSE(a[3].isInteger()) << "a number with an exponent is not a whole number in the art";
  EXPECT_EQ(a[3].number(), 100);
  EXPECT_TRUE(a[4].isBoolean() && a[4].boolean());
  EXPECT_TRUE(a[5].isBoolean() && !a[5].boolean());
  EXPECT_EQ(a[6].type(), Type::Null);
  EXPECT_EQ(root.find("b").find("c").text(), "d");
  // The member under the empty key holds 0, yet the node tests true. A node's truth says that the
  // member exists, not what it holds, and a key that is not there gives a false node.
  EXPECT_TRUE(root.find(""));
  EXPECT_FALSE(root.find("missing"));
  std::string keys;
  for (const Member& m : root.members()) keys += std::string(m.key) + ";";
  EXPECT_EQ(keys, "a;b;;") << "members in the order written";
}

TEST(JsonDocument, DecodesEscapesAndKeepsUtf8) {
  const Document doc(R"(["a\"b\\c\/d\b\f\n\r\t", "\u00e9\u20AC\ud83d\ude00", "é€😀", "\u0000"])");
  ASSERT_TRUE(doc.ok()) << doc.error();
  EXPECT_EQ(doc.root()[0].text(), "a\"b\\c/d\b\f\n\r\t");
  EXPECT_EQ(doc.root()[1].text(), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(doc.root()[2].text(), doc.root()[1].text());
  // The expected text is built with a length, because a plain "\0" literal would convert to an
  // empty string and miss the one zero byte.
  EXPECT_EQ(doc.root()[3].text(), std::string(1, '\0'));
}

TEST(JsonDocument, WholeNumbersBeyondSixtyFourBitsAreOtherNumbers) {
  // The first number is 2^63 - 1, the largest signed 64-bit value. One more no longer fits and is
  // kept as a number that is not an integer, while -2^63 still fits.
  const Document doc("[9223372036854775807, 9223372036854775808, -9223372036854775808]");
  ASSERT_TRUE(doc.ok()) << doc.error();
  EXPECT_EQ(doc.root()[0].integer(), 9223372036854775807LL);
  EXPECT_FALSE(doc.root()[1].isInteger());
  EXPECT_TRUE(doc.root()[1].isNumber());
  EXPECT_TRUE(doc.root()[2].isInteger());
}

TEST(JsonDocument, AByteOrderMarkAndSpaceAroundTheValueAreAllowed) {
  const Document doc("\xEF\xBB\xBF \r\n\t{}\n");
  ASSERT_TRUE(doc.ok()) << doc.error();
  EXPECT_TRUE(doc.root().isObject());
}

struct BadJson {
  const char* what;
  std::string text;
  const char* expect;  // the whole message
};

// GoogleTest finds this function through the namespace of BadJson, so it must stay beside the
// struct. A failing case then prints its short name instead of the bytes of the object.
void PrintTo(const BadJson& c, std::ostream* out) { *out << c.what; }

class JsonDocumentErrors : public ::testing::TestWithParam<BadJson> {};

TEST_P(JsonDocumentErrors, SayTheLineTheColumnAndWhatWasExpected) {
  const BadJson& c = GetParam();
  const Document doc(c.text);
  EXPECT_FALSE(doc.ok());
  // A document that failed to parse gives a root that tests false, so no partly read tree can be
  // used by mistake.
  EXPECT_FALSE(doc.root());
  EXPECT_EQ(doc.error(), c.expect);
}

// Columns count from 1, and most cases name the character that could not continue the value: in
// "[1,]" the ']' is column 4. An unfinished word, an oversized number and a bad UTF-8 sequence are
// reported where they begin, so 1e400 gives column 2. A lone surrogate is reported just after its
// escape. In the last case 512 brackets are accepted and the 513th is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonDocumentErrors,
    ::testing::Values(
        BadJson{"empty", "", "line 1, column 1: expected a value, found the end of the text"},
        BadJson{"cut short", "{\"a\": ", "line 1, column 7: expected a value, found the end of the text"},
        BadJson{"on a later line", "{\n  \"a\": tru\n}", "line 2, column 8: expected a value, found 't'"},
        BadJson{"two values", "{} {}", "line 1, column 4: expected the end of the text after the value, found '{'"},
        BadJson{"a trailing comma", "[1,]", "line 1, column 4: expected a value, found ']'"},
        BadJson{"no comma", "[1 2]", "line 1, column 4: expected ',' or ']', found '2'"},
        BadJson{"no colon", "{\"a\" 1}", "line 1, column 6: expected ':' after the key, found '1'"},
        BadJson{"a key without quotes", "{a: 1}", "line 1, column 2: expected a key in double quotes, found 'a'"},
        BadJson{"a leading zero", "[01]", "line 1, column 3: expected ',' or ']', found '1'"},
        BadJson{"a bare minus", "[-]", "line 1, column 3: expected a digit, found ']'"},
        BadJson{"no digit after the point", "[1.]", "line 1, column 4: expected a digit, found ']'"},
        BadJson{"a number too large", "[1e400]", "line 1, column 2: expected a number that a double holds, found '1'"},
        BadJson{"an open text", "[\"abc", "line 1, column 6: expected '\"' to close the text, found the end of the text"},
        BadJson{"a raw line break in a text", "[\"a\nb\"]",
                "line 1, column 4: expected no control character inside a text (write it as an escape), found '\\x0A'"},
        BadJson{"an unknown escape", R"(["\x"])", R"(line 1, column 4: expected one of \" \\ \/ \b \f \n \r \t \u, found 'x')"},
        BadJson{"a short \\u", R"(["\u12"])", "line 1, column 7: expected four hex digits after \\u, found '\"'"},
        BadJson{"a lone low surrogate", R"(["\udc00"])", "line 1, column 9: expected a high surrogate before a low one, found '\"'"},
        BadJson{"a lone high surrogate", R"(["\ud800x"])", "line 1, column 9: expected a low surrogate after a high one, found 'x'"},
        BadJson{"bad UTF-8", "[\"\xC3\x28\"]", "line 1, column 3: expected UTF-8 inside a text, found '\\xC3'"},
        BadJson{"an overlong UTF-8 form", "[\"\xE0\x80\xAF\"]", "line 1, column 3: expected UTF-8 inside a text, found '\\xE0'"},
        BadJson{"a UTF-8 surrogate", "[\"\xED\xA0\x80\"]", "line 1, column 3: expected UTF-8 inside a text, found '\\xED'"},
        BadJson{"past the last code point", "[\"\xF4\x90\x80\x80\"]", "line 1, column 3: expected UTF-8 inside a text, found '\\xF4'"},
        BadJson{"a control byte outside a text", "[\x1B]", "line 1, column 2: expected a value, found '\\x1B'"},
        BadJson{"nested too deep", std::string(600, '['), "line 1, column 513: expected values nested at most 512 deep, found '['"}));

}  // namespace
}  // namespace rt::json
