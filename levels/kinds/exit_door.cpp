#include "levels/kinds/exit_door.h"

#include "levels/kinds/in_room_object.h"
#include "levels/kinds/zone.h"

namespace escape::kinds {

namespace {

using DoorLabels = std::vector<std::function<void(rt::ClipRef door)>>;

void hideSideArrows(LevelEngine& level) {
  level.levelClip().child("LeftBtn").setVisible(false);
  level.levelClip().child("RightBtn").setVisible(false);
}

// The door's labels "a1" to "a4"; `locksAtStart`: "a1" locks input before it plays the opening.
DoorLabels doorLabels(LevelEngine& level, const ExitDoor& door, bool locksAtStart) {
  return {
    // a1: the door waits; it opens once the start flag is set, and stands open (a4) when
    // the done flag was already set on entry.
    [&level, &door, locksAtStart](rt::ClipRef d) {
      d.gotoAndStop("a1");
      if (isSet(level, door.doneFlag)) {
        d.gotoAndStop("a4");
      } else if (isSet(level, door.startFlag)) {
        if (locksAtStart) level.DisabledFunc();
        d.gotoAndPlay("a2");
      }
    },
    // a2: the door starts to open.
    [&level, &door](rt::ClipRef) {
      level.HIT_ARR[door.doneFlag.n] = 1;
      level.DisabledFunc();
      hideSideArrows(level);
      if (LevelHost* host = level.host()) host->LevelCompletbg = true;
    },
    // a3: the door is open: the app shell's level-end advertisement takes over.
    [&level](rt::ClipRef d) {
      d.gotoAndStop("a3");
      if (LevelHost* host = level.host()) host->startLevelEndAd();
    },
    // a4: entered with the door already open: play ends at once, without advertisement.
    [&level](rt::ClipRef d) {
      d.gotoAndStop("a4");
      level.EnabledFunc();
      level.REMOVE_LIST();
      level.levelClip().gotoAndStop("FinalPage");
    },
  };
}

}  // namespace

rt::ClipRef bindExitDoor(LevelEngine& level, const ExitDoor& door) {
  return bindInRoomObject(level, door.room, door.hotspot, doorLabels(level, door, false));
}

rt::ClipRef bindZoneWithDoor(const LevelScripts& scripts, const HotspotRow& row, const ExitDoor& door) {
  LevelEngine& level = scripts.level;
  rt::ClipRef h = bindZone(scripts, door.room, row);
  // On the pass after an auto exit the door may start to open before the room's entry routine
  // shows the arrows again: the door stays the last word on them.
  if (isSet(level, door.doneFlag)) hideSideArrows(level);
  const std::string zone = zoneName(door.room, door.hotspot);
  level.hook(h, "a1", zone + "_FUN_1", [&level, h, &row, &door, zone] {
    showRoomView(level, door.room, h, row);
    if (!isSet(level, row.clip.doneFlag())) return;
    rt::ClipRef d = h.child(art::roomState(door.hotspot)).child("door");
    const DoorLabels labels = doorLabels(level, door, true);
    for (size_t k = 1; k <= labels.size(); ++k) {
      level.hook(d, art::label(static_cast<int>(k)), zone + "_DOOR_FUN_" + std::to_string(k),
                 [d, fn = labels[k - 1]] { fn(d); });
    }
  });
  return h;
}

}  // namespace escape::kinds
