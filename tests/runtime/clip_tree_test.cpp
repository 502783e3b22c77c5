// Children by frame span, playing, labels, attached state and handles.
#include "tests/runtime/fixture.h"
#include "tests/services/debug_capture.h"

namespace rt::testing {
namespace {

// Root: 5 frames, stopped. "keep" lives on every frame, "early" on 1-2, "late" on 4-5,
// "again" on 1 and, as another placement, on 3.
const char* kSpans = R"({
  "Root": {"frames": 5, "stops": [1, 2, 3, 4, 5], "labels": {"a1": 1, "a2": 2, "a4": 4},
    "children": [
      {"name": "keep", "symbol": "Box", "x": 1, "y": 2, "w": 10, "h": 10},
      {"name": "early", "symbol": "Anim", "frames": [1, 2], "w": 10, "h": 10},
      {"name": "late", "symbol": "Box", "frames": [4, 5], "x": 30, "w": 10, "h": 10, "visible": false},
      {"name": "again", "symbol": "Box", "frames": 1, "w": 5, "h": 5},
      {"name": "again", "symbol": "Box", "frames": 3, "w": 5, "h": 5}
    ]},
  "Box": {"frames": 2, "stops": [1]},
  "Anim": {"frames": 3, "labels": {"a1": 1, "a3": 3}}
})";

// Gives the tests below the same art, loaded anew for each, with the root standing on frame 1.
class SpanTest : public RuntimeTest {
 protected:
  void SetUp() override {
    // The base fixture has to be set up before load, which uses what it prepares.
    RuntimeTest::SetUp();
    load(kSpans);
  }
  // Marks a child with state that a fresh clip would not have.
  void mark(ClipRef c) {
    // Changes six separate things, so a clip that was rebuilt cannot pass for the old one. Frame 2
    // exists in both Box and Anim, which lets either kind of child be marked.
    c.setValue("num", 7);
    c.setX(99);
    c.gotoAndStop(2);
    c.setVisible(false);
    c.setGlow(Glow{});
    c.addTap(Listener::named("t", [](const TapEvent&) {}));
  }
  // True only if all of the marks survived. A false result shows that at least one was lost, not
  // that all were, so a test for a fresh clip checks the properties one by one.
  static bool marked(ClipRef c) {
    return c.intValue("num") == 7 && c.x() == 99 && c.frame() == 2 && !c.visible() && c.glow() && c.hasTap("t");
  }
};

TEST_F(SpanTest, ChildrenPersistWhileTheirSpanHoldsBothFramesInEveryDirection) {
  ClipRef keep = root().child("keep");
  mark(keep);
  // "keep" names no frames and so spans all five; the same handle must stay valid through every
  // jump, with its marks untouched.
  for (int f : {3, 5, 1, 4, 2, 1}) {  // forward, distant, backward
    root().gotoAndStop(f);
    EXPECT_TRUE(keep.alive()) << "frame " << f;
    EXPECT_TRUE(marked(keep)) << "frame " << f;
  }
}

TEST_F(SpanTest, ChildrenLeavingTheirSpanAreDestroyedAndComeBackFresh) {
  ClipRef early = root().child("early");
  mark(early);
  root().gotoAndStop(2);
  EXPECT_TRUE(marked(early));  // 1 -> 2: still inside its span
  root().gotoAndStop(4);
  EXPECT_FALSE(early.alive());
  // Uses find, which may come back empty. Asking child for a name that is not there reports a
  // fault, as the Faults tests show.
  EXPECT_FALSE(root().find("early"));
  root().gotoAndStop(1);  // distant jump backward: created afresh
  ClipRef fresh = root().child("early");
  ASSERT_TRUE(fresh.alive());
  // The old handle stays dead: it must not come to mean the new clip, although name, symbol and
  // placement are the same.
  EXPECT_FALSE(fresh == early);
  EXPECT_FALSE(fresh.hasValue("num"));
  // Anim plays from its creation, but no pass has run since the jump, so it still stands on its
  // first frame.
  EXPECT_EQ(fresh.frame(), 1);
  EXPECT_TRUE(fresh.visible());
  EXPECT_EQ(fresh.x(), 0);
  EXPECT_FALSE(fresh.glow());
  EXPECT_EQ(fresh.tapCount(), 0);
}

TEST_F(SpanTest, AFreshChildTakesTheArtsPositionAndVisibility) {
  // "late" spans frames 4 to 5, so this jump is what creates it, and its values can only come from
  // the art.
  root().gotoAndStop(5);
  ClipRef late = root().child("late");
  EXPECT_EQ(late.x(), 30);
  EXPECT_FALSE(late.visible());
}

TEST_F(SpanTest, TwoPlacementsOfOneNameAreTwoClips) {
  ClipRef first = root().child("again");
  mark(first);
  // The two placements cover frame 1 and frame 3. Neither span holds both frames, so the first
  // clip goes and another is made, even though name and symbol match.
  root().gotoAndStop(3);
  ClipRef second = root().child("again");
  EXPECT_FALSE(first.alive());
  EXPECT_TRUE(second.alive());
  EXPECT_FALSE(marked(second));
}

TEST_F(SpanTest, NewChildrenTakeTheirArtDepthAmongChildrenThatPersist) {
  root().gotoAndStop(4);
  std::vector<std::string> names;
  for (auto& c : root().children()) names.push_back(c.name());
  EXPECT_EQ(names, (std::vector<std::string>{"keep", "late"}));
  // "keep" has lived on throughout, while "early" and "again" are made anew and must line up above
  // it in the order of the art.
  root().gotoAndStop(1);
  names.clear();
  for (auto& c : root().children()) names.push_back(c.name());
  EXPECT_EQ(names, (std::vector<std::string>{"keep", "early", "again"}));
}

TEST_F(SpanTest, MultiFrameClipsPlayFromCreationAndLoop) {
  // Anim has three frames and no stops, so after frame 3 it wraps to 1. The root stays stopped all
  // the while: a stopped parent does not hold its children still.
  ClipRef anim = root().child("early");
  EXPECT_TRUE(anim.playing());
  std::vector<int> frames;
  for (int i = 0; i < 4; ++i) {
    pass();
    frames.push_back(anim.frame());
  }
  EXPECT_EQ(frames, (std::vector<int>{2, 3, 1, 2}));
  EXPECT_FALSE(root().child("keep").playing());  // the editor's stop action on frame 1
}

TEST_F(SpanTest, CurrentLabelIsTheLastLabelAtOrBeforeTheFrame) {
  // Frames 3 and 5 carry no label of their own and take the one before: frame 3 gives a2, frame 5
  // gives a4.
  const std::pair<int, const char*> cases[] = {{1, "a1"}, {2, "a2"}, {3, "a2"}, {4, "a4"}, {5, "a4"}};
  for (auto [frame, label] : cases) {
    root().gotoAndStop(frame);
    EXPECT_EQ(root().label(), label) << "frame " << frame;
  }
  EXPECT_EQ(root().frameOf("a4"), 4);
  // A name that is not there yields an empty optional, not a frame number that could be mistaken
  // for a real one.
  EXPECT_EQ(root().frameOf("nope"), std::nullopt);
}

TEST_F(SpanTest, ChildOrderCanBeReadRaisedAndPutBack) {
  ClipRef keep = root().child("keep");
  const int index = keep.childIndex();
  keep.raiseToTop();
  EXPECT_EQ(keep.childIndex(), root().numChildren() - 1);
  keep.setChildIndex(index);
  EXPECT_EQ(keep.childIndex(), index);
  // Frame 1 holds three children, so the highest index is 2 and 100 must end up there.
  keep.setChildIndex(100);  // clamped
  EXPECT_EQ(keep.childIndex(), root().numChildren() - 1);
}

TEST_F(RuntimeTest, ChildrenMadeOnAFrameGoBelowTheFirstLaterPlacementWhateverCodeReordered) {
  load(R"({"Root": {"frames": 2, "stops": [1, 2], "children": [
      {"name": "a", "symbol": "Box"}, {"name": "b", "symbol": "Box", "frames": 2},
      {"name": "c", "symbol": "Box"}, {"name": "d", "symbol": "Box", "frames": 2}]},
    "Box": {}})");
  root().child("a").raiseToTop();  // c, a
  // Creates b and d while the siblings stand as c, a. The next placement after b is c, so b goes
  // beneath it: b, c, a. Nothing is placed after d, so it goes on top.
  root().gotoAndStop(2);
  std::string order;
  for (const ClipRef& c : root().children()) order += c.name();
  EXPECT_EQ(order, "bcad");  // b below c (the first placed after it), d on top
}

TEST_F(SpanTest, ChildrenAreFoundByNameWhereverTheyStandAmongTheirSiblings) {
  ClipRef keep = root().child("keep"), early = root().child("early");
  // Compares whole handles, not just names, so a lookup that returned the wrong sibling would be
  // noticed.
  auto foundAll = [this](std::initializer_list<ClipRef> clips) {
    for (const ClipRef& c : clips) {
      if (!(root().child(c.name()) == c)) return false;
    }
    return true;
  };
  keep.raiseToTop();
  EXPECT_TRUE(foundAll({keep, early, root().child("again")}));
  root().gotoAndStop(4);  // "late" comes in while "keep" is out of its art place
  EXPECT_TRUE(foundAll({keep, root().child("late")}));
  keep.raiseToTop();
  EXPECT_TRUE(foundAll({keep, root().child("late")}));
  // Sends "keep" from the top to the bottom, so lookups are tried after a move in the other
  // direction too.
  keep.setChildIndex(0);
  EXPECT_TRUE(foundAll({keep, root().child("late")}));
  EXPECT_FALSE(root().find("early"));
}

// Adding the same name twice leaves one listener, while two unique ones made from the same
// function both count: 1 + 2 = 3. One tap then makes three calls, and removing the name leaves the
// two unique listeners.
TEST_F(SpanTest, ListenersAreIdentifiedByNameOrAreUnique) {
  ClipRef keep = root().child("keep");
  int calls = 0;
  auto named = [&](const TapEvent&) { ++calls; };
  keep.addTap(Listener::named("ZOOM_PRESS_FUN", named));
  keep.addTap(Listener::named("ZOOM_PRESS_FUN", named));
  keep.addTap(Listener::unique(named));
  keep.addTap(Listener::unique(named));
  EXPECT_EQ(keep.tapCount(), 3);
  rt_->stage.tap(keep);
  EXPECT_EQ(calls, 3);
  keep.removeTap("ZOOM_PRESS_FUN");
  EXPECT_EQ(keep.tapCount(), 2);
}

TEST_F(SpanTest, GlowAboveTheDisplaysMaximumIsClamped) {
  ClipRef keep = root().child("keep");
  // An alpha of 2.0 and a strength of 900 are over the limits; the glow must still be set, with
  // those two values brought down to the maximum.
  keep.setGlow(Glow{0xFF0000, 2.0, 5, 5, 900, 1, false, false});
  ASSERT_TRUE(keep.glow());
  EXPECT_EQ(keep.glow()->alpha, Glow::kMaxAlpha);
  EXPECT_EQ(keep.glow()->strength, Glow::kMaxStrength);
  keep.clearGlow();
  EXPECT_FALSE(keep.glow());
}

TEST_F(SpanTest, EveryOperationOnADestroyedClipIsHarmless) {
  ClipRef early = root().child("early");
  // "early" ends at frame 2, so this jump destroys it while the handle stays in use below.
  root().gotoAndStop(4);
  ASSERT_FALSE(early.alive());
  early.gotoAndStop(2);
  early.setX(5);
  early.setValue("num", 1);
  early.addTap(Listener::unique([](const TapEvent&) {}));
  // If the hook were kept after all, the pass at the end of the test would give it the chance to
  // run and fail the test.
  early.setHook(1, "h", [] { ADD_FAILURE() << "hook on a destroyed clip"; });
  early.raiseToTop();
  // Reads on a dead handle give neutral values. Frames count from 1, so 0 cannot be mistaken for a
  // real position.
  EXPECT_EQ(early.frame(), 0);
  EXPECT_EQ(early.x(), 0);
  EXPECT_TRUE(early.value("num").is_null());
  EXPECT_FALSE(early.parent());
  EXPECT_EQ(rt_->stage.tap(early), Stage::Delivery::Missing);
  pass();
}

// The root alone is written as "/"; the path of a child has no leading slash. What path() returns
// can be given back to the stage's find, and a path that leads nowhere gives an empty handle.
TEST_F(SpanTest, PathsNameClipsFromTheRoot) {
  EXPECT_EQ(root().path(), "/");
  EXPECT_EQ(root().child("keep").path(), "keep");
  EXPECT_TRUE(rt_->stage.find("/") == root());
  EXPECT_TRUE(rt_->stage.find("keep") == root().child("keep"));
  EXPECT_FALSE(rt_->stage.find("keep/nothing"));
}

TEST(Faults, AddressingArtThatIsNotThereIsReportedNotACrash) {
  // Opened before the runtime exists and read after it has gone, so the count of three also covers
  // faults raised while it is built or torn down.
  FaultWatch watch;
  {
    ArtLibrary a = art(kSpans);
    Runtime r(a);
    EXPECT_FALSE(r.stage.root().child("ghost"));
    r.stage.root().gotoAndStop("a9");
    // The root has five frames, so 17 is past its end.
    r.stage.root().gotoAndStop(17);
  }
  auto faults = watch.take();
  ASSERT_EQ(faults.size(), 3u);
  for (const Fault& f : faults) EXPECT_EQ(f.kind, Fault::Kind::Art) << f.what;
  EXPECT_NE(faults[0].what.find("no child 'ghost'"), std::string::npos);
  EXPECT_NE(faults[1].what.find("no label 'a9'"), std::string::npos);
  EXPECT_NE(faults[2].what.find("no frame 17"), std::string::npos);
  EXPECT_EQ(faults[0].describe().rfind("the game addressed art that is not there: ", 0), 0u) << faults[0].describe();
}

TEST(Faults, AreLoggedAndEveryWatchAliveSeesEachFaultAndAnEndedWatchNoMore) {
  DebugCapture debug;
  FaultWatch outer;
  {
    // Both watches are open for the first fault, so each must get its own copy; taking it from the
    // inner one leaves the outer one's untouched.
    FaultWatch inner;
    Debug::fault(Fault::Kind::Table, "table index 9 is outside 1..3");
    EXPECT_EQ(inner.take(), (std::vector<Fault>{{Fault::Kind::Table, "table index 9 is outside 1..3"}}));
  }
  // Raised after the inner watch has ended, so the outer one now holds two faults, in the order
  // they came.
  Debug::fault(Fault::Kind::Store, "path1: saving failed");
  const auto faults = outer.take();
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_EQ(faults[1].kind, Fault::Kind::Store);
  // take() hands the faults over and leaves the watch empty.
  EXPECT_TRUE(outer.empty());
  // The log puts a word for the kind before the text: "game: " for a table fault, "store: " for a
  // store fault.
  EXPECT_EQ(debug.lines(),
            (std::vector<std::string>{"game: table index 9 is outside 1..3", "store: path1: saving failed"}));
}

}  // namespace
}  // namespace rt::testing
