#pragma once
// In-room objects: hotspots drawn in the room picture above its zoomable range, with no zoom
// view; their own timeline's labels carry their steps. The room drop (steps/room_drop.cpp) is
// their item use.
#include <functional>
#include <string>
#include <vector>

#include "levels/kinds/level_scripts.h"
#include "levels/kinds/step_rows.h"

namespace escape::kinds {

// The zone binder of an in-room object: hooks label a<k> of hotspot i's own timeline to
// labels[k-1] as Z_<i>_CLIP<j>_FUN_<k>. The object stands on "a1" at every room entry, so that
// hook runs on the next frame pass. Returns the object (the zone field).
rt::ClipRef bindInRoomObject(LevelEngine& level, int room, int hotspot,
                             std::vector<std::function<void(rt::ClipRef object)>> labels);

// An in-room object whose own timeline carries steps as a step clip does (room drops and tap
// steps on its wait labels, rewards and an unlock at its rest state): the zone binder hooks its
// label a<k> as Z_<i>_CLIP<j>_FUN_<k>, its tap step's handler is Z_<i>_CLIP<j>_CLICK. Returns
// the object (the zone field). The row must outlive the level object.
rt::ClipRef bindInRoomSteps(const LevelScripts& scripts, int room, const HotspotRow& row);

}  // namespace escape::kinds
