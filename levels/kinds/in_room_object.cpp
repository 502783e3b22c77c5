#include "levels/kinds/in_room_object.h"

#include "levels/kinds/zone.h"

namespace escape::kinds {

rt::ClipRef bindInRoomObject(LevelEngine& level, int room, int hotspot,
                             std::vector<std::function<void(rt::ClipRef)>> labels) {
  const std::string zone = zoneName(room, hotspot);
  rt::ClipRef object = level.roomPicture(room).child("m" + std::to_string(hotspot));
  for (size_t k = 1; k <= labels.size(); ++k) {
    level.hook(object, label(static_cast<int>(k)), zone + "_FUN_" + std::to_string(k),
               [object, fn = labels[k - 1]] { fn(object); });
  }
  return object;
}

void armRoomDrop(LevelEngine& level, rt::ClipRef object, const RoomDrop& drop, const std::string& handlerName,
                 const std::string& playFrom) {
  rt::ClipRef zone = object.child("hitMc");
  zone.setHandCursor(true);
  zone.addTap(level.tap(handlerName, [&level, object, drop, handlerName, playFrom](rt::ClipRef hit) mutable {
    // A panel item keeps its frame when it leaves the panel: only an item still held counts.
    if (!level.held(drop.item) || level.panelItem(drop.item).frame() != 2) return;
    if (level.HIT_ARR.get(drop.flag) == 1) return;
    level.HIT_ARR[drop.flag] = 1;
    level.OBJECT_SPLICE_FUN(drop.item);
    hit.setHandCursor(false);
    hit.removeTap(handlerName);
    object.gotoAndPlay(playFrom);
  }));
}

rt::ClipRef bindInRoomSteps(const LevelScripts& scripts, int room, const HotspotRow& row) {
  const std::string zone = zoneName(room, row.hotspot);
  rt::ClipRef object = scripts.level.roomPicture(room).child("m" + std::to_string(row.hotspot));
  hookStepClip(scripts, {object, {}, room, row.hotspot, zone + "_FUN_", zone + "_CLICK", false}, row.clip);
  return object;
}

}  // namespace escape::kinds
