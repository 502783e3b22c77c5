#include "levels/kinds/step_rows.h"

namespace escape::kinds {

Step drop(int item, int flag) { return {Step::Drop, flag, item}; }
Step reuse(int item, int flag) { return {Step::Reuse, flag, item}; }
Step tapStep(int flag) { return {Step::Tap, flag}; }
Step puzzle(int solveFlag, Opener opener) { return {Step::Puzzle, solveFlag, 0, opener}; }
Step replay(int flag, bool unlocks) { return {Step::Replay, flag, 0, Opener::None, unlocks}; }

std::vector<int> StepClipRow::progressFlags() const {
  std::vector<int> flags;
  for (const Step& s : steps) {
    if (s.progress()) flags.push_back(s.flag);
  }
  return flags;
}

HotspotRow HotspotRow::retiring(int item, std::vector<int> useFlags, int onceFlag) const {
  HotspotRow r = *this;
  r.clip.retirement = {item, std::move(useFlags), onceFlag};
  return r;
}

HotspotRow HotspotRow::autoExit(int onceFlag) const {
  HotspotRow r = *this;
  r.clip.autoExitOnce = onceFlag;
  return r;
}

HotspotRow HotspotRow::unlocksOnView(int lockedHotspot, int onceFlag) const {
  HotspotRow r = *this;
  r.unlockOnView = {lockedHotspot, onceFlag};
  return r;
}

namespace {
HotspotRow hotspotWith(int i, StepClipRow clip) {
  HotspotRow r;
  r.hotspot = i;
  r.clip = std::move(clip);
  return r;
}
StepClipRow clipOf(std::vector<Step> steps, std::vector<int> rewards, int clueFlag) {
  StepClipRow c;
  c.steps = std::move(steps);
  c.rewards = std::move(rewards);
  c.clueFlag = clueFlag;
  return c;
}
}  // namespace

HotspotRow hotspot(int i, std::vector<Step> steps, std::vector<int> rewards) {
  return hotspotWith(i, clipOf(std::move(steps), std::move(rewards), 0));
}
HotspotRow pickUpSpot(int i, std::vector<int> items) { return hotspotWith(i, clipOf({}, std::move(items), 0)); }
HotspotRow clueView(int i, int flag) { return hotspotWith(i, clipOf({}, {}, flag)); }

WindowRow window(int k, std::vector<Step> steps, std::vector<int> rewards, std::string click) {
  WindowRow w;
  w.window = k;
  w.content = clipOf(std::move(steps), std::move(rewards), 0);
  w.click = std::move(click);
  return w;
}
WindowRow clueWindow(int k, int flag) {
  WindowRow w;
  w.window = k;
  w.content = clipOf({}, {}, flag);
  return w;
}

std::vector<LabelRole> labelRoles(const StepClipRow& row) {
  if (row.steps.empty()) return {{LabelRole::Single}};
  std::vector<LabelRole> roles;
  for (int s = 0; s < static_cast<int>(row.steps.size()); ++s) {
    const Step& step = row.steps[static_cast<size_t>(s)];
    switch (step.kind) {
      case Step::Drop:
      case Step::Reuse:
      case Step::Tap:
        roles.push_back({LabelRole::Wait, s, static_cast<int>(roles.size()) + 3});
        break;
      case Step::Puzzle:
        if (step.opener != Opener::None) roles.push_back({LabelRole::Opener, s});
        roles.push_back({LabelRole::PuzzleLabel, s});
        break;
      case Step::Replay:
        roles.push_back({LabelRole::Replay, s});
        break;
    }
    roles.push_back({LabelRole::Animation, s});
  }
  roles.push_back({LabelRole::Rest});
  const int rest = static_cast<int>(roles.size());
  for (LabelRole& r : roles) {
    if (r.role == LabelRole::Opener || r.role == LabelRole::PuzzleLabel) r.skipTo = rest;
  }
  return roles;
}

std::string label(int k) { return "a" + std::to_string(k); }

}  // namespace escape::kinds
