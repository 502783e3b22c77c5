/*
 * Ties the labels of a room hotspot's own timeline to code, under names built from the zone name,
 * and returns the hotspot's clip. Plain callbacks are hooked one by one; a step row is handed to
 * the shared step-clip hooking.
 */
#include "levels/kinds/in_room_object.h"

#include "levels/kinds/zone.h"

namespace escape::kinds {

rt::ClipRef bindInRoomObject(LevelEngine& level, int room, int hotspot,
                             std::vector<std::function<void(rt::ClipRef)>> labels) {
  const std::string zone = zoneName(room, hotspot);
  rt::ClipRef object = level.hotspot(room, hotspot);
  for (size_t k = 1; k <= labels.size(); ++k) {
    // Labels count from 1 but the vector from 0, so "a1" runs labels[0]. Each hook keeps its own
    // copy of the callback, as the vector ends with this call.
    level.hook(object, art::label(static_cast<int>(k)), zone + "_FUN_" + std::to_string(k),
               [object, fn = labels[k - 1]] { fn(object); });
  }
  return object;
}

rt::ClipRef bindInRoomSteps(const LevelScripts& scripts, int room, const HotspotRow& row) {
  const std::string zone = zoneName(room, row.hotspot);
  rt::ClipRef object = scripts.level.hotspot(room, row.hotspot);
  hookStepClip(scripts, {object, {}, room, row.hotspot, zone + "_FUN_", zone + "_CLICK", false}, row.clip);
  return object;
}

}  // namespace escape::kinds
