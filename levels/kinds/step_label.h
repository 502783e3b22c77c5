#pragma once
// One label of a step clip as the clip lands on it, and what the labels of every kind do with
// it: stop, jump, play on, arm the tap target, lock input and record the step, run the row's
// tool retirement.
#include <functional>
#include <string>

#include "engine/art_names.h"
#include "levels/kinds/level_scripts.h"
#include "levels/kinds/step_rows.h"

namespace escape::kinds {

// Where a step clip stands and how its hooks and its tap handler are named.
struct StepClipPlace {
  rt::ClipRef clip;     // the step clip m<i>_1, or a close-up window's content clip in_<k>
  rt::ClipRef hotspot;  // the hotspot whose zoom view shows it; empty in a close-up window
  int room = 0;         // where its puzzle lives (0 in a close-up window)
  int hotspotNumber = 0;
  std::string hookPrefix;    // label a<k> is hooked as hookPrefix + k
  std::string click;         // the tap handler of its `clickmc`
  bool tapSetsFlag = false;  // the tap handler sets the step flag itself
};

// The controls of a step clip that the step kinds arm.
inline constexpr const char* kHitZone = "hitMc";
inline constexpr const char* kTapTarget = "clickmc";

bool isSet(const LevelEngine& level, Flag flag);

struct StepLabel {
  const LevelScripts& scripts;
  const StepClipPlace& place;
  const StepClipRow& row;
  const LabelRole& role;
  int k;     // the label a<k>
  int rest;  // the rest state's label

  LevelEngine& level() const { return scripts.level; }
  rt::ClipRef clip() const { return place.clip; }
  const Step& step() const { return row.steps[static_cast<size_t>(role.step)]; }

  void stopOn(int label) const;   // its hook runs at once
  void stopHere() const { stopOn(k); }
  void playOnFrom(int label) const;
  // Arms `clickmc` with the tap handler `name`, which disarms it before it acts.
  void armClick(const std::string& name, std::function<void()> act) const;
  // An animation label: lock input and set the step's flag; the clip plays on.
  void record(Flag flag) const;
  // The row's tool retirement: the last of the tool's uses removes it from the panel; an earlier
  // one shows it again, still selected.
  void retireTool() const;
};

}  // namespace escape::kinds
