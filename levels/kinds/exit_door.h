#pragma once
// The exit door: an in-room object that is never tapped. At a run of its room's entry routine
// with its start flag set it opens (done flag set, input locked, side arrows hidden, the level
// marked complete) and, when its opening has played, hands over to the app shell's level-end
// advertisement. A door already open when its room is entered ends play on the final page.
#include "levels/kinds/level_scripts.h"
#include "levels/kinds/step_rows.h"

namespace escape::kinds {

struct ExitDoor {
  int room = 0, hotspot = 0;
  Flag startFlag;  // the once-flag of the level's last auto exit
  Flag doneFlag;   // set when the door starts to open
};

// The door's zone binder: hooks its labels "a1" to "a4". Returns the door (the zone field).
rt::ClipRef bindExitDoor(LevelEngine& level, const ExitDoor& door);

// The door inside a room-state clip: the child `door` on the last label of the room-state clip
// of the door's hotspot, whose row this is. The zone is bound as bindZone binds it, and its room
// view, once all the row's steps are done, hooks the door's labels as Z_<i>_CLIP<j>_DOOR_FUN_<k>;
// the door locks input as it starts to open. A room entry while the door is open keeps the side
// arrows hidden. Returns the hotspot (the zone field).
rt::ClipRef bindZoneWithDoor(const LevelScripts& scripts, const HotspotRow& row, const ExitDoor& door);

}  // namespace escape::kinds
