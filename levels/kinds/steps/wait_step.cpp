/*
 * Sends a waiting step's label to recording, skipping or arming; subclasses decide when it is done
 * and how it arms.
 */
#include "levels/kinds/steps/wait_step.h"

namespace escape::kinds {

void WaitStep::run(const StepLabel& at) const {
  if (at.role.role == LabelRole::Animation) return at.record(flag_);
  if (done(at.level())) return at.stopOn(at.role.past);
  at.stopHere();
  if (at.step().retiresFirst) at.retireTool();
  if (unlocksOnWait()) at.level().EnabledFunc();
  arm(at);
}

}  // namespace escape::kinds
