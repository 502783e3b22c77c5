#include "levels/kinds/step_clip.h"

#include "levels/kinds/zone.h"

namespace escape::kinds {

namespace {

using Roles = std::vector<LabelRole>;

void opener(const StepLabel& at) {
  LevelEngine& level = at.level();
  if (isSet(level, at.row.doneFlag())) return at.stopOn(at.rest);
  at.stopHere();
  at.armClick(at.place.click,
              [&level, clip = at.clip(), inner = at.step().opener == Opener::Inner, next = at.k + 1]() mutable {
                if (inner) level.DOWN_CLIP = clip;
                clip.gotoAndStop(art::label(next));
              });
}

// The auto exit, while its once-flag is 0: a moment after the rest state shows, its own zoom
// view closes. If the player has left that zoom view meanwhile, only the once-flag is set and
// input unlocked.
void autoExit(const StepLabel& at) {
  LevelEngine& level = at.level();
  level.after(at.scripts.autoExitMs, at.place.hookPrefix + std::to_string(at.k) + " auto exit",
              [&level, hotspot = at.place.hotspot, onceFlag = at.row.autoExitOnce] {
                level.HIT_ARR[onceFlag.n] = 1;
                level.EnabledFunc();
                level.DOWN_SET_FUN(hotspot);
              });
}

void rest(const StepLabel& at) {
  LevelEngine& level = at.level();
  const StepClipRow& row = at.row;
  rt::ClipRef clip = at.clip();
  at.stopHere();
  // A rest state that leaves the unlock to its auto exit unlocks anyway when none is due.
  const bool exitDue = row.autoExitOnce && !isSet(level, row.autoExitOnce);
  if (row.restUnlocks || !exitDue) level.EnabledFunc();
  if (row.retiresAtRest()) at.retireTool();
  if (!row.rewards.empty()) level.SINGLE_OBJECT_PROC_FUN(clip, ids(row.rewards));
  for (const Piece& p : row.pieceRewards) level.MULTIPLE_OBJECT_PROC_FUN(clip, {p.item.id}, {{p.piece, p.piece}});
  if (row.unlockAtRest.hotspot != 0) unlockOnce(level, at.place.room, row.unlockAtRest);
  if (exitDue) autoExit(at);
}

void single(const StepLabel& at) {
  LevelEngine& level = at.level();
  const StepClipRow& row = at.row;
  at.stopHere();
  if (row.clueView()) {
    level.HIT_ARR[row.clueFlag.n] = 1;
  } else if (!row.offerGate || isSet(level, row.offerGate)) {
    level.SINGLE_OBJECT_PROC_FUN(at.clip(), ids(row.rewards));
  }
}

void runLabel(const LevelScripts& scripts, const StepClipPlace& place, const StepClipRow& row, const Roles& roles,
              int k) {
  const StepLabel at{scripts, place, row, roles[static_cast<size_t>(k - 1)], k, static_cast<int>(roles.size())};
  switch (at.role.role) {
    case LabelRole::Opener: return opener(at);
    case LabelRole::Rest: return rest(at);
    case LabelRole::Single: return single(at);
    default: return at.step().kind->run(at);  // one of the step's own labels
  }
}

}  // namespace

void passPickUpStep(const LevelEngine& level, rt::ClipRef clip, const StepClipRow& row) {
  for (const LabelRole& r : labelRoles(row)) {
    if (r.role == LabelRole::Wait && row.steps[static_cast<size_t>(r.step)].kind->passedByPanel(level))
      clip.gotoAndStop(art::label(r.past));
  }
}

void hookStepClip(const LevelScripts& scripts, const StepClipPlace& place, const StepClipRow& row) {
  auto roles = std::make_shared<const Roles>(labelRoles(row));
  for (int k = 1; k <= static_cast<int>(roles->size()); ++k) {
    scripts.level.hook(place.clip, art::label(k), place.hookPrefix + std::to_string(k),
                       [&scripts, place, &row, roles, k] { runLabel(scripts, place, row, *roles, k); });
  }
}

}  // namespace escape::kinds
