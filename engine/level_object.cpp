// The level object's life: creation, the start page, the start and end of play, the timers,
// the final page, the three ways out, and the level record's save, load and reset.
#include <sstream>

#include "engine/art_names.h"
#include "engine/level_engine.h"
#include "runtime/core/debug.h"

namespace escape {

namespace {
constexpr double kTickMs = 1000;
}  // namespace

LevelEngine::LevelEngine(LevelHost& host, rt::Platform& platform, rt::ClipRef levelClip, const LevelTables& tables)
    : platform_(platform),
      host_(host),
      tables_(tables),
      LEVEL_SO(platform.stores.store("path" + std::to_string(tables.number))) {
  static_cast<LevelRecord&>(*this) = LevelRecord::start(tables_);
  GAME_LEVEL = levelClip;
  rootClip_ = levelClip.parent().parent();
  // The level clip stands on its start page, where the arrows are not drawn yet: the list is
  // rebuilt at every room entry before it is used.
  for (const char* name : {"LeftBtn", "RightBtn", "UpBtn", "DownBtn"}) ARROW_BTN_ARRAY.push_back(GAME_LEVEL.find(name));
}

// A delay may keep the object until after the services are gone: the destructor touches none.
// (A dropped object has left the network's listeners; the listener of one that never was holds
// only a weak reference to it.)
LevelEngine::~LevelEngine() = default;

void LevelEngine::begin() {
  std::ostringstream key;
  key << "level" << number() << "@" << static_cast<const void*>(this);
  networkKey_ = key.str();
  Level_process();
}

LevelHost* LevelEngine::host() const {
  if (dropped_) return nullptr;
  rt::ClipRef grandparent = GAME_LEVEL.parent().parent();
  return (grandparent.alive() && grandparent == host_.rootClip()) ? &host_ : nullptr;
}

void LevelEngine::after(double ms, std::string name, std::function<void()> fn) {
  // The delay holds the object, so that its ending still finds it after a drop.
  platform_.runtime.loop.setTimeout(ms, std::move(name), [self = shared_from_this(), fn = std::move(fn)] { fn(); });
}

rt::Glow LevelEngine::glow() { return rt::Glow{0xFF0000, 2, 5, 5, 2, 1, false, false}; }

void LevelEngine::Level_process() {
  hook(GAME_LEVEL, "StartPage", "START_PAGE_FUN", [this] { START_PAGE_FUN(); });
  for (int j = 1; j <= tables_.roomCount(); ++j) hookRoom(j);
  hook(GAME_LEVEL, "FinalPage", "FINAL_PAGE_FUN", [this] { FINAL_PAGE_FUN(); });
}

void LevelEngine::hookRoom(int j) {
  hook(GAME_LEVEL, art::label(j), "FRAME_" + std::to_string(j) + "_FUN", [this, j] { FRAME_FUN(j); });
}

void LevelEngine::START_PAGE_FUN() {
  startPageRan_ = true;
  GAME_LEVEL.gotoAndStop("StartPage");
  rt::ClipRef play = GAME_LEVEL.child("play_btn");
  play.setHandCursor(true);
  play.addTap(tap("PLAYBTN_FUN", [this](rt::ClipRef) { PLAYBTN_FUN(); }));
  GAME_LEVEL.child("rateBtn").setHandCursor(true);
  GAME_LEVEL.child("rateBtn").addTap(tap("rateBtnFun", [this](rt::ClipRef) {
    if (LevelHost* h = host()) h->rateBtnFun();
  }));
  const bool content = LEVEL_SO.size() > 0;
  const bool loaded = content && LOAD_FUN();
  LevelHost* r = host();
  rt::ClipRef load = GAME_LEVEL.child("loadbtn");
  if (loaded && r && !r->finishedFlag(number())) {
    load.gotoAndStop(1);
    load.setHandCursor(true);
    load.addTap(tap("LOADBTN_FUN", [this](rt::ClipRef) { LOADBTN_FUN(); }));
  } else {
    load.gotoAndStop(2);
    load.setHandCursor(false);
    load.removeTap("LOADBTN_FUN");
  }
}

void LevelEngine::PLAYBTN_FUN() {
  LEVEL_SO.clear();
  unreadableRecord_ = false;
  RESET_FUN();
  TIMECNT = kCountdownStart;
  Score = 0;
  if (LevelHost* r = host()) {
    r->LevelCompletbg = false;
    r->finishedFlag(number()) = false;
  }
  GAME_LEVEL.gotoAndStop("a1");
  Prop_fun();
  INITFUN();
  OBJECT_PROC_FUN();
}

void LevelEngine::LOADBTN_FUN() {
  GAME_LEVEL.gotoAndStop(art::label(CFRAME));
  GAME_LEVEL.child("sizetxt").setText(std::to_string(CFRAME));
  INITFUN();
  Prop_fun();
  OBJ_ARRANGE_FUN1();
}

void LevelEngine::INITFUN() {
  if (LevelHost* r = host()) r->GAME_STARTED = true;
  for (const char* name : {"MuteMc", "watch_vid", "HomeMc", "popUp"}) GAME_LEVEL.child(name).setVisible(false);
  GAME_LEVEL.child("InWind").gotoAndStop("empty");
  GAME_LEVEL.child("CloseBtn").setVisible(false);
  rebuildArrows();
  SCROLL_FUN();
  IN_WIN_PAN_FUN();
  CLOSE_BTN();
  HINT_HOME_FUN();
  auto w = weak_from_this();
  rt::EventLoop& loop = platform_.runtime.loop;
  gid = loop.setInterval(kTickMs, "gametimer", [w] {
    if (auto self = w.lock()) self->gametimer();
  });
  tInt = loop.setInterval(kTickMs, "timerFun", [w] {
    if (auto self = w.lock()) self->timerFun();
  });
  soundFun();
  Inventrys_Fun();
}

bool LevelEngine::counting() const {
  LevelHost* r = host();
  return r && r->GAME_STARTED && !r->HINT_PRESSED && !r->GAME_DEACTIVE && !r->HOME_PRESSED && !r->gameInterPause &&
         !r->MUTE_PRESSED;
}

void LevelEngine::gametimer() {
  if (!counting()) return;
  scoreASecond();
  GAME_LEVEL.child("Scoretxt").setText(std::to_string(Score));
}

void LevelEngine::timerFun() {
  if (!counting()) return;
  TIMECNT -= 1;
  if (TIMECNT <= 0) {
    // The countdown starts again: the next tick comes a whole second from now.
    TIMECNT = kCountdownStart;
    rt::EventLoop& loop = platform_.runtime.loop;
    loop.cancel(tInt);
    tInt = loop.setInterval(kTickMs, "timerFun", [w = weak_from_this()] {
      if (auto self = w.lock()) self->timerFun();
    });
  }
  GAME_LEVEL.child("TimeTxt").setText(std::to_string(TIMECNT));
}

void LevelEngine::REMOVE_LIST() {
  platform_.runtime.loop.cancel(gid);
  platform_.runtime.loop.cancel(tInt);
  if (LevelHost* r = host()) r->GAME_STARTED = false;
  for (int id = 1; id <= GAME_Total; ++id) {
    rt::ClipRef item = panelItem(id);
    item.setHandCursor(false);
    item.removePress("pannalscontentclicks");
  }
  platform_.sound.stopAll();
}

bool LevelEngine::onFinalPage() const { return GAME_LEVEL.label() == "FinalPage"; }

void LevelEngine::FINAL_PAGE_FUN() {
  GAME_LEVEL.gotoAndStop("FinalPage");
  LevelHost* r = host();
  if (r) {
    r->finishedFlag(number()) = true;
    r->LevelCompletbg = true;
    r->disposeInterstitial();
  }
  EnabledFunc();
  if (r) r->showAdClipAtRest();
  GAME_LEVEL.child("HomeMc").setVisible(false);
  GAME_LEVEL.child("total_txt").setText(std::to_string(Score));
  TIMECNT = kCountdownStart;
  RESET_FUN();
  LEVEL_SO.clear();
  platform_.runtime.loop.cancel(gid);
  platform_.sound.stopAll();
  GAME_LEVEL.child("again_btn").addTap(tap("AGAINBTN_FUN", [this](rt::ClipRef) { AGAINBTN_FUN(); }));
  GAME_LEVEL.child("HOME_BTN").addTap(tap("HOME_CLICK_FUN", [this](rt::ClipRef) { HOME_CLICK_FUN(); }));
  rt::ClipRef home = GAME_LEVEL.child("HomeMc");
  home.child("hmeYesBtn").addTap(tap("HOME_YES_FUN", [this](rt::ClipRef) { HOME_YES_FUN(); }));
  home.child("hmeNoBtn").addTap(tap("HOME_NO_FUN", [this](rt::ClipRef) { HOME_NO_FUN(); }));
  GAME_LEVEL.child("rateBtn").addTap(tap("rateBtnFun", [this](rt::ClipRef) {
    if (LevelHost* h = host()) h->rateBtnFun();
  }));
  GAME_LEVEL.child("NextLevel").addTap(tap("NextLevelFun", [this](rt::ClipRef) { NextLevelFun(); }));
  for (const char* name : {"again_btn", "HOME_BTN", "rateBtn", "NextLevel"}) GAME_LEVEL.child(name).setHandCursor(true);
}

// What next level and play again do first: a fresh record, countdown and score, an empty
// store, the score's interval ended and every sound stopped.
void LevelEngine::startOver() {
  RESET_FUN();
  TIMECNT = kCountdownStart;
  Score = 0;
  LEVEL_SO.clear();
  platform_.runtime.loop.cancel(gid);
  platform_.sound.stopAll();
}

void LevelEngine::NextLevelFun() {
  startOver();
  playSound1("Button");
  LevelHost* r = host();
  if (r) {
    r->HOME_PRESSED = false;
    r->GAME_STARTED = false;
  }
  drop();
  if (r) r->Level_next();
}

void LevelEngine::AGAINBTN_FUN() {
  startOver();
  GAME_LEVEL.gotoAndStop("StartPage");
}

void LevelEngine::HOME_YES_FUN() {
  playSound1("Button");
  platform_.sound.stopAll();
  SAVE_FUN();
  GAME_LEVEL.child("HomeMc").setVisible(false);
  LevelHost* r = host();
  if (r) {
    r->HOME_PRESSED = false;
    r->GAME_STARTED = false;
  }
  drop();
  if (r) r->showLevelSelect();
}

void LevelEngine::DisabledFunc() {
  rootClip_.setMouseEnabled(false);
  rootClip_.setMouseChildren(false);
}

void LevelEngine::EnabledFunc() {
  rootClip_.setMouseEnabled(true);
  rootClip_.setMouseChildren(true);
}

void LevelEngine::drop() {
  auto self = shared_from_this();  // the slot may hold the last other reference
  platform_.runtime.loop.cancel(gid);
  platform_.runtime.loop.cancel(tInt);
  platform_.network.removeChangeListener(networkKey_);
  LevelHost* r = host();
  dropped_ = true;
  if (r && r->slot(number()).get() == this) r->slot(number()).reset();
}

// ---- the level record -----------------------------------------------------------------------

void LevelEngine::SAVE_FUN() {
  // Before the start page has loaded the stored record, a save would overwrite the player's
  // game with starting values; on the final page it would store a finished level as a game to
  // continue; and a stored record this level could not read is kept until a new game.
  if (!startPageRan_ || onFinalPage() || unreadableRecord_) return;
  for (auto& [key, value] : encode(tables_)) LEVEL_SO.set(key, std::move(value));
  LEVEL_SO.flush();
}

bool LevelEngine::LOAD_FUN() {
  std::string why;
  std::optional<LevelRecord> loaded = LevelRecord::decode(tables_, LEVEL_SO, why);
  if (!loaded) {
    if (!unreadableRecord_) {
      rt::Debug::fault(rt::Fault::Kind::SavedGame, "the saved game of level " + std::to_string(number()) +
                                                       " (store path" + std::to_string(number()) +
                                                       ") was not loaded: " + why);
    }
    unreadableRecord_ = true;
    return false;
  }
  // The display keys have no effect when read back: the arrows are rebuilt at every room entry.
  std::vector<rt::ClipRef> arrows = ARROW_BTN_ARRAY;
  static_cast<LevelRecord&>(*this) = std::move(*loaded);
  ARROW_BTN_ARRAY = std::move(arrows);
  return true;
}

void LevelEngine::RESET_FUN() {
  if (LevelHost* r = host()) r->preloadInterstitialAd();
  LevelRecord::reset(tables_);
  HIT_ID = 0;
  HIT_PARENT_CLIP.reset();
  TEMP_HIT_PARENT_CLIP.reset();
  GME_IN_WIN_NUM = 0;
}

}  // namespace escape
