// The art loader: good files load; bad ones are rejected with the file, the JSON path and what
// was expected, never a crash.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/art.h"
#include "tests/runtime/no_hang.h"
#include "tests/support/temp_dir.h"

namespace rt {
namespace {

// Wraps a JSON object of symbols in a manifest with an 800 by 480 stage, 30 frames a second and
// the root "Root". `extra` is pasted in as it stands just before "symbols", so it must be empty or
// hold whole members that each end in a comma, such as "include":["a.json"], or the JSON breaks.
// Neither argument is checked, which lets a case pass faulty art through.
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
  // An ASSERT, as the next line dereferences load.art; a failed load ends the test here with the
  // loader's own message.
  ASSERT_TRUE(load.art) << load.error;
  const ArtLibrary& art = *load.art;
  EXPECT_EQ(art.stageWidth, 800);
  EXPECT_EQ(art.frameRate, 30);
  const Symbol* root = art.find("Root");
  ASSERT_TRUE(root);
  // The manifest lists a2 before a1, yet a1 comes first in the library: labels are not kept in the
  // order they were written. Order by name and order by frame agree on these two.
  EXPECT_EQ(root->labels, (std::vector<std::pair<std::string, int>>{{"a1", 1}, {"a2", 2}}));
  EXPECT_EQ(root->images.at(2), "pics/title.png");
  // The count is asserted before children[0] and children[1] are read, as an index past the end
  // would be undefined behaviour rather than a failed check.
  ASSERT_EQ(root->children.size(), 2u);
  // The JSON pair [2, 3] becomes first and last, both counted from 1 and both included.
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
  // Writes s1 to s<depth - 1>, each with a trailing comma; the last symbol follows the loop
  // because it has no child and closes the list. For depth 3: s1 holds s2, s2 holds s3, s3 is
  // empty, and Root holds s1.
  for (int i = 1; i < depth; ++i) {
    symbols += "\"s" + std::to_string(i) + "\":{\"children\":[{\"name\":\"c\",\"symbol\":\"s" + std::to_string(i + 1) + "\"}]},";
  }
  symbols += "\"s" + std::to_string(depth) + "\":{},\"Root\":{\"children\":[{\"name\":\"c\",\"symbol\":\"s1\"}]}}";
  return manifest(symbols);
}

// Symbols L0 (without children) to L<levels>, each placing `children` of the one below it: L<k>
// makes 1 + children + ... + children^k clips at once.
std::string multiplying(int levels, int children) {
  // Root places none of the L symbols, so a case built on this also shows that a symbol's clips
  // are counted even where the root never reaches it.
  std::string symbols = R"({"Root":{},"L0":{})";
  // With ten children, L1 makes 11 clips, L2 makes 111 and L5 makes 111111. L6 makes 1111111, the
  // first above 250000, so the case below expects L6 to be named although L7 and L8 are larger
  // still.
  for (int level = 1; level <= levels; ++level) {
    symbols += ",\"L" + std::to_string(level) + "\":{\"children\":[";
    // The children are named c0, c1 and so on, since one name placed twice on the same frame is a
    // fault of its own and would hide the one being tested.
    for (int i = 0; i < children; ++i) {
      symbols += std::string(i ? "," : "") + R"({"name":"c)" + std::to_string(i) + R"(","symbol":"L)" +
                 std::to_string(level - 1) + "\"}";
    }
    symbols += "]}";
  }
  return manifest(symbols + "}");
}

// One piece of faulty art for ArtLoaderErrors. `text` is a whole manifest, not just its symbols,
// so that a case can also leave out or spoil the stage and the root.
struct BadArt {
  const char* what;
  std::string text;
  const char* expect;  // a fragment the message must contain
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of BadArt. Without it a failing case would be shown as the raw bytes of the
// struct.
void PrintTo(const BadArt& c, std::ostream* out) { *out << c.what; }

class ArtLoaderErrors : public ::testing::TestWithParam<BadArt> {};

TEST_P(ArtLoaderErrors, NameTheFileThePathAndWhatWasExpected) {
  const BadArt& c = GetParam();
  // The art comes from memory; "level1.json" is the name the loader is to put in its message, and
  // the test makes no such file.
  ArtLoad load = loadArtFromText(c.text, "level1.json");
  ASSERT_FALSE(load.art) << c.what;
  EXPECT_NE(load.error.find("level1.json"), std::string::npos) << load.error;
  // A fragment is compared rather than the whole message, so wording around it may change without
  // touching the cases; the path and the expectation inside the fragment may not.
  EXPECT_NE(load.error.find(c.expect), std::string::npos) << c.what << ": " << load.error;
}

// 4294967297 is 2^32 + 1. Cut to 32 bits it would become 1, a valid label frame, span end and stop
// on a two-frame timeline, so those cases fail if a number is narrowed before its range is
// checked. In "overlapping names apart" another child stands between the two called m1, so
// comparing neighbours is not enough; the single number 4 there means the span from 4 to 4.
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
        BadArt{"nine symbols of ten children each", multiplying(8, 10),
               "symbol 'L6' makes 1111111 clips at once (itself and, on its fullest frame, all it places): expected "
               "at most 250000"},
        BadArt{"an empty child name", manifest(R"({"Root":{"children":[{"name":"","symbol":"Root"}]}})"),
               "at /symbols/Root/children/0/name: expected an instance name, found an empty one"},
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
        BadArt{"overlapping names apart", manifest(R"({"Root":{"frames":4,"children":[
                 {"name":"m1","symbol":"B","frames":[1,4]},{"name":"m2","symbol":"B"},{"name":"m1","symbol":"B","frames":4}]},"B":{}})"),
               "at /symbols/Root/children/2: overlapping names on one frame: 'm1' is already placed on frames 4 to 4"},
        BadArt{"a label given twice", manifest(R"({"Root":{"frames":2,"labels":{"a1":1,"a1":2}}})"),
               "at /symbols/Root/labels/a1: a second frame for the label 'a1'"},
        BadArt{"a symbol given twice in a file", manifest(R"({"Root":{},"Root":{}})"),
               "at /symbols/Root: symbol 'Root' is defined twice"},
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
               "at /stage/frameRate"},
        BadArt{"a fill without its hash", manifest(R"({"Root":{"fill":"FF0000"}})"),
               "at /symbols/Root/fill: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
        BadArt{"a colour of seven digits", manifest(R"({"Root":{"outline":"#1234567"}})"), "at /symbols/Root/outline"},
        BadArt{"a colour that is no hex", manifest(R"({"Root":{"children":[{"name":"t","text":"x","color":"#GG0000"}]}})"),
               "at /symbols/Root/children/0/color"},
        BadArt{"a huge outline", manifest(R"({"Root":{"outlineWidth":1000}})"), "at /symbols/Root/outlineWidth"},
        BadArt{"an unknown alignment", manifest(R"({"Root":{"children":[{"name":"t","text":"x","align":"right"}]}})"),
               "at /symbols/Root/children/0/align: expected \"left\" or \"center\""}));

// `count` placements of `symbol` (or text fields, for an empty one) on `frames`, named from
// `first` on: the children of a symbol.
std::string placements(int count, const std::string& symbol, const std::string& frames = "", int first = 0) {
  // `frames` is raw JSON, either a number such as 1 or a pair such as [1,2]; when it is empty the
  // key is left out and the placement spans the whole timeline. placements(2, "B", "1", 3) gives
  // c3 and c4, both of B on frame 1. A count of zero gives an empty string, so the caller must
  // mind its own commas.
  std::string out;
  for (int i = 0; i < count; ++i) {
    out += std::string(i ? "," : "") + R"({"name":"c)" + std::to_string(first + i) + "\"" +
           (symbol.empty() ? R"(,"text":"")" : R"(,"symbol":")" + symbol + "\"") +
           (frames.empty() ? "" : R"(,"frames":)" + frames) + "}";
  }
  return out;
}

// The art's limits at their edge: a symbol's clips counted at once (children of frames apart do
// not add up, every text field is a clip), and the whole art's symbols and placements.
struct Bound {
  const char* what;
  std::string text;
  // Limits a case does not name keep their defaults, so {.symbolClips = 10} changes that one alone
  // and {} tests the limits the game itself uses.
  ArtLimits limits;
  const char* expect;  // a fragment of the error; empty: the art loads
};

void PrintTo(const Bound& c, std::ostream* out) { *out << c.what; }

class ArtLoaderBounds : public ::testing::TestWithParam<Bound> {};

TEST_P(ArtLoaderBounds, HoldAtTheirEdge) {
  const Bound& c = GetParam();
  // The empty third argument is the directory for included files; none of these cases includes
  // one.
  const ArtLoad load = loadArtFromText(c.text, "bounds.json", {}, c.limits);
  // An empty `expect` turns the case round: the art lies exactly on the limit or under it and has
  // to load, and there is no message left to look at.
  if (*c.expect == '\0') {
    EXPECT_TRUE(load.art) << c.what << ": " << load.error;
    return;
  }
  ASSERT_FALSE(load.art) << c.what;
  // rfind with position 0 can match only at the very start, so this asks whether the message
  // begins with the file name.
  EXPECT_EQ(load.error.rfind("bounds.json: ", 0), 0u) << load.error;
  EXPECT_NE(load.error.find(c.expect), std::string::npos) << c.what << ": " << load.error;
}

// Root places three of B, which places two text fields: Root makes 10 clips, the art holds two
// symbols and five placements.
const std::string kTen = manifest(R"({"Root":{"children":[)" + placements(3, "B") + R"(]},"B":{"children":[)" +
                                  placements(2, "") + "]}}");
// Root, of `frames` frames, places three of B on each of two spans: 10 clips at once where the
// spans do not meet, 19 where they do.
std::string twoSpans(int frames, const std::string& first, const std::string& second) {
  // The second three are named from 3 on, giving c0 to c5, so that spans which meet do not fail
  // for overlapping names first. Each B makes 3 clips (itself and two text fields): one span at a
  // time gives 1 + 3 * 3 = 10, both together 1 + 6 * 3 = 19.
  return manifest(R"({"Root":{"frames":)" + std::to_string(frames) + R"(,"children":[)" + placements(3, "B", first) + "," +
                  placements(3, "B", second, 3) + R"(]},"B":{"children":[)" + placements(2, "") + "]}}");
}
// Root makes `clips` clips at once with the game's limits: 249 of Mid (1,000 clips each) and
// text fields.
std::string gameSized(int clips) {
  // Mid makes 1 + 999 = 1,000 clips, so Root with 249 of them makes 249,001 and text fields fill
  // up the rest: 999 of them for 250,000. `clips` must be above 249,001, as with no text field the
  // comma before them would be left dangling. Their names start at 249 to stay clear of the Mid
  // placements, c0 to c248.
  return manifest(R"({"Root":{"children":[)" + placements(249, "Mid") + "," + placements(clips - 249'001, "", "", 249) +
                  R"(]},"Mid":{"children":[)" + placements(999, "") + "]}}");
}

// The limits are inclusive: 10 clips pass a limit of 10 and fail a limit of 9. On the long
// timeline, [1,11] and [12,20] share no frame, while [1,12] and [12,20] share frame 12 alone,
// which is enough to add them up. For the entries, Root and its three placements make 4, then B
// and its two make 7, so a limit of 6 is passed at the children of B.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArtLoaderBounds,
    ::testing::Values(
        Bound{"a symbol at its clip limit", kTen, {.symbolClips = 10}, ""},
        Bound{"a symbol one clip over it", kTen, {.symbolClips = 9},
              "symbol 'Root' makes 10 clips at once (itself and, on its fullest frame, all it places): expected at most 9"},
        Bound{"children on frames apart", twoSpans(2, "1", "2"), {.symbolClips = 10}, ""},
        Bound{"children whose spans meet on one frame", twoSpans(3, "[1,2]", "[2,3]"), {.symbolClips = 10},
              "symbol 'Root' makes 19 clips at once"},
        Bound{"children apart on a long timeline", twoSpans(20, "[1,11]", "[12,20]"), {.symbolClips = 10}, ""},
        Bound{"children meeting on a long timeline", twoSpans(20, "[1,12]", "[12,20]"), {.symbolClips = 10},
              "symbol 'Root' makes 19 clips at once"},
        Bound{"text fields", manifest(R"({"Root":{"children":[)" + placements(10, "") + "]}}"), {.symbolClips = 10},
              "symbol 'Root' makes 11 clips at once"},
        Bound{"the game's clip limit", gameSized(250'000), {}, ""},
        Bound{"one clip over the game's limit", gameSized(250'001), {}, "symbol 'Root' makes 250001 clips at once"},
        Bound{"an art at its size limit", kTen, {.entries = 7}, ""},
        Bound{"an art one entry over it", kTen, {.entries = 6},
              "at /symbols/B/children: the art holds more than 6 symbols and child placements in all: expected smaller "
              "art"}));

TEST(ArtLoader, ReadsTheLooksTheArtGivesItsSymbolsAndTexts) {
  ArtLoad load = loadArtFromText(manifest(R"({
    "Root": {"fill": "#102030", "outline": "#40506070", "outlineWidth": 3, "children": [
      {"name": "t", "text": "9", "color": "#ffffff", "fill": "#00000000", "align": "center"},
      {"name": "u", "text": "plain"}]},
    "Old": {"kind": "button"}
  })"),
                                 "looks.json");
  ASSERT_TRUE(load.art) << load.error;
  const Symbol* root = load.art->find("Root");
  ASSERT_TRUE(root);
  // Colours are held as 0xRRGGBBAA. Six digits carry no alpha and get FF, fully opaque; the eight
  // digits of the outline below are taken as they are.
  EXPECT_EQ(root->fill, 0x102030FFu);
  EXPECT_EQ(root->outline, 0x40506070u);
  EXPECT_EQ(root->outlineWidth, 3);
  EXPECT_EQ(root->children[0].textColour, 0xFFFFFFFFu);
  // Eight zeros are a valid colour, black with an alpha of zero, and must not be refused as
  // malformed.
  EXPECT_EQ(root->children[0].textFill, 0x00000000u);
  EXPECT_TRUE(root->children[0].centred);
  // Art without looks draws as its kind, as before.
  EXPECT_FALSE(root->children[1].textColour || root->children[1].textFill || root->children[1].centred);
  const Symbol* old = load.art->find("Old");
  EXPECT_FALSE(old->fill || old->outline);
  EXPECT_EQ(old->outlineWidth, 0);
}

TEST(ArtLoader, IncludedFilesAreNamedInTheirOwnErrors) {
  const escape::testing::TempDir scratch("escape-art-loader");
  // The art lies one level below the scratch folder, so the test can delete it whole further down
  // while the scratch folder itself stays.
  const auto dir = scratch / "art";
  std::filesystem::create_directories(dir);
  // The stream is a temporary: it is flushed and closed at the end of this statement, so the file
  // is complete before loadArt opens it. Giving it a name would leave it open, perhaps with its
  // text still in the buffer.
  std::ofstream(dir / "game.json") << manifest(R"({"Root":{}})", R"("include":["rooms.json"],)");
  std::ofstream(dir / "rooms.json") << R"({"symbols":{"Room":{"frames":1,"labels":{"a2":2}}}})";
  ArtLoad load = loadArt(dir / "game.json");
  ASSERT_FALSE(load.art);
  // The path starts at the root of rooms.json, with no /include/0 in front: the message locates
  // the fault in the file that has to be edited.
  EXPECT_NE(load.error.find("rooms.json: at /symbols/Room/labels/a2"), std::string::npos) << load.error;
  // This replaces the old content. The new file is sound by itself; its fault is that the manifest
  // has a Root already, so symbol names must be unique across the files, not just within each.
  std::ofstream(dir / "rooms.json") << R"({"symbols":{"Root":{}}})";
  load = loadArt(dir / "game.json");
  EXPECT_NE(load.error.find("defined twice"), std::string::npos) << load.error;
  std::filesystem::remove_all(dir);
  // The manifest has gone together with its directory, and this too must end in a message rather
  // than an exception.
  load = loadArt(dir / "game.json");
  EXPECT_NE(load.error.find("cannot read"), std::string::npos) << load.error;
}

// The included files are read side by side, yet the library and its first error are those of
// reading them one after the other in the manifest's order.
TEST(ArtLoader, IncludedFilesCountInTheManifestsOrder) {
  const escape::testing::TempDir scratch("escape-art-order");
  const auto dir = scratch / "art";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "game.json") << manifest(R"({"Root":{}})", R"("include":["a.json","b.json","c.json"],)");
  std::ofstream(dir / "a.json") << R"({"sounds":{"Click":"a.wav"},"symbols":{"A":{}}})";
  // c.json is written before b.json, so the order in which the files came to be on disk differs
  // from the order in the manifest.
  std::ofstream(dir / "c.json") << R"({"sounds":{"Click":"c.wav"},"symbols":{"C":{}}})";
  std::ofstream(dir / "b.json") << R"({"symbols":{"B":{}}})";
  ArtLoad load = loadArt(dir / "game.json");
  ASSERT_TRUE(load.art) << load.error;
  EXPECT_TRUE(load.art->find("A") && load.art->find("B") && load.art->find("C"));
  // Sounds follow another rule than symbols: a second sound for one name replaces the first, where
  // a second symbol of one name is an error. Both files give Click, and c.json comes last in the
  // include list.
  EXPECT_EQ(load.art->sounds.at("Click"), "c.wav");  // the later file's sound

  // b.json repeats a.json's symbol before a fault of its own; c.json is faulty too.
  std::ofstream(dir / "b.json") << R"({"symbols":{"B":{},"A":{},"Bad":{"frames":1,"labels":{"x":2}}}})";
  // A lone brace is about the quickest fault to find, so the reader of c.json may well be done
  // first; its error still has to wait for those of b.json.
  std::ofstream(dir / "c.json") << "{";
  load = loadArt(dir / "game.json");
  ASSERT_FALSE(load.art);
  // b.json has two faults, and the repeated A stands before the bad label. The check against
  // symbols of earlier files therefore has to take its turn in the file's own order, not run after
  // the file has been checked by itself.
  EXPECT_NE(load.error.find("b.json: at /symbols/A: symbol 'A' is defined twice"), std::string::npos) << load.error;

  // Without the repeat, b.json's own fault comes before c.json's.
  std::ofstream(dir / "b.json") << R"({"symbols":{"Bad":{"frames":1,"labels":{"x":2}}}})";
  load = loadArt(dir / "game.json");
  EXPECT_NE(load.error.find("b.json: at /symbols/Bad/labels/x"), std::string::npos) << load.error;
}

// The peak of the process's address space, in bytes: every thread started holds its stack in it
// until it is joined.
size_t peakAddressSpace() {
  // This needs Linux's /proc. The peak is used instead of the current size because the loader's
  // threads may have ended by the time it is read.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The line looks like "VmPeak:    2048 kB". substr(7) drops the label, stoull skips the blanks
    // and stops at the unit, and the factor turns kB into bytes: 2048 gives 2,097,152.
    if (line.rfind("VmPeak:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
  }
  // ADD_FAILURE records the failure and goes on; an ASSERT would not compile here, as it returns
  // without a value.
  ADD_FAILURE() << "no VmPeak in /proc/self/status";
  return 0;
}

// Each included file is read by one thread at most: a list without files starts none.
TEST(ArtLoader, ReadsIncludedFilesOnNoMoreThreadsThanFiles) {
  const escape::testing::TempDir scratch("escape-art-readers");
  std::ofstream(scratch / "a.json") << R"({"symbols":{"A":{}}})";
  std::ofstream(scratch / "b.json") << R"({"symbols":{"B":{}}})";
  for (const char* include : {"[]", R"(["a.json"])", R"(["a.json","b.json"])"}) {
    // Taken anew for each list, so the difference below is what this one load added to the peak. A
    // peak never falls, so the unsigned subtraction cannot wrap as long as both readings succeed.
    const size_t before = peakAddressSpace();
    const ArtLoad load = loadArtFromText(manifest(R"({"Root":{}})", std::string(R"("include":)") + include + ","),
                                         "game.json", scratch.path());
    EXPECT_TRUE(load.art) << include << ": " << load.error;
    // A thread's stack is 8 MiB here: a gigabyte more is a hundred threads or more.
    EXPECT_LT(peakAddressSpace() - before, size_t{1} << 30) << include;
  }
}

// A manifest that names one file twice, under one name or two: the second is refused before it
// is read, and the fault reported is still the first in the manifest's order.
struct RepeatedInclude {
  const char* what;
  // The names as they go into the manifest, in order; the /include/<i> in a message is the index
  // in this list, counted from 0.
  std::vector<std::string> include;
  const char* expect;
};

void PrintTo(const RepeatedInclude& c, std::ostream* out) { *out << c.what; }

class ArtLoaderIncludes : public ::testing::TestWithParam<RepeatedInclude> {};

TEST_P(ArtLoaderIncludes, RefuseAFileIncludedTwiceBeforeReadingIt) {
  const RepeatedInclude& c = GetParam();
  const escape::testing::TempDir scratch("escape-art-repeats");
  std::ofstream(scratch / "rooms.json") << R"({"symbols":{"Room":{}}})";
  // The link's target is relative and is resolved from the folder of the link, so linked.json and
  // rooms.json are two names of one file.
  std::filesystem::create_symlink("rooms.json", scratch / "linked.json");
  std::string names;
  // The first name gets an opening quote, each later one a comma before it: two names a and b
  // become "a","b". Nothing is escaped, so the names must hold no quote or backslash.
  for (const std::string& name : c.include) names += (names.empty() ? "\"" : ",\"") + name + "\"";
  const ArtLoad load =
      loadArtFromText(manifest(R"({"Root":{}})", R"("include":[)" + names + "],"), "game.json", scratch.path());
  ASSERT_FALSE(load.art) << c.what;
  EXPECT_NE(load.error.find(c.expect), std::string::npos) << c.what << ": " << load.error;
}

// The same file counts as repeated whatever it is called, so "./rooms.json" and a symbolic link
// are caught as well. The later entry is at fault and is the name quoted, even where the earlier
// one is the link. With ten thousand copies the first repeat, at index 1, is the one reported. A
// missing file named twice fails as unreadable at index 0, which comes before its repeat at index
// 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArtLoaderIncludes,
    ::testing::Values(
        RepeatedInclude{"one name twice", {"rooms.json", "rooms.json"},
                        "game.json: at /include/1: 'rooms.json' is included already at /include/0: expected each file once"},
        RepeatedInclude{"ten thousand times", std::vector<std::string>(10'000, "rooms.json"),
                        "game.json: at /include/1: 'rooms.json' is included already at /include/0"},
        RepeatedInclude{"a name beginning with ./", {"rooms.json", "./rooms.json"},
                        "at /include/1: './rooms.json' is included already at /include/0"},
        RepeatedInclude{"a link to it", {"linked.json", "rooms.json"},
                        "at /include/1: 'rooms.json' is included already at /include/0"},
        RepeatedInclude{"a missing file twice", {"gone.json", "gone.json"}, "at /include/0: cannot read"},
        RepeatedInclude{"an earlier fault first", {"gone.json", "rooms.json", "rooms.json"},
                        "at /include/0: cannot read"}));

// The whole art's size counts the manifest and its included files together, read side by side,
// yet the fault reported is the one reading them in turn meets: the file where the art fills up,
// unless a file before it has a fault of its own first.
TEST(ArtLoader, TheWholeArtsSizeCountsEveryFileInTheManifestsOrder) {
  const escape::testing::TempDir scratch("escape-art-size");
  // Each file holds a symbol with two text fields: three entries. With the manifest's Root, the
  // art holds ten.
  for (const char* name : {"a", "b", "c"}) {
    std::ofstream(scratch / (std::string(name) + ".json"))
        << R"({"symbols":{")" << name << R"(":{"children":[)" << placements(2, "") << "]}}}";
  }
  const std::string text = manifest(R"({"Root":{}})", R"("include":["a.json","b.json","c.json"],)");
  // The limit on clips stays at its default, so just the number of entries decides these loads.
  // The manifest is passed as text with the scratch folder as the place its includes are looked up
  // in.
  auto load = [&](size_t entries) { return loadArtFromText(text, "game.json", scratch.path(), {.entries = entries}); };
  for (int run = 0; run < 20; ++run) {  // the threads' timing differs from run to run
    // The manifest's Root is 1 entry and each of the three files adds 3, which makes 10: exactly
    // full, and still allowed.
    const ArtLoad whole = load(10);
    EXPECT_TRUE(whole.art) << whole.error;
    const ArtLoad over = load(9);
    ASSERT_FALSE(over.art);
    // The running count is 1 after the manifest, 4 after a and 7 after b. Symbol c makes it 8 and
    // its two placements take it past 9, hence the path to its children. The whole message is
    // compared, as it must be the same in each run.
    EXPECT_EQ(over.error, (scratch / "c.json").string() +
                              ": at /symbols/c/children: the art holds more than 9 symbols and child placements in "
                              "all: expected smaller art");
    // With room for 5 the count of 4 after a.json still fits, and b.json passes the limit. c.json
    // would not fit either, but it must not be the file named, even if its reader gets there
    // first.
    const ArtLoad early = load(5);
    EXPECT_EQ(early.error.rfind((scratch / "b.json").string() + ": at /symbols/b/children: the art holds more than 5", 0),
              0u)
        << early.error;
  }
  // b.json now adds a single symbol, so the count is 1 + 3 + 1 = 5 and within the limit. Its bad
  // label is then the first fault in order, and c.json, which would overfill the art, comes after
  // it.
  std::ofstream(scratch / "b.json") << R"({"symbols":{"b":{"frames":1,"labels":{"x":2}}}})";
  for (int run = 0; run < 20; ++run) {
    const ArtLoad faulty = load(5);
    EXPECT_NE(faulty.error.find("b.json: at /symbols/b/labels/x: label outside the timeline"), std::string::npos)
        << faulty.error;
  }
}

// An art directory in a scratch folder: game.json includes rooms.json, and a file outside.txt
// lies beside the directory. Each case puts something hostile in the place of one of the two.
class ArtDirectory {
 public:
  // rooms/all.json is a second copy of what rooms.json holds. A case deletes rooms.json before it
  // puts something in its place, so a link that stays inside the art needs a target which outlives
  // that.
  ArtDirectory() : dir_("escape-art-hostile") {
    std::filesystem::create_directories(art() / "rooms");
    std::ofstream(art() / "game.json") << manifest(R"({"Root":{"children":[{"name":"r","symbol":"Room"}]}})",
                                                   R"("include":["rooms.json"],)");
    std::ofstream(art() / "rooms" / "all.json") << kRooms;
    std::filesystem::copy_file(art() / "rooms" / "all.json", art() / "rooms.json");
    // The text is a marker: the test searches each error for its beginning to show that nothing
    // from outside the directory was quoted.
    std::ofstream(outside()) << "root:x:0:0:root:/root:/bin/bash";
  }
  std::filesystem::path art() const { return dir_ / "art"; }
  std::filesystem::path outside() const { return dir_ / "outside.txt"; }

  static constexpr const char* kRooms = R"({"symbols":{"Room":{"kind":"room"}}})";

 private:
  escape::testing::TempDir dir_;
};

struct HostileArt {
  const char* what;
  const char* file;  // the file replaced: game.json or rooms.json
  // Called after the original file has been removed, so `file` is free to become a link, a pipe or
  // a directory. A function that does nothing leaves the file missing, which is a case too.
  std::function<void(const std::filesystem::path& file, const ArtDirectory&)> make;
  const char* expect;  // a fragment of the error; empty: the art loads
};

void PrintTo(const HostileArt& c, std::ostream* out) { *out << c.what; }

class ArtLoaderFiles : public ::testing::TestWithParam<HostileArt> {};

TEST_P(ArtLoaderFiles, ReadOnlyRegularFilesInsideTheArtDirectory) {
  const HostileArt& c = GetParam();
  const ArtDirectory dir;
  const std::filesystem::path file = dir.art() / c.file;
  // This has to come before `make`: creating a symbolic link, a pipe or a directory where a file
  // still stands would fail.
  std::filesystem::remove(file);
  c.make(file, dir);
  // Opening a pipe that has no writer can block for good, and /dev/zero never comes to an end, so
  // the load runs under withoutHanging. Its result is tested before it is dereferenced.
  const auto load = testing::withoutHanging(file, [&] { return loadArt(dir.art() / "game.json"); });
  ASSERT_TRUE(load) << c.what;
  if (*c.expect == '\0') {
    EXPECT_TRUE(load->art) << c.what << ": " << load->error;
    return;
  }
  ASSERT_FALSE(load->art) << c.what;
  EXPECT_NE(load->error.find(c.expect), std::string::npos) << c.what << ": " << load->error;
  // A message must stay on one line whatever the file was.
  EXPECT_EQ(load->error.find('\n'), std::string::npos) << load->error;
  EXPECT_EQ(load->error.find("root:x"), std::string::npos) << "a file outside is neither read nor quoted: " << load->error;
}

// Takes the link first and its target second, the reverse of create_symlink. The target is stored
// as given, so a relative one such as "rooms/all.json" is resolved from the folder the link is in.
void link(const std::filesystem::path& file, const std::filesystem::path& target) {
  std::filesystem::create_symlink(target, file);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArtLoaderFiles,
    ::testing::Values(
        HostileArt{"an include linked inside", "rooms.json",
                   [](const auto& file, const auto&) { link(file, "rooms/all.json"); }, ""},
        HostileArt{"an include linked outside", "rooms.json",
                   [](const auto& file, const auto& dir) { link(file, dir.outside()); },
                   "at /include/0: cannot read "},
        HostileArt{"an include linked to a device", "rooms.json",
                   [](const auto& file, const auto&) { link(file, "/dev/zero"); }, "it leads outside"},
        HostileArt{"an include that is a pipe", "rooms.json",
                   [](const auto& file, const auto&) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
                   "at /include/0: cannot read"},
        HostileArt{"an include that is a directory", "rooms.json",
                   [](const auto& file, const auto&) { std::filesystem::create_directory(file); },
                   "it is a directory, not a regular file"},
        HostileArt{"a missing include", "rooms.json", [](const auto&, const auto&) {}, "rooms.json: no such file"},
        HostileArt{"an include over the limit", "rooms.json",
                   [](const auto& file, const auto&) {
                     // Blanks after the closing brace are valid JSON, so the size is the one thing
                     // wrong with this file: it exceeds the limit by the length of kRooms.
                     std::ofstream(file) << ArtDirectory::kRooms << std::string(kArtFileLimit, ' ');
                   },
                   "it is larger than 8 MiB"},
        HostileArt{"a manifest linked to a device", "game.json",
                   [](const auto& file, const auto&) { link(file, "/dev/zero"); },
                   "game.json: cannot read the art manifest: it leads outside"},
        HostileArt{"a manifest linked outside", "game.json",
                   [](const auto& file, const auto& dir) { link(file, dir.outside()); },
                   "game.json: cannot read the art manifest: it leads outside"},
        HostileArt{"a manifest that is a pipe", "game.json",
                   [](const auto& file, const auto&) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
                   "game.json: cannot read the art manifest: it is a pipe, not a regular file"},
        HostileArt{"a manifest that is a directory", "game.json",
                   [](const auto& file, const auto&) { std::filesystem::create_directory(file); },
                   "game.json: cannot read the art manifest: it is a directory"},
        HostileArt{"a missing manifest", "game.json", [](const auto&, const auto&) {},
                   "game.json: cannot read the art manifest: no such file"}));

TEST(ArtLoader, MessagesQuoteTheArtAsPrintableTextAndCutItShort) {
  const std::string escape = R"(\u001b[2J\u001b]0;owned\u0007)";  // read as ESC [ 2 J ...
  const std::string huge(10'000'000, 'n');
  for (const std::string& name : {escape, huge}) {
    const std::string symbols = R"({"Root":{"children":[{"name":"m1","symbol":")" + name + R"("}]}})";
    // The file name holds a real escape byte as well; the dot ends the hexadecimal escape in the
    // literal. The symbol named is not defined, so the message has to quote it, which brings both
    // hostile strings into one error.
    const ArtLoad load = loadArtFromText(manifest(symbols), "game\x1B.json");
    ASSERT_FALSE(load.art);
    // The name alone has ten million characters in the second round, so a message below 1000 shows
    // that it was cut.
    EXPECT_LT(load.error.size(), 1000u);
    // Counts what is not printable ASCII, line breaks included. Bytes above 0x7F are caught
    // whether char is signed or not: as negative numbers they are below 0x20, as positive ones
    // above 0x7E.
    EXPECT_EQ(std::count_if(load.error.begin(), load.error.end(), [](char c) { return c < 0x20 || c > 0x7E; }), 0)
        << load.error;
    // The doubled backslash stands for one, so the escape byte must appear as the four visible
    // characters \x1B.
    EXPECT_EQ(load.error.rfind("game\\x1B.json: ", 0), 0u) << load.error;
  }
  // The key is a/b~ followed by an escape byte. In a JSON pointer ~ is written ~0 and / is written
  // ~1, which gives a~1b~0; the escape byte then shows as \x1B. Without this the slash in the name
  // would look like a step in the path. The zero frames are what sets off the error.
  const ArtLoad key = loadArtFromText(manifest(R"({"Root":{},"a/b~\u001b":{"frames":0}})"), "game.json");
  EXPECT_NE(key.error.find("at /symbols/a~1b~0\\x1B/frames"), std::string::npos) << key.error;
}

}  // namespace
}  // namespace rt
