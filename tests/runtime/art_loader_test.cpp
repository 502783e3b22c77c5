// The art loader: good files load; bad ones are rejected with the file, the JSON path and what
// was expected, never a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/core/art.h"
#include "tests/support/temp_dir.h"

namespace rt {
namespace {

std::string manifest(const std::string& symbols, const std::string& extra = "") {
  return R"({"stage":{"width":800,"height":480,"frameRate":30},"root":"Root",)" + extra + R"("symbols":)" + symbols + "}";
}

TEST(ArtLoader, LoadsSymbolsLabelsSpansTextsAndSounds) {
  ArtLoad load = loadArtFromText(manifest(R"({
    "Root": {"kind": "screen", "frames": 3, "labels": {"a2": 2, "a1": 1}, "stops": [1],
      "images": {"2": "pics/title.png"},
      "children": [
        {"name": "btn", "symbol": "Button", "frames": [2, 3], "x": 5, "y": 6, "w": 70, "h": 30, "visible": false},
        {"name": "caption", "text": "Hello", "fontSize": 12, "w": 100, "h": 20}
      ]},
    "Button": {"kind": "button", "frames": 2}
  })", R"("sounds":{"Button":"sounds/button.wav"},)"),
                                 "game.json");
  ASSERT_TRUE(load.art) << load.error;
  const ArtLibrary& art = *load.art;
  EXPECT_EQ(art.stageWidth, 800);
  EXPECT_EQ(art.frameRate, 30);
  const Symbol* root = art.find("Root");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->labels, (std::vector<std::pair<std::string, int>>{{"a1", 1}, {"a2", 2}}));
  EXPECT_EQ(root->images.at(2), "pics/title.png");
  ASSERT_EQ(root->children.size(), 2u);
  EXPECT_EQ(root->children[0].first, 2);
  EXPECT_EQ(root->children[0].last, 3);
  EXPECT_FALSE(root->children[0].visible);
  EXPECT_EQ(root->children[1].text, "Hello");
  EXPECT_EQ(root->children[1].last, 3);  // a placement without frames spans the whole timeline
  EXPECT_EQ(art.sounds.at("Button"), "sounds/button.wav");
}

// Symbols s1 to s<depth>, each holding the next: clips nested that deep.
std::string nested(int depth) {
  std::string symbols = "{";
  for (int i = 1; i < depth; ++i) {
    symbols += "\"s" + std::to_string(i) + "\":{\"children\":[{\"name\":\"c\",\"symbol\":\"s" + std::to_string(i + 1) + "\"}]},";
  }
  symbols += "\"s" + std::to_string(depth) + "\":{},\"Root\":{\"children\":[{\"name\":\"c\",\"symbol\":\"s1\"}]}}";
  return manifest(symbols);
}

struct BadArt {
  const char* what;
  std::string text;
  const char* expect;  // a fragment the message must contain
};

void PrintTo(const BadArt& c, std::ostream* out) { *out << c.what; }

class ArtLoaderErrors : public ::testing::TestWithParam<BadArt> {};

TEST_P(ArtLoaderErrors, NameTheFileThePathAndWhatWasExpected) {
  const BadArt& c = GetParam();
  ArtLoad load = loadArtFromText(c.text, "level1.json");
  ASSERT_FALSE(load.art) << c.what;
  EXPECT_NE(load.error.find("level1.json"), std::string::npos) << load.error;
  EXPECT_NE(load.error.find(c.expect), std::string::npos) << c.what << ": " << load.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArtLoaderErrors,
    ::testing::Values(
        BadArt{"not json", "{\"stage\": ", "not valid JSON"},
        BadArt{"number too large", manifest(R"({"Root":{"frames":1e400}})"), "not valid JSON"},
        BadArt{"include outside the art", manifest(R"({"Root":{}})", R"("include":["/etc/hostname"],)"),
               "at /include/0: expected a file name inside the art directory"},
        BadArt{"include above the art", manifest(R"({"Root":{}})", R"("include":["rooms/../../game.json"],)"),
               "at /include/0: expected a file name inside the art directory"},
        BadArt{"nested too deep", nested(300), "nests clips more than 256 deep"},
        BadArt{"no stage", R"({"root":"Root","symbols":{"Root":{}}})", "at /stage: a value is required"},
        BadArt{"unknown symbol", manifest(R"({"Root":{"children":[{"name":"m1","symbol":"Nope"}]}})"),
               "unknown symbol 'Nope'"},
        BadArt{"unknown root", R"({"stage":{"width":8,"height":4,"frameRate":30},"root":"X","symbols":{}})",
               "at /root: unknown symbol 'X'"},
        BadArt{"label outside the timeline", manifest(R"({"Root":{"frames":2,"labels":{"a3":3}}})"),
               "at /symbols/Root/labels/a3: label outside the timeline"},
        BadArt{"two labels on a frame", manifest(R"({"Root":{"frames":2,"labels":{"a1":1,"b":1}}})"),
               "a second label on frame 1"},
        BadArt{"overlapping names", manifest(R"({"Root":{"frames":4,"children":[
                 {"name":"m1","symbol":"B","frames":[1,2]},{"name":"m1","symbol":"B","frames":[2,4]}]},"B":{}})"),
               "at /symbols/Root/children/1: overlapping names on one frame: 'm1'"},
        BadArt{"bad span", manifest(R"({"Root":{"frames":2,"children":[{"name":"m1","symbol":"B","frames":[2,5]}]},"B":{}})"),
               "at /symbols/Root/children/0/frames: bad span"},
        BadArt{"reversed span", manifest(R"({"Root":{"frames":3,"children":[{"name":"m1","symbol":"B","frames":[3,2]}]},"B":{}})"),
               "bad span"},
        BadArt{"wrong type", manifest(R"({"Root":{"frames":"two"}})"), "at /symbols/Root/frames: expected a whole number"},
        BadArt{"negative size", manifest(R"({"Root":{"children":[{"name":"m","symbol":"B","w":-1}]},"B":{}})"),
               "not negative"},
        BadArt{"cycle", manifest(R"({"Root":{"children":[{"name":"a","symbol":"A"}]},"A":{"children":[{"name":"b","symbol":"Root"}]}})"),
               "expected no cycle"},
        BadArt{"stop outside", manifest(R"({"Root":{"frames":2,"stops":[3]}})"), "at /symbols/Root/stops/0"},
        BadArt{"a label past the whole numbers", manifest(R"({"Root":{"frames":2,"labels":{"a1":4294967297}}})"),
               "label outside the timeline"},
        BadArt{"a span past the whole numbers",
               manifest(R"({"Root":{"frames":2,"children":[{"name":"m","symbol":"B","frames":[1,4294967297]}]},"B":{}})"),
               "bad span"},
        BadArt{"a stop past the whole numbers", manifest(R"({"Root":{"frames":2,"stops":[4294967297]}})"),
               "at /symbols/Root/stops/0"},
        BadArt{"a picture outside the art", manifest(R"({"Root":{"images":{"1":"../../etc/passwd"}}})"),
               "inside the art directory"},
        BadArt{"an absolute picture", manifest(R"({"Root":{"image":"/etc/passwd"}})"), "inside the art directory"},
        BadArt{"a sound outside the art", manifest(R"({"Root":{}})", R"("sounds":{"Button":"../x.wav"},)"),
               "at /sounds/Button: expected a sound file name inside the art directory"},
        BadArt{"frame rate", R"({"stage":{"width":8,"height":4,"frameRate":0},"root":"R","symbols":{"R":{}}})",
               "at /stage/frameRate"}));

TEST(ArtLoader, IncludedFilesAreNamedInTheirOwnErrors) {
  const escape::testing::TempDir scratch("escape-art-loader");
  const auto dir = scratch / "art";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "game.json") << manifest(R"({"Root":{}})", R"("include":["rooms.json"],)");
  std::ofstream(dir / "rooms.json") << R"({"symbols":{"Room":{"frames":1,"labels":{"a2":2}}}})";
  ArtLoad load = loadArt(dir / "game.json");
  ASSERT_FALSE(load.art);
  EXPECT_NE(load.error.find("rooms.json: at /symbols/Room/labels/a2"), std::string::npos) << load.error;
  std::ofstream(dir / "rooms.json") << R"({"symbols":{"Root":{}}})";
  load = loadArt(dir / "game.json");
  EXPECT_NE(load.error.find("defined twice"), std::string::npos) << load.error;
  std::filesystem::remove_all(dir);
  load = loadArt(dir / "game.json");
  EXPECT_NE(load.error.find("cannot read"), std::string::npos) << load.error;
}

TEST(ArtLoader, IncludesOnlyRegularFiles) {
  // A device or a pipe under an art file's name could be read without end; a directory stands in.
  const escape::testing::TempDir dir("escape-art-loader");
  std::filesystem::create_directories(dir / "rooms.json");
  std::ofstream(dir / "game.json") << manifest(R"({"Root":{}})", R"("include":["rooms.json"],)");
  const ArtLoad load = loadArt(dir / "game.json");
  ASSERT_FALSE(load.art);
  EXPECT_NE(load.error.find("at /include/0: cannot read"), std::string::npos) << load.error;
}

}  // namespace
}  // namespace rt
