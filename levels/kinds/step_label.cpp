/*
 * Moves a step clip between its labels, arms its tap target and keeps step progress in HIT_ARR,
 * where a flag counts as set only at exactly 1.
 */
#include "levels/kinds/step_label.h"

#include <algorithm>

namespace escape::kinds {

bool isSet(const LevelEngine& level, Flag flag) { return level.HIT_ARR.get(flag.n) == 1; }

void StepLabel::stopOn(int label) const { clip().gotoAndStop(art::label(label)); }

void StepLabel::playOnFrom(int label) const { clip().gotoAndPlay(art::label(label)); }

void StepLabel::armClick(const std::string& name, std::function<void()> act) const {
  rt::ClipRef click = clip().child(kTapTarget);
  click.setHandCursor(true);
  // The handler keeps its own copy of the name, since it removes itself by that name before
  // acting.
  click.addTap(level().tap(name, [name, act = std::move(act)](rt::ClipRef c) {
    c.setHandCursor(false);
    c.removeTap(name);
    act();
  }));
}

void StepLabel::record(Flag flag) const {
  level().DisabledFunc();
  level().HIT_ARR[flag.n] = 1;
}

void StepLabel::retireTool() const {
  const ToolRetirement& r = row.retirement;
  if (!r.tool.item) return;
  LevelEngine& l = level();
  // A tool with no uses counts as fully used, so its first retirement removes it.
  const bool allUsed = std::all_of(r.tool.uses.begin(), r.tool.uses.end(), [&](Flag f) { return isSet(l, f); });
  if (allUsed && !isSet(l, r.onceFlag)) {
    l.HIT_ARR[r.onceFlag.n] = 1;
    l.OBJECT_SPLICE_FUN(r.tool.item.id);
  } else {
    l.EnabledFunc();
    l.panelItem(r.tool.item.id).setVisible(true);
  }
}

}  // namespace escape::kinds
