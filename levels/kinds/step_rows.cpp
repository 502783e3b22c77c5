#include "levels/kinds/step_rows.h"

namespace escape::kinds {

Step drop(int item, int flag) { return {.kind = Step::Drop, .flag = flag, .item = item}; }
Step reuse(int item, int flag) { return {.kind = Step::Reuse, .flag = flag, .item = item}; }
Step tapStep(int flag, std::string handler) { return {.kind = Step::Tap, .flag = flag, .handler = std::move(handler)}; }
Step puzzle(int solveFlag, Opener opener) { return {.kind = Step::Puzzle, .flag = solveFlag, .opener = opener}; }
Step replay(int flag, bool unlocks) { return {.kind = Step::Replay, .flag = flag, .replayUnlocks = unlocks}; }
Step roomDrop(int item, int flag, std::string handler) {
  return {.kind = Step::RoomDrop, .flag = flag, .item = item, .handler = std::move(handler)};
}
Step doubleUse(int item, int flag) { return {.kind = Step::DoubleUse, .flag = flag, .item = item}; }
Step pickUpStep(int item, int piece) { return {.kind = Step::PickUp, .item = item, .piece = piece}; }

Step Step::behind(Opener o) const {
  Step s = *this;
  s.opener = o;
  return s;
}

Step Step::retiringFirst() const {
  Step s = *this;
  s.retiresFirst = true;
  return s;
}

std::vector<int> StepClipRow::progressFlags() const {
  std::vector<int> flags;
  for (const Step& s : steps) {
    if (s.progress()) flags.push_back(s.flag);
  }
  return flags;
}

int StepClipRow::doneFlag() const {
  const std::vector<int> flags = progressFlags();
  return flags.empty() ? 0 : flags.back();
}

bool StepClipRow::retiresAtRest() const {
  for (const Step& s : steps) {
    if (s.retiresFirst) return false;
  }
  return true;
}

HotspotRow HotspotRow::retiring(int item, std::vector<int> useFlags, int onceFlag) const {
  HotspotRow r = *this;
  r.clip.retirement = {item, std::move(useFlags), onceFlag};
  return r;
}

HotspotRow HotspotRow::autoExit(int onceFlag, bool restUnlocks) const {
  HotspotRow r = *this;
  r.clip.autoExitOnce = onceFlag;
  r.clip.restUnlocks = restUnlocks;
  return r;
}

HotspotRow HotspotRow::unlocksOnView(int lockedHotspot, int onceFlag) const {
  HotspotRow r = *this;
  r.unlockOnView = {lockedHotspot, onceFlag};
  return r;
}

HotspotRow HotspotRow::unlocksAtRest(int lockedHotspot, int onceFlag) const {
  HotspotRow r = *this;
  r.clip.unlockAtRest = {lockedHotspot, onceFlag};
  return r;
}

HotspotRow HotspotRow::offersOnView(std::vector<int> items) const {
  HotspotRow r = *this;
  r.roomViewOffers = std::move(items);
  return r;
}

HotspotRow HotspotRow::offeredOnceSet(int flag) const {
  HotspotRow r = *this;
  r.clip.offerGate = flag;
  return r;
}

HotspotRow HotspotRow::showsStateOf(std::vector<int> flags) const {
  HotspotRow r = *this;
  r.stateFlags = std::move(flags);
  return r;
}

WindowRow WindowRow::retiring(int item, std::vector<int> useFlags, int onceFlag) const {
  WindowRow w = *this;
  w.content.retirement = {item, std::move(useFlags), onceFlag};
  return w;
}

WindowRow WindowRow::offeringPieces(std::vector<std::pair<int, int>> pieces) const {
  WindowRow w = *this;
  w.content.pieceRewards = std::move(pieces);
  return w;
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
    if (step.opener != Opener::None) roles.push_back({LabelRole::Opener, s});
    switch (step.kind) {
      case Step::Drop:
      case Step::Reuse:
      case Step::Tap:
      case Step::RoomDrop:
      case Step::DoubleUse:
        roles.push_back({LabelRole::Wait, s, static_cast<int>(roles.size()) + 3});
        break;
      case Step::PickUp:  // no animation label: once taken, on to the label right after
        roles.push_back({LabelRole::Wait, s, static_cast<int>(roles.size()) + 2});
        continue;
      case Step::Puzzle:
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
