// The headless script player on a fixture art: commands, conditions, and errors with lines.
#include <gtest/gtest.h>

#include <sstream>

#include "runtime/script/script.h"
#include "tests/runtime/fixture.h"
#include "tests/services/debug_capture.h"

namespace rt::script {
namespace {

const char* kArt = R"({
  "Root": {"frames": 3, "stops": [1, 2, 3], "labels": {"a1": 1, "a2": 2, "a3": 3}, "children": [
    {"name": "btn", "symbol": "Btn", "x": 10, "y": 10, "w": 20, "h": 20},
    {"name": "caption", "text": "Score 7", "w": 50, "h": 10},
    {"name": "anim", "symbol": "Anim", "w": 5, "h": 5}
  ]},
  "Btn": {"frames": 2, "stops": [1, 2], "labels": {"up": 1, "down": 2}},
  "Anim": {"frames": 4}
})";

// A host with the fixture's runtime and a few fields to read.
class FixtureHost : public Host {
 public:
  // Each host builds its own art and runtime, so clips moved by one script do not carry over to a
  // test that makes a new host.
  explicit FixtureHost(const char* symbols = kArt) : art_(rt::testing::art(symbols)), rt_(art_), lifecycle_(rt_.loop) {}
  Runtime& runtime() override { return rt_; }
  Lifecycle& lifecycle() override { return lifecycle_; }
  std::string network(bool on) override {
    online = on;
    return {};
  }
  std::string restart() override { return "cannot restart a fixture"; }
  std::string browserOpener(bool) override { return {}; }
  std::string ads(const std::vector<std::string>& words) override {
    // An empty string means that the command worked; other text is the error that the script
    // reports. The line "ads video fill" arrives with "video" as its first word and so fails with
    // "unknown ads command video".
    return words[0] == "interstitial" ? "" : "unknown ads command " + words[0];
  }
  std::optional<Value> rootField(const std::string& name) override {
    if (name == "GAME_STARTED") return true;
    // This is a field that exists and holds JSON null, which differs from the nullopt below for a
    // name that does not exist. The condition "flag Obj1 null" needs the difference.
    if (name == "Obj1") return nullptr;
    return std::nullopt;
  }
  std::optional<Value> levelField(const std::string& name) override {
    // Entry 0 is only an empty text, so HIT_ARR[2] is the third entry, 1. With four entries, index
    // 9 lies outside and gives the failure tested below.
    if (name == "HIT_ARR") return Value::parse(R"(["", 0, 1, 0])");
    if (name == "Btn_Nav_Array") return Value::parse(R"(["", [0, "a2", 0, 0]])");
    return std::nullopt;
  }
  std::optional<Value> storeValue(const std::string&, const std::string& key) override {
    // The store's name is ignored, so CFRAME reads as 3 in whichever store a script names.
    if (key == "CFRAME") return 3;
    return std::nullopt;
  }
  bool storeEmpty(const std::string& store) override { return store == "path2"; }
  // An unknown name gives false, not nullopt, so "sound Button stopped" holds although this host
  // has no such sound.
  std::optional<bool> soundPlaying(const std::string& name) override { return name == "bgSound"; }
  std::vector<std::string> browserOpened() override { return {"https://example.org/walk1"}; }
  // Only the banner shows; nothing is loaded.
  bool adState(AdUnit unit, AdState state) override {
    const bool shown = unit == AdUnit::Banner;
    // For the banner, Shown gives true and Hidden false; for another unit it is the other way
    // round. A state that is neither of the two gives false for all units.
    return state == AdState::Shown ? shown : state == AdState::Hidden && !shown;
  }

  ClipRef at(const std::string& path) { return rt_.stage.find(path); }

  bool online = true;

 private:
  // The order of these three members matters, since members are constructed from top to bottom:
  // rt_ is built from art_, and lifecycle_ from the loop inside rt_.
  ArtLibrary art_;
  Runtime rt_;
  Lifecycle lifecycle_;
};

// The status is 0 when the whole script passed and 1 when a line failed or could not be parsed.
struct Outcome {
  int status;
  std::string output;
};

// The result of parse goes straight to run, so parse errors come out through the same status and
// output as failed commands. The player is new on each call but the host is the caller's, so a
// second call goes on from the clips, clock and listeners that the first one left.
Outcome play(FixtureHost& host, const std::string& text, Options options = {}) {
  std::ostringstream out;
  Player player(host, out, options);
  int status = player.run(parse(text, "t.esc"), "t.esc");
  return {status, out.str()};
}

bool holds(const std::string& output, const std::string& part) { return output.find(part) != std::string::npos; }

TEST(ScriptPlayer, PassingConditionsOfEveryKind) {
  FixtureHost host;
  // This makes the tap visible to the script: the label is a1 up to "tap btn" and must be a2 on
  // the line after it, which also shows that the tap has its effect before the next command runs.
  host.at("btn").addTap(Listener::named("go", [&](const TapEvent&) { host.runtime().stage.root().gotoAndStop("a2"); }));
  // The script is indented and starts with an empty line, so blank lines, leading spaces and both
  // kinds of comment have to be skipped. The flag is tested against 1 and against true because
  // both must match a boolean field.
  Outcome r = play(host, R"(
    # a comment line
    expect / label a1
    expect / label "a1"
    expect btn exists 1
    expect nothing exists 0
    expect caption text "Score 7"     # trailing comment
    expect caption text matches ^Score [0-9]+$
    expect btn frame 1
    expect btn visible 1
    expect flag GAME_STARTED 1
    expect flag GAME_STARTED true
    expect flag Obj1 null
    expect level HIT_ARR[2] 1
    expect level HIT_ARR ["", 0, 1, 0]
    expect level Btn_Nav_Array[1][1] "a2"
    expect store path1 CFRAME 3
    expect store path2 empty
    expect sound bgSound playing
    expect sound Button stopped
    expect browser opened https://example.org/walk1
    expect ad banner shown
    expect ad video hidden
    expect input unlocked
    tap btn
    expect / label a2
    network off
  )");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_FALSE(host.online);
}

TEST(ScriptPlayer, FailuresNameFileLineCommandAndWhatWasFound) {
  struct Case {
    std::string script;
    std::string message;
  };
  const Case cases[] = {
      {"expect / label a1\nexpect / label a3", "t.esc:2: expect / label a3: found label a1 on frame 1"},
      {"expect level HIT_ARR[9] 1", "HIT_ARR[9]: index 9 is outside"},
      {"expect level NOPE 1", "no field NOPE"},
      {"expect flag GAME_STARTED 0", "found true"},
      {"expect ghost visible 1", "no clip at ghost"},
      {"expect caption text \"x\"", "found text \"Score 7\""},
      {"expect store path1 CFRAME 2", "found 3"},
      {"tap ghost", "no clip at ghost"},
      {"ads video fill", "unknown ads command video"},
      {"expect ad video shown", "it is not shown"},
      {"expect level HIT_ARR[1] a2", "expected a JSON value"},
      {"expect ghost\x1b[2J visible 1", "no clip at ghost\\x1B[2J"},
  };
  for (const Case& c : cases) {
    FixtureHost host;
    Outcome r = play(host, c.script);
    EXPECT_EQ(r.status, 1) << c.script;
    EXPECT_TRUE(holds(r.output, c.message)) << c.script << "\n" << r.output;
  }
}

TEST(ScriptPlayer, MalformedLinesAreClearErrorsBeforeAnythingRuns) {
  // Line numbers here are 2 because the loop puts "tap btn" in front of each script. The string
  // with a zero byte is given its length, 8, since without it the text would end after "wait 1"
  // and become a valid command. Numbers such as nan, inf and 1e300 can be read as a double, so
  // refusing them takes a range check besides the parsing.
  const std::pair<std::string, const char*> cases[] = {
      {"wait\n", "t.esc:2: wait: expected wait followed by a number"},
      {std::string("wait 1\0x", 8), "t.esc:2: wait 1\\x00x: expected wait followed by a number from 0"},
      {"frames two", "expected frames followed by a whole number"},
      {"frames 2.5", "expected frames followed by a whole number"},
      {"wait nan", "expected wait followed by a number from 0"},
      {"wait 1e300", "expected wait followed by a number from 0"},
      {"frames -1", "expected frames followed by a whole number from 0"},
      {"tapat inf 3", "expected two numbers X Y"},
      {"expect\n", "a condition is missing"},
      {"key home", "expected key back|menu|search, found 'home'"},
      {"browser closed", "expected browser opener|noopener, found 'closed'"},
      {"tap", "expected one clip path, then refused or nothing"},
      {"tap btn quickly", "expected one clip path, then refused or nothing"},
      {"fly away", "unknown command 'fly'"},
      {"fly\x07 away", "unknown command 'fly\\x07'"},
      {"expect caption text \"open", "a quoted text is not closed"},
      {"expect caption text Score 7", "expected PATH text \"T\" or PATH text matches PATTERN"},
      {"expect caption text matches (open", "bad pattern: missing )"},
      {"until / label a2 within soon", "expected a number of milliseconds after within"},
      {"until / label a2 within 1e300", "expected a number of milliseconds after within"},
      {"expect btn smell 1", "unknown condition 'smell'"},
      {"expect btn visible yes", "expected 0 or 1, found 'yes'"},
      {"expect btn frame first", "expected a whole frame number"},
      {"expect level HIT_ARR[-1] 1", "expected a field NAME, NAME[i] or NAME[i][j]"},
      {"expect level HIT_ARR[1 1", "expected a field NAME, NAME[i] or NAME[i][j]"},
      {"expect ad poster shown", "expected ad interstitial|video|banner shown|hidden|loaded"},
      {"expect input open", "expected input locked|unlocked"},
  };
  for (auto [script, message] : cases) {
    FixtureHost host;
    // The tap on the first line is valid, so this stays false only if the whole script is parsed
    // before its first command runs.
    bool tapped = false;
    host.at("btn").addTap(Listener::named("t", [&](const TapEvent&) { tapped = true; }));
    Outcome r = play(host, std::string("tap btn\n") + script);
    EXPECT_EQ(r.status, 1) << script;
    EXPECT_TRUE(holds(r.output, message)) << script << "\n" << r.output;
    EXPECT_FALSE(tapped) << "a malformed script ran its first line";
  }
}

TEST(ScriptPlayer, ParsesEachLineOnceIntoTypedCommands) {
  const Parsed p =
      parse("until btn label \"a b\" within 300\ntap btn refused\nexpect level HIT_ARR[2][0] [1, \"x y\"]\n", "t.esc");
  ASSERT_TRUE(p.error.empty()) << p.error;
  ASSERT_EQ(p.commands.size(), 3u);
  // The quotes are gone from the label and its blank is kept, and "within 300" has become the
  // limit of the Until, not part of the label.
  EXPECT_EQ(p.commands[0].action, Action(cmd::Until{cond::Label{"btn", "a b"}, 300}));
  // The last field is true because the line ends in "refused".
  EXPECT_EQ(p.commands[1].action, Action(cmd::Pointer{PointerKind::Tap, "btn", true}));
  // The value contains a blank, so it has to be read to the end of the line and parsed as JSON
  // instead of being split into words.
  EXPECT_EQ(p.commands[2].action,
            Action(cmd::Expect{cond::Field{true, FieldPath{"HIT_ARR", {2, 0}}, Value::parse(R"([1, "x y"])")}}));
  EXPECT_EQ(p.commands[2].line, 3);
}

TEST(ScriptPlayer, WaitFramesAndUntilMoveTheVirtualClock) {
  FixtureHost host;
  Runtime& rt = host.runtime();
  // The root stops on each of its frames, so only this timer can bring it to a3.
  rt.loop.setTimeout(450, "switch", [&] { rt.stage.root().gotoAndStop("a3"); });
  // The fixture runs at 10 frames a second, so a frame takes 100 ms. Two frames bring anim from 1
  // to 3 at 200 ms, the timer fires at 450 ms and the pass at 500 ms finds a3.
  Outcome r = play(host, "frames 2\nexpect anim frame 3\nuntil / label a3 within 1000\nwait 50\n");
  EXPECT_EQ(r.status, 0) << r.output;
  // The loop counts in microseconds while scripts and setTimeout use milliseconds, so 550 ms reads
  // as 550'000.
  EXPECT_EQ(rt.loop.now(), 550'000);  // the pass at 500 ms saw it; then 50 ms more

  FixtureHost other;
  r = play(other, "until / label a3 within 300");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(holds(r.output, "did not hold within 300 ms: found label a1")) << r.output;
  // No timer is set on this host, so the wait has to give up, and it may not move the clock past
  // its limit of 300 ms.
  EXPECT_LE(other.runtime().loop.now(), 300'000);
}

// Inputs that once overflowed the player's stack: a pattern of deeply nested groups, a long
// run of blanks before `within`, and a long text matched against a repeating pattern.
TEST(ScriptPlayer, HostilePatternsBlanksAndTextsAreHandledInBoundedStack) {
  FixtureHost host;
  host.at("caption").setText(std::string(100'000, 'E'));
  // The 20,000 groups wrap a single E and have no anchors, so the pattern has to match a part of
  // the text, while ^E+$ has to run over all 100,000 letters.
  const std::string nested = std::string(20'000, '(') + "E" + std::string(20'000, ')');
  Outcome r = play(host, "expect caption text matches ^E+$\nexpect caption text matches " + nested +
                             "\nuntil / label a1" + std::string(30'000, ' ') + "within 5\n");
  EXPECT_EQ(r.status, 0) << r.output.substr(0, 500);

  const Parsed spaced = parse("until / label a2" + std::string(30'000, ' ') + "within 5", "t.esc");
  ASSERT_EQ(spaced.commands.size(), 1u) << spaced.error;
  // The long run of blanks belongs neither to the label nor to the number.
  EXPECT_EQ(spaced.commands[0].action, Action(cmd::Until{cond::Label{"/", "a2"}, 5}));

  // The text has no F, so this has to fail, and the message would hold 100,000 letters if the
  // found text were not cut.
  r = play(host, "expect caption text matches ^F+$");
  EXPECT_EQ(r.status, 1);
  EXPECT_LT(r.output.size(), 500u) << "the long text is cut in the report";
}

// A pointer's way to clips of the fixture below (stage 200 x 100):
//   box (10,10 40x40) with its own knob over its centre; half (100,10 40x40) with a sheet over
//   its left part and centre; under (10,60 40x30) wholly below the cover; far off the stage.
const char* kPointerArt = R"({
  "Root": {"children": [
    {"name": "box", "symbol": "Box", "x": 10, "y": 10, "w": 40, "h": 40},
    {"name": "half", "symbol": "Plain", "x": 100, "y": 10, "w": 40, "h": 40},
    {"name": "sheet", "symbol": "Plain", "x": 100, "y": 10, "w": 25, "h": 40},
    {"name": "under", "symbol": "Plain", "x": 10, "y": 60, "w": 40, "h": 30},
    {"name": "cover", "symbol": "Plain", "x": 0, "y": 55, "w": 200, "h": 45},
    {"name": "far", "symbol": "Plain", "x": 300, "y": 10, "w": 20, "h": 20}
  ]},
  "Box": {"children": [{"name": "knob", "symbol": "Plain", "x": 10, "y": 10, "w": 20, "h": 20}]},
  "Plain": {}
})";

// The leading :: is needed, because inside rt the name testing means rt::testing, the namespace of
// the fixtures.
class PointerTest : public ::testing::Test {
 protected:
  PointerTest() : host(kPointerArt) {
    // Each clip logs taps and presses under its path, so the order of the log shows which clip got
    // the event first and which ones it then passed through.
    for (const char* path : {"box", "box/knob", "half", "sheet", "under", "cover", "far"}) {
      ClipRef clip = host.at(path);
      // The path is captured by value since the loop variable changes; it points to a string
      // literal, which outlives the listener.
      clip.addTap(
          Listener::named("log", [this, path](const TapEvent&) { taps.push_back(std::string("tap ") + path); }));
      clip.addPress(
          Listener::named("log", [this, path](const TapEvent&) { taps.push_back(std::string("press ") + path); }));
    }
  }
  FixtureHost host;
  std::vector<std::string> taps;
};

TEST_F(PointerTest, ATapByPathGoesThroughTheHitTestAtTheClipsVisibleCentre) {
  // The box's centre is (30, 30), inside the knob, which covers 20 to 40 both ways on the stage.
  // The tap therefore lands on the knob and then goes up to the box.
  Outcome r = play(host, "tap box\npress half");
  EXPECT_EQ(r.status, 0) << r.output;
  // The knob inside the box is under the pointer first; the sheet covers half's centre, so the
  // pointer goes to the nearest point of half that shows.
  EXPECT_EQ(taps, (std::vector<std::string>{"tap box/knob", "tap box", "press half"}));
  // half spans x from 100 to 140 with its centre at 120, and the sheet covers 100 to 125. The
  // pointer therefore has to end at 125 or beyond.
  EXPECT_GE(host.runtime().stage.pointer().x, 125);
}

TEST(ScriptPointer, ARefusedTapFailsTheScriptSayingWhatRefusedIt) {
  struct Case {
    std::function<void(FixtureHost&)> setUp;
    std::string line;
    std::string message;
  };
  // The centre of under is (10 + 40 / 2, 60 + 30 / 2) = (30, 75), which lies inside cover. far
  // begins at x 300 on a stage 200 wide. Where an ancestor causes the refusal, the message names
  // it, as with a hidden box around the knob.
  const Case cases[] = {
      {[](FixtureHost&) {}, "tap under",
       "t.esc:1: tap under: the tap was refused: covered by cover at its centre (30, 75)"},
      {[](FixtureHost&) {}, "press under", "the press was refused: covered by cover"},
      {[](FixtureHost&) {}, "tap far", "the tap was refused: no part of it shows on the stage"},
      {[](FixtureHost& h) { h.at("box").setVisible(false); }, "tap box/knob", "refused: hidden: box is hidden"},
      {[](FixtureHost& h) { h.at("half").setVisible(false); }, "tap half", "refused: it is hidden"},
      {[](FixtureHost& h) { h.at("box").setMouseChildren(false); }, "tap box/knob",
       "refused: it takes no taps: box lets no taps through to its children"},
      {[](FixtureHost& h) { h.at("half").setMouseEnabled(false); }, "tap half", "refused: it takes no taps"},
      {[](FixtureHost& h) {
         // Both switches are turned off on the root, and this is reported as locked input and not
         // as a refusal by one clip.
         h.runtime().stage.root().setMouseChildren(false);
         h.runtime().stage.root().setMouseEnabled(false);
       },
       "tap box", "the tap was refused: input is locked"},
  };
  for (const Case& c : cases) {
    // Each case starts from a new host, since its setUp changes the clips for good.
    FixtureHost fresh(kPointerArt);
    c.setUp(fresh);
    Outcome r = play(fresh, c.line);
    EXPECT_EQ(r.status, 1) << c.line;
    EXPECT_TRUE(holds(r.output, c.message)) << c.line << "\n" << r.output;
    // The same refusal, said by the script, passes and delivers nothing.
    int delivered = 0;
    // The root hears events that go up from the clips below it, so a tap delivered to a wrong clip
    // would be counted too.
    fresh.runtime().stage.root().addTap(Listener::named("any", [&](const TapEvent&) { ++delivered; }));
    fresh.runtime().stage.root().addPress(Listener::named("any", [&](const TapEvent&) { ++delivered; }));
    // This runs on the same host, so the setUp still holds and the refusal must come out the same.
    r = play(fresh, c.line + " refused");
    EXPECT_EQ(r.status, 0) << c.line << " refused\n" << r.output;
    EXPECT_EQ(delivered, 0) << c.line;
  }
}

TEST_F(PointerTest, ATapThatTheScriptSaysIsRefusedFailsWhenItReachesTheClip) {
  // The pointer would land on the knob at (30, 30). A clip inside the box counts as reaching it,
  // so the claim of a refusal is wrong.
  Outcome r = play(host, "tap box refused");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(holds(r.output,
                    "t.esc:1: tap box refused: the tap reached box/knob, inside it, at 30,30, but the script says "
                    "it is refused"))
      << r.output;
  r = play(host, "press half refused");
  EXPECT_TRUE(holds(r.output, "the press reached it at ")) << r.output;
  // Nothing was delivered, although both pointers would have reached their clips: the script's
  // claim is checked before the event is sent. The front() is evaluated only when the check fails,
  // when there is an entry to show.
  EXPECT_TRUE(taps.empty()) << taps.front();
  // A path without a clip is still an error; "refused" covers only a clip that exists.
  r = play(host, "tap ghost refused");
  EXPECT_TRUE(holds(r.output, "no clip at ghost")) << r.output;
}

TEST(ScriptPlayer, DumpPrintsTheTreeWithFramesLabelsPlacesSizesAndStates) {
  FixtureHost host;
  host.at("btn").setGlow(Glow{});
  Outcome r = play(host, "dump\n");
  EXPECT_EQ(r.status, 0);
  // The label in brackets appears for clips that have one on the frame; anim has no labels, so its
  // line below goes straight from the frame to the place.
  EXPECT_TRUE(holds(r.output, "/ [Root] frame 1 (a1) at 0,0 size 200x100")) << r.output;
  EXPECT_TRUE(holds(r.output, "  btn [Btn] frame 1 (up) at 10,10 size 20x20 glow")) << r.output;
  EXPECT_TRUE(holds(r.output, "  caption text \"Score 7\" at 0,0 size 50x10")) << r.output;
  // anim has four frames and no stops, so it is the clip marked as playing.
  EXPECT_TRUE(holds(r.output, "anim [Anim] frame 1 at 0,0 size 5x5 playing")) << r.output;
}

TEST(ScriptPlayer, InStrictModeAFaultOfTheGameFailsTheCommandDuringWhichItCame) {
  struct Case {
    std::function<void(FixtureHost&)> fault;
    const char* message;
  };
  const Case cases[] = {
      {[](FixtureHost& h) { h.runtime().stage.root().child("ghost").setVisible(true); },
       "t.esc:2: tap btn: the game addressed art that is not there: '/' (frame 1, label a1): no child 'ghost'"},
      {[](FixtureHost&) { Debug::fault(Fault::Kind::Table, "table index 0 is outside 1..3"); },
       "t.esc:2: tap btn: the game indexed a table outside its entries: table index 0 is outside 1..3"},
      {[](FixtureHost&) { Debug::fault(Fault::Kind::Store, "path1: saving failed"); },
       "t.esc:2: tap btn: a store could not be read or written: path1: saving failed"},
  };
  for (const Case& c : cases) {
    // The capture is made before the host, so it is already there for whatever the host logs, and
    // it lasts through both runs below.
    testing::DebugCapture debug;
    FixtureHost host;
    host.at("btn").addTap(Listener::named("bad", [&](const TapEvent&) { c.fault(host); }));
    // The true turns on strict mode; without it the same fault would leave the tap passing, as the
    // second run shows.
    Outcome r = play(host, "expect / frame 1\ntap btn\nexpect / frame 2\n", Options{true});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(holds(r.output, c.message)) << r.output;
    EXPECT_EQ(debug.lines().size(), 1u) << "the fault is logged too";
    // Without strict mode the fault is only logged.
    r = play(host, "tap btn\n");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(debug.lines().size(), 2u);
  }
}

}  // namespace
}  // namespace rt::script
