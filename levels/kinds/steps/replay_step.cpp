// Replay label (level 1): right after an animation label; with the step flag set it plays the
// clip on from itself, through one more animation label into the rest state, so every later
// visit replays that animation. It sets no flag of its own.
#include "levels/kinds/step_label.h"

namespace escape::kinds {

namespace {

class ReplayStep : public StepKind {
 public:
  ReplayStep(Flag flag, bool unlocks) : flag_(flag), unlocks_(unlocks) {}
  const char* name() const override { return "replay label"; }
  std::vector<LabelRole::Role> labels() const override { return {LabelRole::Replay, LabelRole::Animation}; }
  std::optional<Flag> progressFlag() const override { return std::nullopt; }

  void run(const StepLabel& at) const override {
    if (at.role.role == LabelRole::Animation) return at.record(flag_);
    if (!isSet(at.level(), flag_)) return;
    at.playOnFrom(at.k);
    if (unlocks_) at.level().EnabledFunc();
  }

 private:
  Flag flag_;
  bool unlocks_;  // the replay label also unlocks input
};

}  // namespace

Step replay(Flag flag, bool unlocks) { return {std::make_shared<ReplayStep>(flag, unlocks)}; }

}  // namespace escape::kinds
