#pragma once
// A step kind: one class per kind of step (levels/kinds/steps/), the one place that says which
// labels a step of its kind lays out, what each of them does (the wait label arms its control,
// the animation label after it records the step) and what the step completes. The label layout
// (labelRoles), the step hooks (step_clip.h), the room view (zone.h) and the level checks read
// these answers; none of them asks which kind a step is.
#include <optional>
#include <string>
#include <vector>

#include "levels/kinds/row_ids.h"

namespace escape {
class LevelEngine;
}

namespace escape::kinds {

struct StepLabel;

// The role of one label a<k> of a step clip, laid out from its row.
struct LabelRole {
  enum Role { Wait, Animation, Opener, PuzzleLabel, Replay, Rest, Single } role;
  int step = -1;  // the step it belongs to (index into the row's steps)
  int past = 0;   // the first label after its step's own labels: the next step's, or the rest state
};

// The control that a wait label arms, as the art must hold it: a child of the step clip on the
// wait label's frame.
struct WaitControl {
  std::string child;        // "" : the kind has no wait label
  bool oneFrame = false;    // an item use plays on from the frame right after its wait label
  bool dropMarks = false;   // the double use's drop marks s<k> stand beside it
};

class StepKind {
 public:
  virtual ~StepKind() = default;
  // "item drop", "tap step", ...: the kind's name in messages and in the level checks.
  virtual const char* name() const = 0;

  // ---- its labels ----
  // The roles of its own labels in order: its wait, puzzle or replay label, then its animation
  // label (every kind has one but the pick-up step).
  virtual std::vector<LabelRole::Role> labels() const = 0;
  // Runs the label `at` (one of its own) as the clip lands on it.
  virtual void run(const StepLabel& at) const = 0;
  virtual WaitControl control() const { return {}; }
  // Whether the panel's layout moves the clip on past the step now (a pick-up step whose piece
  // has been taken: its flight into the panel ends it).
  virtual bool passedByPanel(const LevelEngine&) const { return false; }

  // ---- what it completes ----
  // The step flag that its animation label sets, for a step of the room-state clip; none for a
  // replay (it replays the flag of the step before it) or a pick-up step.
  virtual std::optional<Flag> progressFlag() const = 0;
  // The item that its wait label waits for; none for a tap step, a puzzle or a replay.
  virtual Item item() const { return {}; }
  // The piece that its wait label offers (a pick-up step).
  virtual std::optional<Piece> offers() const { return std::nullopt; }
};

}  // namespace escape::kinds
