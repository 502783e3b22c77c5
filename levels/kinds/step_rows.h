#pragma once
// The rows that describe a hotspot's step clip (or a close-up window's content clip): its steps
// in label order, what its rest state offers and does, and how its room view shows progress.
// Every level writes its hotspots as these rows; the step kinds (step_kind.h, steps/), the step
// hooks (step_clip.h) and the zone binder (zone.h) read them.
#include <memory>
#include <string>
#include <vector>

#include "levels/kinds/row_ids.h"
#include "levels/kinds/step_kind.h"

namespace escape::kinds {

// What stands before a step's first label.
enum class Opener {
  None,   // the step's label comes first or right after the step before it
  Inner,  // an inner zoom: the Down button returns to the opener and keeps the zoom view
  Plain,  // a plain opener: the Down button closes the whole zoom view
};

// One step of a step clip: a step of its kind, with what stands around its labels.
struct Step {
  std::shared_ptr<const StepKind> kind;
  Opener opener = Opener::None;  // an opener label in front of the step (a puzzle's, or the first step's)
  bool retiresFirst = false;     // its wait label runs the row's tool retirement before it arms

  // The step with an opener in front of it: the opener's tap stops the clip on the step's label.
  Step behind(Opener o) const;
  Step retiringFirst() const;
};

// ---- the step kinds, one builder each (each made in its own file in steps/) ----
// Item drop: the item leaves the panel.
Step drop(Item item, Flag flag);
// Reusable item use: the item is only hidden until the rest state's tool retirement.
Step reuse(Item item, Flag flag);
// Tap step on `clickmc`; `handler`: its tap handler's name, empty: the place's own.
Step tapStep(Flag flag, std::string handler = "");
// Room drop on an in-room object's `hitMc`: its handler `handler` sets the flag.
Step roomDrop(Item item, Flag flag, std::string handler);
// A puzzle on its puzzle label; `solveFlag` is its step flag.
Step puzzle(Flag solveFlag, Opener opener);
// Replay label: with `flag` set, every visit plays on from here into the rest state.
// `unlocks`: the replay label also unlocks input; otherwise it leaves the input lock as it is.
Step replay(Flag flag, bool unlocks);
// Double use: `hitMc` takes one piece of the multi-piece item a tap, and the last use plays on;
// the drop marks s<k> show the level's use flags.
Step doubleUse(Item item, Flag flag);
// Pick-up step: waits until `piece` of `item` is taken; it has no animation label, the panel's
// layout after the piece's flight moves the clip on (passPickUpStep).
Step pickUpStep(Item item, int piece);

// The retirement of a tool at one of its places.
struct ToolRetirement {
  Tool tool;       // no item: none
  Flag onceFlag;   // this place's once-flag
};

// A locked hotspot that this hotspot unlocks once.
struct Unlock {
  int hotspot = 0;  // 0: none
  Flag onceFlag;
};

// What one step clip (or close-up content clip) holds and does.
struct StepClipRow {
  std::vector<Step> steps;    // in label order; empty: a single-label clip
  std::vector<Item> rewards;  // offered at the rest state (a pick-up spot: on its single label)
  Flag clueFlag;              // a clue view: the single label sets this flag
  ToolRetirement retirement;  // run by the rest state, or by the wait label of a step retiring first
  Flag autoExitOnce;          // the rest state's auto exit and its once-flag; none: no auto exit
  bool restUnlocks = true;    // false: the rest state leaves input locked for its auto exit to unlock
  Unlock unlockAtRest;        // the locked hotspot that the rest state unlocks once
  Flag offerGate;             // a pick-up spot offers its items only once this flag is set; none: always
  std::vector<Piece> pieceRewards;  // pieces offered at the rest state

  bool pickUpSpot() const { return steps.empty() && !clueFlag; }
  bool clueView() const { return steps.empty() && clueFlag; }
  // The step flags of the steps of the room-state clip, in label order.
  std::vector<Flag> progressFlags() const;
  // The flag of the last of them: with it set, an opener goes straight to the rest state.
  Flag doneFlag() const;
  bool retiresAtRest() const;  // no step's wait label runs the tool retirement instead
};

// A hotspot of a room's zoomable range: its number m<i> and its step clip m<i>_1.
struct HotspotRow {
  int hotspot = 0;
  StepClipRow clip;
  Unlock unlockOnView;              // the room view unlocks this hotspot once all steps are done
  std::vector<Item> roomViewOffers; // offered in the room-state clip's last label once all steps are done
  std::vector<Flag> stateFlags;     // the flags the room-state clip follows; empty: the row's progress flags

  HotspotRow retiring(const Tool& tool, Flag onceFlag) const;
  // `restUnlocks` false: input stays locked from the rest state until the auto exit.
  HotspotRow autoExit(Flag onceFlag, bool restUnlocks = true) const;
  HotspotRow unlocksOnView(int lockedHotspot, Flag onceFlag) const;
  HotspotRow unlocksAtRest(int lockedHotspot, Flag onceFlag) const;
  HotspotRow offersOnView(std::vector<Item> items) const;
  HotspotRow offeredOnceSet(Flag flag) const;  // a pick-up spot whose offer waits for a flag
  HotspotRow showsStateOf(std::vector<Flag> flags) const;  // a room-state clip that follows other steps
};

HotspotRow hotspot(int i, std::vector<Step> steps, std::vector<Item> rewards = {});
HotspotRow pickUpSpot(int i, std::vector<Item> items);
HotspotRow clueView(int i, Flag flag);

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

  WindowRow retiring(const Tool& tool, Flag onceFlag) const;
  WindowRow offeringPieces(std::vector<Piece> pieces) const;  // at the rest state
};

WindowRow window(int k, std::vector<Step> steps, std::vector<Item> rewards = {}, std::string click = "");
WindowRow clueWindow(int k, Flag flag);

// Labels a1..a<n> in order (entry k-1 is label a<k>): each step's opener and its own labels as
// its kind lays them out, then the rest state; a clip without steps has its single label.
std::vector<LabelRole> labelRoles(const StepClipRow& row);

}  // namespace escape::kinds
