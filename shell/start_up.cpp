// The root object's life: creation, start-up, the button sound and the input lock.
#include "shell/main_class.h"

#include "engine/level_engine.h"
#include "levels/make_level.h"

namespace escape {

MainClass::MainClass(rt::Platform& platform, LevelFactory factory)
    : platform_(platform), factory_(factory ? std::move(factory) : LevelFactory(makeLevel)) {
  GAME_MC = platform_.runtime.stage.root();
  GAME_MC.gotoAndStop(1);
  GAME_MC.setPosition(0, 0);
  // The root clip is placed on the stage once the event loop runs; start-up waits for that.
  platform_.runtime.loop.post("root clip placed on the stage", [this] {
    // StageInit is public and may have run before this callback; the check keeps the services and
    // hooks from being set up twice.
    if (!stageInitDone_) StageInit();
  });
}

// The platform is held by reference and outlives this object, while these listeners and timers
// call back through `this`. Left in place, a late event or the notice's timeout would reach a
// destroyed object.
MainClass::~MainClass() {
  rt::Lifecycle& lc = platform_.lifecycle;
  lc.onStageActivate = lc.onActivate = lc.onDeactivate = lc.onInvoke = nullptr;
  lc.onKey = nullptr;
  platform_.ads.setListener(nullptr);
  platform_.video.setListener(nullptr);
  cancelLevelEndFollowUp();
  platform_.runtime.loop.cancel(pageNoticeClose_);
}

void MainClass::StageInit() {
  rt::Stage& stage = platform_.runtime.stage;
  rt::Lifecycle& lc = platform_.lifecycle;
  stage.setStretchToScreen(true);
  lc.onStageActivate = [this] { onResume(); };
  stage.setGestureInput(true);
  lc.onActivate = [this] { handleActivate(); };
  lc.onDeactivate = [this] { handleDeactivate(); };
  lc.onInvoke = [this] { onInvoke(); };
  lc.onKey = [this](rt::KeyPress& k) { handleKeys(k); };
  // The services are set up before the first requests, so that the video listener, for one, is in
  // place when the answer to VideoRequestFun comes.
  AdServiceSetup();
  VideoAdSetup();
  preloadInterstitialAd();
  VideoRequestFun();
  stageInitDone_ = true;
  GAME_START_FUN();
}

// These hooks are the only link between a label and its screen: code elsewhere just moves the root
// clip, as NEXT_FUN does to "a4", and the hook then runs LEVEL_SELECT_PAGE_FUN.
void MainClass::GAME_START_FUN() {
  hook(GAME_MC, "a1", "MAIN_LOADER_FUN", &MainClass::MAIN_LOADER_FUN);
  hook(GAME_MC, "a2", "PLAY_PAGE_FUN", &MainClass::PLAY_PAGE_FUN);
  hook(GAME_MC, "a3", "INSTRUCTION_PAGE_FUN", &MainClass::INSTRUCTION_PAGE_FUN);
  hook(GAME_MC, "a4", "LEVEL_SELECT_PAGE_FUN", &MainClass::LEVEL_SELECT_PAGE_FUN);
  hook(GAME_MC, "a5", "GAME_PROCESS_FUN", &MainClass::GAME_PROCESS_FUN);
}

void MainClass::playSound(const std::string& name) { platform_.sound.play(name, 1); }

void MainClass::rateBtnFun() { playSound("Button"); }

// The lock is a state, not a count: one Main_EnabledFunc undoes any number of these calls.
void MainClass::Main_DisabledFunc() {
  GAME_MC.setMouseEnabled(false);
  GAME_MC.setMouseChildren(false);
}

void MainClass::Main_EnabledFunc() {
  GAME_MC.setMouseEnabled(true);
  GAME_MC.setMouseChildren(true);
}

bool MainClass::onScreen(const char* label) const { return GAME_MC.label() == label; }

void MainClass::hook(rt::ClipRef clip, std::string_view label, std::string name, void (MainClass::*fn)()) {
  clip.setHook(label, std::move(name), [this, fn] { (this->*fn)(); });
}

// The name is what removeTap later finds the listener by, so both places must spell it alike. The
// handler receives the event's current clip, which is how SELECT_LEVEL_FUN knows its button.
rt::Listener MainClass::tap(std::string name, std::function<void(rt::ClipRef)> fn) {
  return rt::Listener::named(std::move(name), [fn = std::move(fn)](const rt::TapEvent& e) { fn(e.current); });
}

}  // namespace escape
