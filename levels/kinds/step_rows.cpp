/*
 * Builds the rows that levels declare and derives from them what the hooks and the room view need.
 * A level starts from a builder such as hotspot or window and chains modifiers, each of which
 * returns a changed copy, so the order of different modifiers doesn't matter. The flag and label
 * queries then walk the steps in order, asking each step's kind for its part, so the order of the
 * steps fixes the label numbers.
 */
#include "levels/kinds/step_rows.h"

namespace escape::kinds {

// Only the Step is copied: both copies share the same kind object through its shared_ptr.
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

std::vector<Flag> StepClipRow::progressFlags() const {
  std::vector<Flag> flags;
  for (const Step& s : steps) {
    if (auto f = s.kind->progressFlag()) flags.push_back(*f);
  }
  return flags;
}

// Takes the last flag without looking at whether earlier ones are set: a drop with flag 4, a
// replay of 4 and a tap step with flag 7 give {4, 7}, hence 7. Without any progress flags the
// result is an empty Flag.
Flag StepClipRow::doneFlag() const {
  const std::vector<Flag> flags = progressFlags();
  return flags.empty() ? Flag{} : flags.back();
}

bool StepClipRow::retiresAtRest() const {
  for (const Step& s : steps) {
    if (s.retiresFirst) return false;
  }
  return true;
}

// A row holds one retirement, so a second call replaces the first.
HotspotRow HotspotRow::retiring(const Tool& tool, Flag onceFlag) const {
  HotspotRow r = *this;
  r.clip.retirement = {tool, onceFlag};
  return r;
}

HotspotRow HotspotRow::autoExit(Flag onceFlag, bool restUnlocks) const {
  HotspotRow r = *this;
  r.clip.autoExitOnce = onceFlag;
  r.clip.restUnlocks = restUnlocks;
  return r;
}

HotspotRow HotspotRow::unlocksOnView(int lockedHotspot, Flag onceFlag) const {
  HotspotRow r = *this;
  r.unlockOnView = {lockedHotspot, onceFlag};
  return r;
}

HotspotRow HotspotRow::unlocksAtRest(int lockedHotspot, Flag onceFlag) const {
  HotspotRow r = *this;
  r.clip.unlockAtRest = {lockedHotspot, onceFlag};
  return r;
}

HotspotRow HotspotRow::offersOnView(std::vector<Item> items) const {
  HotspotRow r = *this;
  r.roomViewOffers = std::move(items);
  return r;
}

HotspotRow HotspotRow::offeredOnceSet(Flag flag) const {
  HotspotRow r = *this;
  r.clip.offerGate = flag;
  return r;
}

HotspotRow HotspotRow::showsStateOf(std::vector<Flag> flags) const {
  HotspotRow r = *this;
  r.stateFlags = std::move(flags);
  return r;
}

WindowRow WindowRow::retiring(const Tool& tool, Flag onceFlag) const {
  WindowRow w = *this;
  w.content.retirement = {tool, onceFlag};
  return w;
}

WindowRow WindowRow::offeringPieces(std::vector<Piece> pieces) const {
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
StepClipRow clipOf(std::vector<Step> steps, std::vector<Item> rewards, Flag clueFlag) {
  StepClipRow c;
  c.steps = std::move(steps);
  c.rewards = std::move(rewards);
  c.clueFlag = clueFlag;
  return c;
}
}  // namespace

HotspotRow hotspot(int i, std::vector<Step> steps, std::vector<Item> rewards) {
  return hotspotWith(i, clipOf(std::move(steps), std::move(rewards), {}));
}
HotspotRow pickUpSpot(int i, std::vector<Item> items) { return hotspotWith(i, clipOf({}, std::move(items), {})); }
HotspotRow clueView(int i, Flag flag) { return hotspotWith(i, clipOf({}, {}, flag)); }

WindowRow window(int k, std::vector<Step> steps, std::vector<Item> rewards, std::string click) {
  WindowRow w;
  w.window = k;
  w.content = clipOf(std::move(steps), std::move(rewards), {});
  w.click = std::move(click);
  return w;
}
WindowRow clueWindow(int k, Flag flag) {
  WindowRow w;
  w.window = k;
  w.content = clipOf({}, {}, flag);
  return w;
}

std::vector<LabelRole> labelRoles(const StepClipRow& row) {
  // The single label keeps step -1, as the rest label does, so StepLabel::step() must not be
  // called for either.
  if (row.steps.empty()) return {{LabelRole::Single}};
  std::vector<LabelRole> roles;
  for (int s = 0; s < static_cast<int>(row.steps.size()); ++s) {
    const Step& step = row.steps[static_cast<size_t>(s)];
    if (step.opener != Opener::None) roles.push_back({LabelRole::Opener, s});
    const std::vector<LabelRole::Role> own = step.kind->labels();
    // Labels count from 1, hence the extra 1. For a drop behind an opener followed by a tap step,
    // the drop has one role before it and two of its own, so past is 4, the tap step's wait label;
    // the tap step gets 3 + 2 + 1 = 6, the rest label.
    const int past = static_cast<int>(roles.size() + own.size()) + 1;
    for (LabelRole::Role r : own) roles.push_back({r, s, past});
  }
  roles.push_back({LabelRole::Rest});
  return roles;
}

}  // namespace escape::kinds
