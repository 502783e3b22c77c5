#pragma once
// The step hooks: each label of a step clip (or close-up content clip) hooked to its role, as
// its row lays the labels out. A step's own labels are its kind's (step_kind.h, steps/); the
// labels around the steps are the row's:
//
//   opener          inner zoom or plain opener in front of a step: all steps done, on to the
//                   rest state; else stop and arm `clickmc`, whose tap stops on the step's label
//                   (an inner zoom also sets DOWN_CLIP)
//   rest state      stop, unlock, tool retirement, offer the rewards, unlock a locked hotspot,
//                   auto exit
//   single label    a clue view sets its flag; a pick-up spot offers its items
#include "levels/kinds/step_label.h"

namespace escape::kinds {

// Hooks every label of the clip to its role. The row must outlive the level object.
void hookStepClip(const LevelScripts& scripts, const StepClipPlace& place, const StepClipRow& row);

// The panel layout's part in a pick-up step: once the step's piece is taken, the clip (which
// stands on the pick-up label or past it) is stopped on the label after the pick-up label, whose
// hook runs at once; standing there already, nothing runs.
void passPickUpStep(const LevelEngine& level, rt::ClipRef clip, const StepClipRow& row);

}  // namespace escape::kinds
