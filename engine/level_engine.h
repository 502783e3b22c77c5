#pragma once
// The room engine: one level object, the same for every level and driven by the level's tables.
// Level1, Level2 and Level3 derive from it and give it their tables and zone scripts.
//
// Operations keep the names the game's design gives them (FRAME_<j>_FUN is FRAME_FUN(j), and so
// on). A level object reaches the app shell only as the grandparent of its level clip, so a
// dropped object, or one whose clip is gone, no longer acts on the shell.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/level_record.h"
#include "engine/level_tables.h"
#include "runtime/core/event_loop.h"
#include "runtime/platform.h"

namespace escape {

class MainClass;

class LevelEngine : public LevelRecord, public std::enable_shared_from_this<LevelEngine> {
 public:
  LevelEngine(MainClass& main, rt::Platform& platform, rt::ClipRef levelClip, const LevelTables& tables);
  virtual ~LevelEngine();
  LevelEngine(const LevelEngine&) = delete;
  LevelEngine& operator=(const LevelEngine&) = delete;

  // Second step of creation, once the object is owned by a shared pointer: registers the
  // level clip's hooks (Level<n>_process), so that the start page comes on the next pass.
  void begin();

  const LevelTables& tables() const { return tables_; }
  int number() const { return tables_.number; }
  rt::ClipRef levelClip() const { return GAME_LEVEL; }
  // The app shell, reached as the level clip's grandparent; null once dropped or detached.
  MainClass* root() const;
  bool dropped() const { return dropped_; }

  // ---- level object: start page, play, timers, final page, exits ----
  void Level_process();
  void START_PAGE_FUN();
  void PLAYBTN_FUN();
  void LOADBTN_FUN();
  void INITFUN();
  void gametimer();
  void timerFun();
  void REMOVE_LIST();
  void FINAL_PAGE_FUN();
  void NextLevelFun();
  void AGAINBTN_FUN();
  void HOME_YES_FUN();
  void DisabledFunc();
  void EnabledFunc();
  void drop();

  // ---- level record ----
  void SAVE_FUN();
  bool LOAD_FUN();  // false when the stored record was not taken
  void RESET_FUN();
  rt::LocalStore& store() const { return LEVEL_SO; }

  // ---- rooms, navigation, zoom views, completion ----
  void FRAME_FUN(int room);
  void NAVIGATION_FUN();
  void BTN_NAVIGATE_FUN(rt::ClipRef arrow);
  void ZOOM_CALL_FUN(rt::ClipRef picture, int room, int first, int last);
  void ZOOM_CHECK_FUN(int room, int hotspot);
  void ZOOM_PRESS_FUN(rt::ClipRef hotspot);
  void BTN_VISIBLE_FUN();
  void ZOOM_RE_SET_FUN(rt::ClipRef picture);
  void DownBtn_fun();
  // The engine side of an auto exit. Given the hotspot whose rest state asked for it, it closes
  // only that zoom view: if the player has meanwhile opened another one, it does nothing.
  void DOWN_SET_FUN(rt::ClipRef forHotspot);
  rt::ClipRef roomPicture(int room) const;  // Clip<room> on the level clip
  rt::ClipRef hotspot(int room, int i) const;

  // ---- inventory panel and pickups ----
  void Inventrys_Fun();
  void Prop_fun();
  void SCROLL_FUN();
  void Up_ARR_FUN();
  void Down_ARR_FUN();
  void pannalscontentclicks(rt::ClipRef item);
  void SINGLE_OBJECT_PROC_FUN(rt::ClipRef clip, const std::vector<int>& ids);
  void MULTIPLE_OBJECT_PROC_FUN(rt::ClipRef clip, const std::vector<int>& ids, const std::vector<std::pair<int, int>>& ranges);
  void S_CLIP_FUN(rt::ClipRef loose);
  void SM_CLIP_FUN(rt::ClipRef loose);
  void zoomfun1(rt::ClipRef flying);
  void zoomfun2(rt::ClipRef flying, int id);
  void OBJ_ARRANGE_FUN();
  void OBJ_ARRANGE_FUN1();
  void OBJECT_SPLICE_FUN(int id);
  void OBJECT_PROC_FUN();
  rt::ClipRef panelItem(int id) const;  // md<id>
  bool held(int id) const;

  // ---- item use on hit zones ----
  rt::Listener HitCheckFun(int inum, rt::ClipRef mc);
  rt::Listener ObjectHitCheckFun(int onum, rt::ClipRef omc);
  // The double use of a multi-piece item on `target`, one piece a use.
  void SameObjectHit(int item, rt::ClipRef target);
  // What a wait label of an item drop or reusable use does: arms `zone` for `item` with `target`
  // as the hit target.
  void armItemUse(rt::ClipRef zone, int item, rt::ClipRef target, bool reusable);

  // ---- close-up windows ----
  void IN_WIN_PAN_FUN();
  void CLOSE_BTN();
  void CLOSE_BTN_FUN();
  void IN_WIN_OBJ_FUN();

  // ---- head-up controls, sounds, network check ----
  void HINT_HOME_FUN();
  void MUTE_CLICK_FUN();
  void cls_FUN();
  void bg_snd_FUN();
  void e_snd_FUN();
  void HOME_CLICK_FUN();
  void HOME_NO_FUN();
  void HINT_CLICK_FUN();
  void HINT_YES_FUN();
  void HINT_NO_FUN();
  void okBtnFun();
  void INTERNETCHECKFUN();
  void onNetwork_ChangeHandler();
  void isConnectionOn();
  void soundFun();
  void playSound1(const std::string& name);

  // ---- for the level scripts ----
  // A one-shot delay that still ends on this object after it has been dropped.
  void after(double ms, std::string name, std::function<void()> fn);
  // Hooks a label of a clip; the hook does nothing once this object is gone.
  void hook(rt::ClipRef clip, std::string_view label, std::string name, std::function<void()> fn);
  // A named tap listener that does nothing once this object is gone.
  rt::Listener tap(std::string name, std::function<void(rt::ClipRef current)> fn);
  rt::Tweens& tweens() const { return platform_.runtime.tweens; }
  static rt::Glow glow();

  // The fields that the headless player can read with `level NAME`.
  std::optional<Value> field(const std::string& name) const;

  // ---- state that is not in the record ----
  rt::ClipRef GAME_LEVEL;  // the level clip (GAME_LEVEL_<n>)
  rt::EventLoop::TimerId gid = 0, tInt = 0;
  rt::ClipRef BTN_CLIP, GME_CLIP, DOWN_CLIP;
  rt::ClipRef DUMMY_CLIP;
  int GME_IN_WIN_NUM = 0;
  int HIT_ID = 0;
  rt::ClipRef HIT_PARENT_CLIP, TEMP_HIT_PARENT_CLIP;
  rt::ClipRef Z_IN_WIN_CLIP;
  bool bg_mut = false, ef_mut = false, hasWifi = false;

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
  void closeZoomView();
  void startFlight(int id, bool showFlying, std::function<void(rt::ClipRef)> done);
  void layoutPanel();
  void showCount(int id, int count);
  bool onFinalPage() const;
  bool counting() const;
  void startOver();
  rt::ClipRef arrow(const char* name) const;
  void rebuildArrows();

  MainClass& main_;
  const LevelTables& tables_;
  rt::LocalStore& LEVEL_SO;
  bool dropped_ = false;
  bool startPageRan_ = false;
  bool unreadableRecord_ = false;  // the store holds a record this level could not take
  rt::ClipRef rootClip_;            // the input lock's switch, kept for unlocks after a drop
  std::string networkKey_;
};

}  // namespace escape
