#include "levels/kinds/step_clip.h"

#include <algorithm>

#include "levels/kinds/in_room_object.h"
#include "levels/kinds/zone.h"
#include "runtime/core/debug.h"

namespace escape::kinds {

namespace {

using Roles = std::vector<LabelRole>;

bool set(const LevelEngine& level, int flag) { return level.HIT_ARR.get(flag) == 1; }

// A pick-up step is done once its piece is taken; every other step once its flag is set.
bool done(const LevelEngine& level, const Step& step) {
  if (step.kind == Step::PickUp) return level.OBJECTTAKE_ARR.get(step.item).get(step.piece) == 1;
  return set(level, step.flag);
}

// Arms `clickmc` with the tap handler `name`, which disarms it before it acts.
void armClick(LevelEngine& level, const StepClipPlace& place, const std::string& name, std::function<void()> act) {
  rt::ClipRef click = place.clip.child("clickmc");
  click.setHandCursor(true);
  click.addTap(level.tap(name, [name, act = std::move(act)](rt::ClipRef c) {
    c.setHandCursor(false);
    c.removeTap(name);
    act();
  }));
}

// The double use's wait: the drop marks s<k> show the level's use flags, and `hitMc` gets one
// fixed listener that hands every tap to the engine's double use, with the step clip as target.
void armDoubleUse(LevelEngine& level, rt::ClipRef clip, int item) {
  const Table<int>& uses = level.SAMEOBJHITVALArr;
  for (int k = 1; k <= uses.size(); ++k) clip.child("s" + std::to_string(k)).gotoAndStop(set(level, uses.get(k)) ? 2 : 1);
  rt::ClipRef zone = clip.child("hitMc");
  zone.setHandCursor(true);
  level.HIT_PARENT_CLIP = clip;
  zone.addTap(level.tap("SameCallFun", [&level, clip, item](rt::ClipRef) { level.SameObjectHit(item, clip); }));
}

void armWait(LevelEngine& level, const StepClipPlace& place, const Step& step, int k) {
  rt::ClipRef clip = place.clip;
  switch (step.kind) {
    case Step::Drop:
    case Step::Reuse:
      level.armItemUse(clip.child("hitMc"), step.item, clip, step.kind == Step::Reuse);
      break;
    case Step::Tap:
      armClick(level, place, step.handler.empty() ? place.click : step.handler,
               [&level, clip, flag = step.flag, setsFlag = place.tapSetsFlag, k]() mutable {
                 if (setsFlag) level.HIT_ARR[flag] = 1;
                 clip.gotoAndPlay(label(k + 1));
               });
      break;
    case Step::RoomDrop:
      armRoomDrop(level, clip, {place.room, place.hotspotNumber, step.item, step.flag, {}}, step.handler, label(k + 1));
      break;
    case Step::DoubleUse:
      armDoubleUse(level, clip, step.item);
      break;
    case Step::PickUp:
      level.MULTIPLE_OBJECT_PROC_FUN(clip, {step.item}, {{step.piece, step.piece}});
      break;
    case Step::Puzzle:
    case Step::Replay:
      break;  // not wait labels
  }
}

// The tool retirement: the last of the tool's uses removes it from the panel; an earlier one
// shows it again, still selected.
void retire(LevelEngine& level, const ToolRetirement& tool) {
  if (tool.item == 0) return;
  const bool allUsed = std::all_of(tool.useFlags.begin(), tool.useFlags.end(), [&](int f) { return set(level, f); });
  if (allUsed && !set(level, tool.onceFlag)) {
    level.HIT_ARR[tool.onceFlag] = 1;
    level.OBJECT_SPLICE_FUN(tool.item);
  } else {
    level.EnabledFunc();
    level.panelItem(tool.item).setVisible(true);
  }
}

// The auto exit, while its once-flag is 0: a moment after the rest state shows, its own zoom
// view closes. If the player has left that zoom view meanwhile, only the once-flag is set and
// input unlocked.
void autoExit(const LevelScripts& scripts, const StepClipPlace& place, int onceFlag, const std::string& name) {
  LevelEngine& level = scripts.level;
  level.after(scripts.autoExitMs, name + " auto exit", [&level, hotspot = place.hotspot, onceFlag] {
    level.HIT_ARR[onceFlag] = 1;
    level.EnabledFunc();
    level.DOWN_SET_FUN(hotspot);
  });
}

void enterPuzzle(const LevelScripts& scripts, const StepClipPlace& place) {
  if (Puzzle* p = scripts.puzzles.at(place.room, place.hotspotNumber)) {
    p->enter(scripts.level, place.clip);
    return;
  }
  rt::Debug::log("level " + std::to_string(scripts.level.number()) + ": room " + std::to_string(place.room) +
                 " hotspot m" + std::to_string(place.hotspotNumber) + " has a puzzle label but no puzzle");
}

void runLabel(const LevelScripts& scripts, const StepClipPlace& place, const StepClipRow& row, const Roles& roles,
              int k) {
  LevelEngine& level = scripts.level;
  rt::ClipRef clip = place.clip;
  const LabelRole& role = roles[static_cast<size_t>(k - 1)];
  const Step* step = role.step >= 0 ? &row.steps[static_cast<size_t>(role.step)] : nullptr;
  switch (role.role) {
    case LabelRole::Wait:
      if (done(level, *step)) return clip.gotoAndStop(label(role.skipTo));
      clip.gotoAndStop(label(k));
      if (step->retiresFirst) retire(level, row.retirement);
      if (step->kind != Step::DoubleUse) level.EnabledFunc();  // the double use leaves the lock as it is
      return armWait(level, place, *step, k);
    case LabelRole::Animation:
      level.DisabledFunc();
      level.HIT_ARR[step->flag] = 1;
      if (step->kind == Step::Puzzle) level.DOWN_CLIP.reset();
      return;
    case LabelRole::Opener:
      if (set(level, row.doneFlag())) return clip.gotoAndStop(label(role.skipTo));
      clip.gotoAndStop(label(k));
      return armClick(level, place, place.click, [&level, clip, inner = step->opener == Opener::Inner, k]() mutable {
        if (inner) level.DOWN_CLIP = clip;
        clip.gotoAndStop(label(k + 1));
      });
    case LabelRole::PuzzleLabel:
      if (set(level, step->flag)) return clip.gotoAndStop(label(role.skipTo));
      clip.gotoAndStop(label(k));
      level.EnabledFunc();
      return enterPuzzle(scripts, place);
    case LabelRole::Replay:
      if (!set(level, step->flag)) return;
      clip.gotoAndPlay(label(k));
      if (step->replayUnlocks) level.EnabledFunc();
      return;
    case LabelRole::Rest: {
      clip.gotoAndStop(label(k));
      // A rest state that leaves the unlock to its auto exit unlocks anyway when none is due.
      const bool exitDue = row.autoExitOnce != 0 && !set(level, row.autoExitOnce);
      if (row.restUnlocks || !exitDue) level.EnabledFunc();
      if (row.retiresAtRest()) retire(level, row.retirement);
      if (!row.rewards.empty()) level.SINGLE_OBJECT_PROC_FUN(clip, row.rewards);
      for (const auto& [item, piece] : row.pieceRewards) level.MULTIPLE_OBJECT_PROC_FUN(clip, {item}, {{piece, piece}});
      if (row.unlockAtRest.hotspot != 0) unlockOnce(level, place.room, row.unlockAtRest);
      if (exitDue) autoExit(scripts, place, row.autoExitOnce, place.hookPrefix + std::to_string(k));
      return;
    }
    case LabelRole::Single:
      clip.gotoAndStop(label(k));
      if (row.clueView()) {
        level.HIT_ARR[row.clueFlag] = 1;
      } else if (row.offerGate == 0 || set(level, row.offerGate)) {
        level.SINGLE_OBJECT_PROC_FUN(clip, row.rewards);
      }
      return;
  }
}

}  // namespace

void passPickUpStep(const LevelEngine& level, rt::ClipRef clip, const StepClipRow& row) {
  const Roles roles = labelRoles(row);
  for (const LabelRole& r : roles) {
    if (r.role != LabelRole::Wait) continue;
    const Step& step = row.steps[static_cast<size_t>(r.step)];
    if (step.kind == Step::PickUp && done(level, step)) clip.gotoAndStop(label(r.skipTo));
  }
}

void hookStepClip(const LevelScripts& scripts, const StepClipPlace& place, const StepClipRow& row) {
  auto roles = std::make_shared<const Roles>(labelRoles(row));
  for (int k = 1; k <= static_cast<int>(roles->size()); ++k) {
    scripts.level.hook(place.clip, label(k), place.hookPrefix + std::to_string(k),
                       [&scripts, place, &row, roles, k] { runLabel(scripts, place, row, *roles, k); });
  }
}

}  // namespace escape::kinds
