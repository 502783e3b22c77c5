#pragma once
// The stage: the clip tree below the root clip, its frame passes and its input.
//
// Rules the game relies on (tested in tests/runtime):
//  1. Children by frame span. When a clip's frame changes, children whose placement span does
//     not hold the new frame are destroyed; children whose span holds the new frame but not the
//     old one are created afresh from the art (frame 1, art position and visibility, nothing
//     attached); children whose span holds both persist with all their state. Jumps of any
//     distance and direction follow the same rule.
//  2. Playing. A clip of more than one frame plays from frame 1 when it is created and loops
//     from its last frame to its first, unless code stops it or it arrives on a frame that
//     carries the editor's stop action (art "stops").
//  3. Frame hooks. One hook per frame; attaching replaces the earlier one. A jump that lands on
//     another frame first updates the children, then runs the landing frame's hook before the
//     jump returns. A jump to the frame already shown runs nothing (a play still starts
//     playback). A clip that plays onto a frame runs its hook.
//  4. Deferred hook run. Attaching a hook while the clip stands on that frame schedules one run
//     of it on the next frame pass, which happens only if the clip still exists and has not
//     left that frame meanwhile. Attaching again before then keeps the one pending run (which
//     runs the newest hook); attaching after it ran schedules a new one. A clip with a pending
//     run does not advance before that run.
//  5. Frame pass. A pass first runs the deferred runs scheduled before it began, in the order
//     they were scheduled, then advances every playing clip one frame, in display order
//     (parents before children, lower children before higher ones). A clip created during the
//     pass does not advance in it; clips are taken in the order they stood when advancing began.
//  8. Input. A tap or press goes to the topmost visible clip whose area holds the point, then to
//     its ancestors' listeners. Hidden clips take nothing; a clip with an ancestor whose
//     children flag is off gets nothing; the root clip's flags off lock all input. A child
//     placed with a mask takes taps only inside it. A tap on a clip goes through the same hit
//     test, at a point where a pointer reaches it (Stage::aim).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/core/art.h"
#include "runtime/core/clip.h"

namespace rt {

class ClipNode;

// What the stage knows of a symbol's placements, worked out the first time a clip of that symbol
// needs it: where each instance name stands among them, and, once a clip is made of a
// placement, the symbol it shows and what the stage knows of that symbol in turn.
struct SymbolPlacements {
  // Of each placement, found the first time a clip is made of it.
  struct Shown {
    bool found = false;
    const Symbol* symbol = nullptr;      // null for a text field or a missing symbol
    SymbolPlacements* known = nullptr;   // what the stage knows of that symbol, if it places clips
  };
  std::vector<Shown> shown;
  // Each instance name with the one placement of that name (-1 when several share it), sorted
  // by the name's hash: one block for the whole symbol, looked up by halving on whole numbers.
  struct Named {
    size_t hash;
    std::string_view name;
    int index;
  };
  std::vector<Named> byName;

  // The placement of that name: its index, -1 when several share it, nullopt when none has it.
  std::optional<int> named(std::string_view name) const;
};

class Stage {
 public:
  explicit Stage(const ArtLibrary& art);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  const ArtLibrary& art() const { return art_; }
  int width() const { return art_.stageWidth; }
  int height() const { return art_.stageHeight; }
  ClipRef root() const;
  // A clip by its path of instance names from the root ("/" is the root itself).
  ClipRef find(std::string_view path) const;

  void framePass();
  uint64_t passes() const { return pass_; }

  enum class Delivery { Delivered, Missing, Hidden, Locked, NotTakingTaps, OffStage, Covered };
  static const char* describe(Delivery d);

  // Where a pointer reaches a clip. It goes to the centre of the part of the clip that shows:
  // the clip's area (for a clip without an area of its own, the box around its children's),
  // cut to the stage and to the masks it lies under. When something else takes the tap there,
  // it goes to the point nearest that centre, on a 9 by 9 grid over that part, where the hit test
  // finds the clip or a clip inside it. A clip with no such point cannot be reached.
  struct Aim {
    ClipRef target;
    Delivery outcome = Delivery::Missing;
    Point at;     // where the pointer goes (for Covered: the centre)
    ClipRef hit;  // what the hit test finds there: inside the clip when Delivered, else what
                  // takes the tap instead (Covered), or nothing
    ClipRef by;   // what keeps the pointer off the clip: the hidden clip, the clip that takes no
                  // taps (on itself or on its children), the root clip when input is locked
    // Why the clip cannot be reached, in one line ("covered by ..."); empty when it can.
    std::string why() const;
  };
  Aim aim(const ClipRef& target) const;

  // A tap or press where a pointer reaches the clip (see aim); nothing when it cannot be reached.
  Delivery tap(const ClipRef& target);
  Delivery press(const ClipRef& target);
  // Delivers through the hit test at a stage point.
  Delivery tapAt(Point p);
  Delivery pressAt(Point p);
  ClipRef hitTest(Point p) const;

  Point pointer() const { return pointer_; }
  void setPointer(Point p) { pointer_ = p; }

  // Stage settings asked for at start-up; the front end reads them.
  void setStretchToScreen(bool on) { stretch_ = on; }
  bool stretchToScreen() const { return stretch_; }
  void setGestureInput(bool on) { gestures_ = on; }
  bool gestureInput() const { return gestures_; }

  // For the clips themselves.
  void scheduleDeferred(ClipNode& node, int frame);
  // The list of playing clips in display order hears of a clip that starts playing (a new one
  // that plays too) and of a clip moved among its siblings; the next pass puts it in order.
  void clipStarted(ClipNode& node);
  void clipMoved() { playingMoved_ = true; }
  std::shared_ptr<ClipNode> create(const Placement& placement, int index, const Symbol* symbol,
                                   SymbolPlacements* known = nullptr);
  SymbolPlacements& placements(const Symbol& symbol);
  uint64_t creationPass() const { return inPass_ ? pass_ : 0; }

 private:
  enum class Kind { Tap, Press };
  Delivery deliver(const ClipRef& target, Kind kind);
  Delivery deliverAt(Point p, Kind kind);
  Delivery deliverAimed(const ClipRef& target, Kind kind);
  void runDeferred();
  void advancePlaying();
  void orderPlaying();
  void listPlaying();

  const ArtLibrary& art_;
  std::shared_ptr<ClipNode> root_;
  uint64_t pass_ = 0;
  bool inPass_ = false;
  // The buffers of a pass are kept from pass to pass, so that a pass allocates nothing.
  std::vector<std::weak_ptr<ClipNode>> deferred_, due_;
  // The playing clips in display order as of the last pass. A clip that starts playing waits in
  // started_ and is put in its place by the next pass, found by halving the list; a move makes
  // the list again in one walk over the tree. A clip that stopped or was destroyed since is
  // skipped, and dropped at the end of the pass.
  std::vector<std::shared_ptr<ClipNode>> playing_, started_;
  bool playingMoved_ = false;
  std::vector<ClipNode*> walk_;
  std::unordered_map<const Symbol*, SymbolPlacements> placements_;
  Point pointer_;
  bool stretch_ = false, gestures_ = false;
};

}  // namespace rt
