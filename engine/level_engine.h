#pragma once
// The room engine: one level object, the same for every level and driven by the level's tables.
// Level1, Level2 and Level3 derive from it and give it their tables and zone scripts.
//
// Operations keep the names the game's design gives them (FRAME_<j>_FUN is FRAME_FUN(j), and so
// on). A level object reaches the app shell through its host interface (engine/level_host.h),
// and only while its level clip hangs two parents below the host's root clip: a dropped object,
// or one whose clip is gone, no longer acts on the shell.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/level_host.h"
#include "engine/level_record.h"
#include "engine/level_tables.h"
#include "runtime/core/event_loop.h"
#include "runtime/platform.h"

namespace escape {

class LevelEngine : public LevelRecord, public std::enable_shared_from_this<LevelEngine> {
 public:
  LevelEngine(LevelHost& host, rt::Platform& platform, rt::ClipRef levelClip, const LevelTables& tables);
  virtual ~LevelEngine();
  LevelEngine(const LevelEngine&) = delete;
  LevelEngine& operator=(const LevelEngine&) = delete;

  // Second step of creation, once the object is owned by a shared pointer: registers the
  // level clip's hooks (Level<n>_process), so that the start page comes on the next pass.
  void begin();

  const LevelTables& tables() const { return tables_; }
  int number() const { return tables_.number; }
  rt::ClipRef levelClip() const { return GAME_LEVEL; }
  // The app shell while this object may act on it: null once dropped, or once the level clip's
  // grandparent is not the host's root clip (the clip is gone or was never placed there).
  LevelHost* host() const;
  bool dropped() const { return dropped_; }

  // ---- level object: start page, play, timers, final page, exits ----
  // Level<n>_process: hooks the level clip's start page, every room label and the final page.
  void Level_process();
  void START_PAGE_FUN();
  void PLAYBTN_FUN();  // New game
  void LOADBTN_FUN();  // Continue
  void INITFUN();      // the start of play, after New game or Continue
  void gametimer();    // the score's one-second tick
  void timerFun();     // the countdown's one-second tick
  void REMOVE_LIST();  // the end of play: timers cancelled, panel disarmed, sounds stopped
  void FINAL_PAGE_FUN();
  void NextLevelFun();
  void AGAINBTN_FUN();  // play again
  void HOME_YES_FUN();  // the home dialog's yes: save, drop, the level select screen
  // The input lock: the root clip's two input flags, off and on (no nesting).
  void DisabledFunc();
  void EnabledFunc();
  // Empties this level's slot in the host and ends this object's timers and network listener;
  // from then on it no longer acts on the host.
  void drop();

  // ---- level record ----
  void SAVE_FUN();   // the record into the level store, when there is a game to keep
  bool LOAD_FUN();   // the stored record into this object; false when it was not taken
  void RESET_FUN();  // the record back to its starting values; the host prepares an interstitial
  rt::LocalStore& store() const { return LEVEL_SO; }

  // ---- rooms, navigation, zoom views, completion ----
  // FRAME_<room>_FUN: the room entry routine, the hook of the level clip's label "a<room>".
  void FRAME_FUN(int room);
  void NAVIGATION_FUN();                     // shows and arms the arrows of room CFRAME
  void BTN_NAVIGATE_FUN(rt::ClipRef arrow);  // a shown arrow's tap: to the room it leads to
  // Arms hotspots first..last of a room picture from their completion flags, testing each.
  void ZOOM_CALL_FUN(int room, int first, int last);
  void ZOOM_CHECK_FUN(int room, int hotspot);  // the completion test of one hotspot
  bool completionRowHolds(int room, int hotspot) const;
  void ZOOM_PRESS_FUN(rt::ClipRef hotspot);    // an armed hotspot's tap: opens its zoom view
  void BTN_VISIBLE_FUN();                      // the arrows of an open zoom view: Down only
  // Reopens the zoom view of GME_CLIP at a room entry (a continue saved with it open).
  void ZOOM_RE_SET_FUN();
  void DownBtn_fun();  // the Down button: closes the inner zoom, else the zoom view
  // The engine side of an auto exit. Given the hotspot whose rest state asked for it, it closes
  // only that zoom view: if the player has meanwhile opened another one, it does nothing.
  void DOWN_SET_FUN(rt::ClipRef forHotspot);
  rt::ClipRef roomPicture(int room) const;  // Clip<room> on the level clip
  rt::ClipRef hotspot(int room, int i) const;

  // ---- inventory panel and pickups ----
  void Inventrys_Fun();  // arms every panel item's press
  void Prop_fun();       // every panel item's piece count back to 0
  void SCROLL_FUN();     // arms the panel's paging arrows
  void Up_ARR_FUN();     // the panel's next page
  void Down_ARR_FUN();   // the panel's previous page
  // A press on a panel item: selects or unselects it, or opens the close-up window it has.
  void pannalscontentclicks(rt::ClipRef item);
  // Offers loose items (single-piece items, piece 0) below `clip`: taken ones hidden, others armed.
  void SINGLE_OBJECT_PROC_FUN(rt::ClipRef clip, const std::vector<int>& ids);
  // Offers the pieces ranges[k] of the multi-piece item ids[k] below `clip`.
  void MULTIPLE_OBJECT_PROC_FUN(rt::ClipRef clip, const std::vector<int>& ids, const std::vector<std::pair<int, int>>& ranges);
  void S_CLIP_FUN(rt::ClipRef loose);   // a tap on a loose item: taken, it flies into the panel
  void SM_CLIP_FUN(rt::ClipRef loose);  // a tap on a loose piece: the first flies, later ones count
  void zoomfun1(rt::ClipRef flying);    // the end of an item's flight: the panel laid out anew
  void zoomfun2(rt::ClipRef flying, int id);  // the end of a piece's flight: its count shown too
  void OBJ_ARRANGE_FUN();   // the panel laid out in its order (after the level's layout step)
  void OBJ_ARRANGE_FUN1();  // the panel laid out at Continue, with the pieces held of each item
  void OBJECT_SPLICE_FUN(int id);  // item id leaves the panel
  void OBJECT_PROC_FUN();          // the panel built from the take flags (New game)
  rt::ClipRef panelItem(int id) const;  // md<id>
  bool held(int id) const;

  // ---- item use on hit zones ----
  // The tap handler of an item drop's hit zone (item inum onto mc), and of a reusable use's.
  rt::Listener HitCheckFun(int inum, rt::ClipRef mc);
  rt::Listener ObjectHitCheckFun(int onum, rt::ClipRef omc);
  // The double use of a multi-piece item on `target`, one piece a use.
  void SameObjectHit(int item, rt::ClipRef target);
  // What a wait label of an item drop or reusable use does: arms `zone` for `item` with `target`
  // as the hit target.
  void armItemUse(rt::ClipRef zone, int item, rt::ClipRef target, bool reusable);

  // ---- close-up windows ----
  void IN_WIN_PAN_FUN();  // hooks the close-up window's labels to the level's window scripts
  void CLOSE_BTN();       // arms the close-up window's close button
  void CLOSE_BTN_FUN();   // closes the close-up window, bringing back the parked hit target
  // After a take: the open window's item leaves the panel once everything its window lists is taken.
  void IN_WIN_OBJ_FUN();

  // ---- head-up controls, sounds, network check ----
  void HINT_HOME_FUN();  // arms the head-up controls and runs the network check
  void MUTE_CLICK_FUN();  // opens the settings panel
  void cls_FUN();         // closes the settings panel
  void bg_snd_FUN();      // the settings panel's music switch
  void e_snd_FUN();       // the settings panel's effects switch
  void HOME_CLICK_FUN();  // opens the home dialog
  void HOME_NO_FUN();
  void HINT_CLICK_FUN();  // opens the hint dialog
  void HINT_YES_FUN();
  void HINT_NO_FUN();
  void okBtnFun();  // the network popup's button: quits the app
  void INTERNETCHECKFUN();  // arms the network popup and listens to network changes
  void onNetwork_ChangeHandler();
  void isConnectionOn();  // the network check: pauses play with the popup, or resumes it
  void soundFun();        // the background music, unless switched off
  void playSound1(const std::string& name);  // an effect sound, unless switched off

  // ---- for the level scripts ----
  // A one-shot delay that still ends on this object after it has been dropped.
  void after(double ms, std::string name, std::function<void()> fn);
  // Hooks a label of a clip; the hook does nothing once this object is gone. (The callables are
  // wrapped where they are written, so that a hook or listener is one callable, not two.)
  template <class Fn>
  void hook(rt::ClipRef clip, std::string_view label, std::string name, Fn fn) {
    clip.setHook(label, std::move(name), [w = weak_from_this(), fn = std::move(fn)]() mutable {
      if (auto self = w.lock()) fn();
    });
  }
  // A named tap listener, fn(current clip), that does nothing once this object is gone.
  template <class Fn>
  rt::Listener tap(std::string name, Fn fn) {
    return rt::Listener::named(std::move(name), [w = weak_from_this(), fn = std::move(fn)](const rt::TapEvent& e) mutable {
      if (auto self = w.lock()) fn(e.current);
    });
  }
  // Adds that listener to a clip that does not have it yet (a clip takes a name once): the room
  // entry arms controls that stay on the stage from room to room.
  template <class Fn>
  void listen(rt::ClipRef clip, std::string_view name, Fn fn) {
    if (!clip.hasTap(name)) clip.addTap(tap(std::string(name), std::move(fn)));
  }
  rt::Tweens& tweens() const { return platform_.runtime.tweens; }
  static rt::Glow glow();

  // The fields that the headless player can read with `level NAME`.
  std::optional<Value> field(const std::string& name) const;

  // ---- state that is not in the record ----
  rt::ClipRef GAME_LEVEL;  // the level clip (GAME_LEVEL_<n>)
  rt::EventLoop::TimerId gid = 0, tInt = 0;  // the score's and the countdown's intervals
  rt::ClipRef BTN_CLIP;   // the arrow tapped last
  rt::ClipRef GME_CLIP;   // the hotspot whose zoom view is open
  rt::ClipRef DOWN_CLIP;  // the step clip whose inner zoom is open
  rt::ClipRef DUMMY_CLIP;  // the panel item pressed last (a double use needs one)
  int GME_IN_WIN_NUM = 0;  // the close-up window the last press opened, 0 for none
  int HIT_ID = 0;          // the item the armed hit zone waits for
  // The hit target that an armed hit zone plays on, and its parking place while a close-up
  // window is open.
  rt::ClipRef HIT_PARENT_CLIP, TEMP_HIT_PARENT_CLIP;
  rt::ClipRef Z_IN_WIN_CLIP;  // the close-up window (InWind)
  bool bg_mut = false, ef_mut = false;  // the music and the effects switched off
  bool hasWifi = false;                 // the last network check found an active interface

 protected:
  // What each level gives: the zone binders of a room (ZOOM_SHOTS_FUN_<j>) and the scripts of
  // its close-up windows (IN_WIN_<k>_FUN).
  virtual void ZOOM_SHOTS_FUN(int room) = 0;
  virtual void IN_WIN_FUN(int window) = 0;
  // A step of level content at the head of the panel layout (level 3's pick-up step).
  virtual void panelLayoutStep() {}
  // Fields of the level's own scripts for the headless player.
  virtual std::optional<Value> levelField(const std::string&) const { return std::nullopt; }

  rt::Platform& platform_;

 private:
  void clearPendingUse();
  void closeInnerZoom();
  void closeZoomView();
  void hookRoom(int room);
  void turnPage(rt::ClipRef content, double dy);
  void startFlight(int id, bool showFlying, std::function<void(rt::ClipRef)> done);
  void layoutPanel();
  void showCount(int id, int count);
  bool onFinalPage() const;
  bool counting() const;
  void startOver();
  rt::ClipRef arrow(const char* name) const;
  void rebuildArrows();

  LevelHost& host_;
  const LevelTables& tables_;
  rt::LocalStore& LEVEL_SO;
  bool dropped_ = false;
  bool startPageRan_ = false;
  bool unreadableRecord_ = false;  // the store holds a record this level could not take
  rt::ClipRef rootClip_;            // the input lock's switch, kept for unlocks after a drop
  // The room picture on show and its hotspots as found by name, kept while they stand: a room's
  // entry asks for each hotspot several times (its completion, its zone's hooks, its object).
  struct ShownRoom {
    int room = 0;
    rt::ClipRef picture;
    std::vector<rt::ClipRef> hotspots;  // by hotspot number
  };
  mutable ShownRoom shown_;
  // The panel's items as found by name, by id, kept while they stand: the panel's layout and
  // every use of an item go through all of them.
  mutable std::vector<rt::ClipRef> panelItems_;
  std::string networkKey_;
};

}  // namespace escape
