#pragma once
// The step kinds: what each label of a step clip (or close-up content clip) does in its role,
// driven by the clip's row.
//
//   wait label      a step not done: stop, unlock input, arm its control (hit zone, tap
//                   target, the double use's hit zone, a pick-up step's piece); a step done:
//                   jump past it, so a chain of jumps lands on the first step not done or on
//                   the rest state
//   animation       lock input, set the step flag (after a puzzle also close the inner zoom);
//                   the clip plays on
//   opener          inner zoom or plain opener in front of a puzzle label
//   puzzle label    solved: on to the rest state; else stop, unlock and enter the puzzle
//   replay label    with its flag set, plays on from itself into the rest state
//   rest state      stop, unlock, tool retirement, offer the rewards, auto exit
//   single label    a clue view sets its flag; a pick-up spot offers its items
#include <string>

#include "levels/kinds/level_scripts.h"
#include "levels/kinds/step_rows.h"

namespace escape::kinds {

// Where a step clip stands and how its hooks and its tap handler are named.
struct StepClipPlace {
  rt::ClipRef clip;     // the step clip m<i>_1, or a close-up window's content clip in_<k>
  rt::ClipRef hotspot;  // the hotspot whose zoom view shows it; empty in a close-up window
  int room = 0;         // where its puzzle lives (0 in a close-up window)
  int hotspotNumber = 0;
  std::string hookPrefix;    // label a<k> is hooked as hookPrefix + k
  std::string click;         // the tap handler of its `clickmc`
  bool tapSetsFlag = false;  // the tap handler sets the step flag itself
};

// Hooks every label of the clip to its role. The row must outlive the level object.
void hookStepClip(const LevelScripts& scripts, const StepClipPlace& place, const StepClipRow& row);

// The panel layout's part in a pick-up step: once the step's piece is taken, the clip (which
// stands on the pick-up label or past it) is stopped on the label after the pick-up label, whose
// hook runs at once; standing there already, nothing runs.
void passPickUpStep(const LevelEngine& level, rt::ClipRef clip, const StepClipRow& row);

}  // namespace escape::kinds
