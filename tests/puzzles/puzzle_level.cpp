/*
 * Builds five small puzzles from row data and wires each into the labels of its hotspot's clips.
 * The engine enters through ZOOM_SHOTS_FUN, which hooks the room and zoom views; reaching a zoom
 * view hooks that hotspot's step clip, whose labels then lead from opener to puzzle, animation and
 * rest. HIT_ARR links the stages: the animation sets the solve flag, and later entries read it to
 * go straight to rest. Position in the puzzle list is the hotspot number less one throughout.
 */
#include "tests/puzzles/puzzle_level.h"

#include "levels/kinds/puzzles/click_order.h"
#include "levels/kinds/puzzles/digit_wheels.h"
#include "levels/kinds/puzzles/line_trace.h"
#include "levels/kinds/puzzles/tile_swap.h"

namespace escape::testing {

namespace {

using namespace kinds;

enum class Opener { Inner, Plain, None };  // what stands before the puzzle label

// Only Inner makes the opener set DOWN_CLIP. A hotspot added without a case here gets Inner.
Opener openerOf(int hotspot) {
  switch (hotspot) {
    case 4: return Opener::None;
    case 5: return Opener::Plain;
    default: return Opener::Inner;
  }
}

// The order is binding: hookStepClip takes the puzzle of hotspot i from position i - 1, and
// openerOf chooses by the same number.
std::vector<std::unique_ptr<Puzzle>> makePuzzles() {
  std::vector<std::unique_ptr<Puzzle>> p;
  p.push_back(std::make_unique<DigitWheels>(DigitWheelsRow{.place = {.room = 1, .hotspot = 1, .solveFlag = 2, .gates = {1}},
                                                           .handler = "WHEEL_FUN",
                                                           .answer = {"WHEEL_ARR", {2, 3}},
                                                           .faces = 3,
                                                           .clueItem = 1,
                                                           .playOnFrom = "a3"}));
  // Each line is listed forwards and backwards, so 1-4-5 and 5-4-1 are both here, while 4-1-5 is
  // in no entry.
  p.push_back(std::make_unique<LineTrace>(LineTraceRow{
      .place = {.room = 1, .hotspot = 2, .solveFlag = 4, .gates = {3}},
      .prefix = "TRACE",
      .buttons = 8,
      .markers = 3,
      .traces = {{1, 4, 5}, {5, 4, 1}, {2, 7, 3}, {3, 7, 2}, {6, 7, 8}, {8, 7, 6}},
      .playOnFromFrame = 3}));
  p.push_back(std::make_unique<ClickOrder>(ClickOrderRow{.place = {.room = 1, .hotspot = 3, .solveFlag = 7, .gates = {5, 6}},
                                                         .prefix = "ZA",
                                                         .cleanup = "glowOffA",
                                                         .buttons = 3,
                                                         .answer = {"ZA_ORDER_ARR", {3, 1, 3}},
                                                         .clueItem = 2,
                                                         .playOnFrom = "a2"}));
  p.push_back(std::make_unique<ClickOrder>(ClickOrderRow{.place = {.room = 1, .hotspot = 4, .solveFlag = 9, .gates = {8}},
                                                         .prefix = "ZB",
                                                         .cleanup = "glowOffB",
                                                         .buttons = 2,
                                                         .answer = {"ZB_ORDER_ARR", {2, 1}},
                                                         .playOnFrom = "a2"}));
  // Entry k - 1 of the partners belongs to tile k, and the relation is one-sided: tile 3 lists
  // tile 1, but tile 1 does not list tile 3. Picking 3 then 1 turns faces 1, 2, 3 into 3, 2, 1,
  // and 2 then 3 gives the goal 3, 1, 2.
  p.push_back(std::make_unique<TileSwap>(TileSwapRow{.place = {.room = 1, .hotspot = 5, .solveFlag = 11, .gates = {10}},
                                                     .prefix = "SWAP",
                                                     .startFaces = {"SWAP_START", {1, 2, 3}},
                                                     .partners = {"SWAP_NEXT", {{2}, {1, 3}, {1, 2}}},
                                                     .goalFaces = {"SWAP_GOAL", {3, 1, 2}},
                                                     .checkSetsSolveFlag = true,
                                                     .animationLabel = "a3"}));
  return p;
}

}  // namespace

PuzzleLevel::PuzzleLevel(LevelHost& host, rt::Platform& platform, rt::ClipRef clip)
    : LevelEngine(host, platform, clip, tables()), puzzles_(makePuzzles()) {}

// Static because the base class constructor needs the tables before puzzles_ exists. They are
// built once, on the first call, and the returned reference stays valid afterwards.
const LevelTables& PuzzleLevel::tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.number = 1;
    l.items = 2;
    l.pieces = {1, 1, 1};
    l.steps = 11;
    // The completion steps repeat the solve flags from makePuzzles in hotspot order, so a flag
    // changed there must change here too.
    l.rooms = {
        RoomTable{.hotspots = 5, .zoomable = 5,
                  .completion = byHotspot({{step(2)}, {step(4)}, {step(7)}, {step(9)}, {step(11)}})},
    };
    return l;
  }();
  return t;
}

void PuzzleLevel::ZOOM_SHOTS_FUN(int room) {
  rt::ClipRef picture = roomPicture(room);
  for (int i = 1; i <= static_cast<int>(puzzles_.size()); ++i) {
    rt::ClipRef h = picture.child("m" + std::to_string(i));
    hook(h, "a1", "room view", [h]() mutable { h.gotoAndStop("a1"); });
    // The step clip is looked up after the move to a2, so the child comes from the zoom view and
    // not from the room view.
    hook(h, "a2", "zoom view", [this, h, i]() mutable {
      h.gotoAndStop("a2");
      hookStepClip(i, h.child("m" + std::to_string(i) + "_1"));
    });
  }
}

void PuzzleLevel::hookStepClip(int i, rt::ClipRef step) {
  Puzzle& puzzle = *puzzles_[static_cast<size_t>(i - 1)];
  const Opener opener = openerOf(i);
  // With an opener the labels are a1 opener, a2 puzzle, a3 animation, a4 rest. Without one they
  // move down by one: a1 puzzle, a2 animation, a3 rest.
  const int first = opener == Opener::None ? 1 : 2;
  const std::string puzzleLabel = "a" + std::to_string(first);
  const std::string animation = "a" + std::to_string(first + 1);
  const std::string rest = "a" + std::to_string(first + 2);
  // Reads the flag when a label is reached, not when the hooks are made, so a puzzle solved since
  // then is noticed on the next entry.
  auto solved = [this, &puzzle] { return HIT_ARR[puzzle.solveFlag()] == 1; };
  if (opener != Opener::None) {
    hook(step, "a1", "opener", [this, step, solved, rest, puzzleLabel, opener]() mutable {
      if (solved()) return step.gotoAndStop(rest);
      step.gotoAndStop("a1");
      rt::ClipRef control = step.child("clickmc");
      control.setHandCursor(true);
      // The tap removes itself, so one entry to the opener answers once; coming back to a1 adds it
      // again.
      control.addTap(tap("opener", [this, step, puzzleLabel, opener](rt::ClipRef c) mutable {
        c.setHandCursor(false);
        c.removeTap("opener");
        if (opener == Opener::Inner) DOWN_CLIP = step;
        step.gotoAndStop(puzzleLabel);
      }));
    });
  }
  // The solved test is repeated because hotspot 4 has no opener to make it. The clip goes to its
  // label before enter, which works on the clip as it stands there.
  hook(step, puzzleLabel, "puzzle", [this, step, solved, rest, puzzleLabel, &puzzle]() mutable {
    if (solved()) return step.gotoAndStop(rest);
    step.gotoAndStop(puzzleLabel);
    EnabledFunc();
    puzzle.enter(*this, step);
  });
  // Unlike the other hooks this one does not stop the clip, which plays on to the rest label,
  // where input is unlocked again.
  hook(step, animation, "animation", [this, &puzzle] {
    DisabledFunc();
    HIT_ARR[puzzle.solveFlag()] = 1;
    DOWN_CLIP.reset();
  });
  hook(step, rest, "rest", [this, step, rest]() mutable {
    step.gotoAndStop(rest);
    EnabledFunc();
  });
}

// The first puzzle that knows the name answers, so a name shared by two puzzles would hide the
// later one.
std::optional<Value> PuzzleLevel::levelField(const std::string& name) const {
  for (const auto& p : puzzles_) {
    if (auto v = p->field(name)) return v;
  }
  return std::nullopt;
}

}  // namespace escape::testing
