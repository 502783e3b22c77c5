#include "levels/kinds/exit_door.h"

#include "levels/kinds/in_room_object.h"
#include "shell/main_class.h"

namespace escape::kinds {

rt::ClipRef bindExitDoor(LevelEngine& level, const ExitDoor& door) {
  return bindInRoomObject(
      level, door.room, door.hotspot,
      {
          // a1: the door waits; it opens once the start flag is set, and stands open (a4) when
          // the done flag was already set on entry.
          [&level, &door](rt::ClipRef d) {
            d.gotoAndStop("a1");
            if (level.HIT_ARR.get(door.doneFlag) == 1) {
              d.gotoAndStop("a4");
            } else if (level.HIT_ARR.get(door.startFlag) == 1) {
              d.gotoAndPlay("a2");
            }
          },
          // a2: the door starts to open.
          [&level, &door](rt::ClipRef) {
            level.HIT_ARR[door.doneFlag] = 1;
            level.DisabledFunc();
            level.levelClip().child("LeftBtn").setVisible(false);
            level.levelClip().child("RightBtn").setVisible(false);
            if (MainClass* r = level.root()) r->LevelCompletbg = true;
          },
          // a3: the door is open: the level-end advertisement takes over. The shell's hook on
          // the ad clip's "a2" sets ADS_SUBCLIP before the inner clip is played here.
          [&level](rt::ClipRef d) {
            d.gotoAndStop("a3");
            MainClass* r = level.root();
            if (!r) return;
            rt::ClipRef ad = r->GAME_MC.child("nMc");
            ad.setVisible(true);
            ad.gotoAndStop("a2");
            r->ADS_SUBCLIP.gotoAndPlay("a2");
          },
          // a4: entered with the door already open: play ends at once, without advertisement.
          [&level](rt::ClipRef d) {
            d.gotoAndStop("a4");
            level.EnabledFunc();
            level.REMOVE_LIST();
            level.levelClip().gotoAndStop("FinalPage");
          },
      });
}

}  // namespace escape::kinds
