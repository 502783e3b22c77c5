#pragma once
// What the kinds with a wait label share: the wait label and the animation label after it.
//
//   wait label      done: jump past the step, so that a chain of jumps lands on the first step
//                   not done or on the rest state; else stop, run the row's tool retirement if
//                   the step retires first, unlock input and arm the kind's control
//   animation       lock input and set the step flag; the clip plays on
#include "levels/kinds/step_label.h"

namespace escape::kinds {

class WaitStep : public StepKind {
 public:
  WaitStep(Item item, Flag flag) : item_(item), flag_(flag) {}

  std::vector<LabelRole::Role> labels() const override { return {LabelRole::Wait, LabelRole::Animation}; }
  void run(const StepLabel& at) const override;
  std::optional<Flag> progressFlag() const override { return flag_; }
  Item item() const override { return item_; }

 protected:
  // Done once its flag is set.
  virtual bool done(const LevelEngine& level) const { return isSet(level, flag_); }
  virtual bool unlocksOnWait() const { return true; }
  // Arms the control that the player uses to do the step.
  virtual void arm(const StepLabel& at) const = 0;

  Item item_;
  Flag flag_;
};

}  // namespace escape::kinds
