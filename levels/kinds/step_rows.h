#pragma once
// The rows that describe a hotspot's step clip (or a close-up window's content clip): its steps
// in label order, what its rest state offers and does, and how its room view shows progress.
// Every level writes its hotspots as these rows; the step kinds (step_clip.h) and the zone
// binder (zone.h) read them.
#include <string>
#include <utility>
#include <vector>

namespace escape::kinds {

// What stands before a puzzle label.
enum class Opener {
  None,   // the puzzle label comes first or right after the step before it
  Inner,  // an inner zoom: the Down button returns to the opener and keeps the zoom view
  Plain,  // a plain opener: the Down button closes the whole zoom view
};

// One step of a step clip. Each takes a wait label (or an opener and a puzzle label) and the
// animation label after it; a replay takes the replay label and the label it plays through.
struct Step {
  enum Kind {
    Drop,      // item drop: the item leaves the panel
    Reuse,     // reusable item use: the item is only hidden until the rest state's tool retirement
    Tap,       // tap step on `clickmc`
    Puzzle,    // a puzzle on its puzzle label; `flag` is its solve flag
    Replay,    // replay label: with `flag` set, every visit plays on from here into the rest state
    RoomDrop,  // room drop on an in-room object's `hitMc`: its handler sets the flag
    DoubleUse, // double use: `hitMc` takes one piece of the multi-piece item a tap, and the last
               // use plays on; the drop marks s<k> show the level's use flags
    PickUp,    // pick-up step: waits until `piece` of `item` is taken; it has no animation label,
               // the panel's layout after the piece's flight moves the clip on (passPickUpStep)
  } kind;
  int flag = 0;                  // the step flag the step sets
  int item = 0;                  // Drop, Reuse, RoomDrop, DoubleUse, PickUp: the item it waits for
  Opener opener = Opener::None;  // an opener label in front of the step (a puzzle's, or the first step's)
  bool replayUnlocks = false;    // Replay: the replay label also unlocks input
  std::string handler = {};      // Tap, RoomDrop: the tap handler's name; empty: the place's own
  int piece = 0;                 // PickUp: the piece of `item` it offers
  bool retiresFirst = false;     // its wait label runs the row's tool retirement before it arms

  // Counts as a step of the room-state clip and sets its flag.
  bool progress() const { return kind != Replay && kind != PickUp; }
  // The step with an opener in front of it: the opener's tap stops the clip on the step's label.
  Step behind(Opener o) const;
  Step retiringFirst() const;
};

Step drop(int item, int flag);
Step reuse(int item, int flag);
Step tapStep(int flag, std::string handler = "");
Step roomDrop(int item, int flag, std::string handler);
Step puzzle(int solveFlag, Opener opener);
// `unlocks`: the replay label unlocks input; otherwise it leaves the input lock as it is.
Step replay(int flag, bool unlocks);
Step doubleUse(int item, int flag);
Step pickUpStep(int item, int piece);

// A tool used at several places: the rest state of each use removes it once every use is done.
struct ToolRetirement {
  int item = 0;               // 0: none
  std::vector<int> useFlags;  // the step flags of all its uses
  int onceFlag = 0;           // this place's once-flag
};

// A locked hotspot that this hotspot unlocks once.
struct Unlock {
  int hotspot = 0;  // 0: none
  int onceFlag = 0;
};

// What one step clip (or close-up content clip) holds and does.
struct StepClipRow {
  std::vector<Step> steps;    // in label order; empty: a single-label clip
  std::vector<int> rewards;   // offered at the rest state (a pick-up spot: on its single label)
  int clueFlag = 0;           // a clue view: the single label sets this flag
  ToolRetirement retirement;  // run by the rest state, or by the wait label of a step retiring first
  int autoExitOnce = 0;       // the rest state's auto exit and its once-flag; 0: none
  bool restUnlocks = true;    // false: the rest state leaves input locked for its auto exit to unlock
  Unlock unlockAtRest;        // the locked hotspot that the rest state unlocks once
  int offerGate = 0;          // a pick-up spot offers its items only once this flag is set; 0: always
  std::vector<std::pair<int, int>> pieceRewards;  // pieces (item, piece) offered at the rest state

  bool pickUpSpot() const { return steps.empty() && clueFlag == 0; }
  bool clueView() const { return steps.empty() && clueFlag != 0; }
  // The step flags of the progress steps, in label order.
  std::vector<int> progressFlags() const;
  // The flag of the last progress step: with it set, an opener goes straight to the rest state.
  int doneFlag() const;
  bool retiresAtRest() const;  // no step's wait label runs the tool retirement instead
};

// A hotspot of a room's zoomable range: its number m<i> and its step clip m<i>_1.
struct HotspotRow {
  int hotspot = 0;
  StepClipRow clip;
  Unlock unlockOnView;               // the room view unlocks this hotspot once all steps are done
  std::vector<int> roomViewOffers;   // offered in the room-state clip's last label once all steps are done
  std::vector<int> stateFlags;       // the flags the room-state clip follows; empty: the row's progress flags

  HotspotRow retiring(int item, std::vector<int> useFlags, int onceFlag) const;
  // `restUnlocks` false: input stays locked from the rest state until the auto exit.
  HotspotRow autoExit(int onceFlag, bool restUnlocks = true) const;
  HotspotRow unlocksOnView(int lockedHotspot, int onceFlag) const;
  HotspotRow unlocksAtRest(int lockedHotspot, int onceFlag) const;
  HotspotRow offersOnView(std::vector<int> items) const;
  HotspotRow offeredOnceSet(int flag) const;  // a pick-up spot whose offer waits for a flag
  HotspotRow showsStateOf(std::vector<int> flags) const;  // a room-state clip that follows other steps
};

HotspotRow hotspot(int i, std::vector<Step> steps, std::vector<int> rewards = {});
HotspotRow pickUpSpot(int i, std::vector<int> items);
HotspotRow clueView(int i, int flag);

// The rows of one room's hotspots.
struct RoomRows {
  std::vector<HotspotRow> zones;    // the zoomable range, in hotspot order
  std::vector<HotspotRow> objects;  // the in-room objects whose labels are steps
};

// A close-up window's content clip in_<k>.
struct WindowRow {
  int window = 0;
  StepClipRow content;
  std::string click;  // the tap handler's name (for a window with a tap step)

  WindowRow retiring(int item, std::vector<int> useFlags, int onceFlag) const;
  WindowRow offeringPieces(std::vector<std::pair<int, int>> pieces) const;  // at the rest state
};

WindowRow window(int k, std::vector<Step> steps, std::vector<int> rewards = {}, std::string click = "");
WindowRow clueWindow(int k, int flag);

// The role of one label a<k> of a step clip, laid out from its row.
struct LabelRole {
  enum Role { Wait, Animation, Opener, PuzzleLabel, Replay, Rest, Single } role;
  int step = -1;   // the step it belongs to (index into the row's steps)
  int skipTo = 0;  // Wait: the label past its step; Opener, PuzzleLabel: the rest state
};

// Labels a1..a<n> in order (entry k-1 is label a<k>); the last one is the rest state.
std::vector<LabelRole> labelRoles(const StepClipRow& row);

std::string label(int k);  // "a<k>"

}  // namespace escape::kinds
