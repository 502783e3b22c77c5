#pragma once
// The hotspot conventions around a step clip: the zone binder with its room-view and zoom-view
// hooks, the locked hotspot's one-time unlock, and the close-up window script that drives a
// window's content clip like a step clip.
#include <map>
#include <utility>

#include "levels/kinds/step_clip.h"

namespace escape::kinds {

// "Z_<i>_CLIP<j>": the name of hotspot i of room j's zone, the stem of its hooks' names.
std::string zoneName(int room, int hotspot);

// A level's zone fields Z_<i>_CLIP<j>, as its zone binders bound them, for `level NAME`.
class ZoneFields {
 public:
  void bind(int room, int hotspot, rt::ClipRef clip) { zones_[{room, hotspot}] = clip; }
  // The field's clip path (null once the clip is gone), if `name` is a bound zone field.
  std::optional<Value> field(const std::string& name) const;

 private:
  std::map<std::pair<int, int>, rt::ClipRef> zones_;  // by (room j, hotspot i)
};

// The zone binder Z_<i>_FUN<j>: hooks the hotspot's "a1" to its room view and "a2" to its zoom
// view, which hooks the labels of the step clip m<i>_1. Returns the hotspot (the zone field).
rt::ClipRef bindZone(const LevelScripts& scripts, int room, const HotspotRow& row);

// The room-view hook's work on a hotspot standing on "a1": the room-state clip m<i>_2 on the
// label of the furthest step done, with the rewards already taken hidden on its last label (a
// pick-up spot hides its own item once taken) and the items it offers there unlocked and armed;
// then the unlock the row names, once.
void showRoomView(LevelEngine& level, int room, rt::ClipRef hotspot, const HotspotRow& row);

// A locked hotspot's unlock: once (its once-flag), it becomes openable and the room's zoomable
// range is armed again, so that it opens without leaving the room.
void unlockOnce(LevelEngine& level, int room, const Unlock& unlock);

// IN_WIN_<k>_FUN: stops the window clip on "a<k>" and hooks the labels of its content in_<k>.
void openWindow(const LevelScripts& scripts, const WindowRow& row);

}  // namespace escape::kinds
