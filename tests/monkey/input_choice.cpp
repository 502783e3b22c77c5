#include <cstdio>

#include "tests/monkey/invariants.h"
#include "tests/monkey/monkey_play.h"
#include "tests/monkey/reach.h"

namespace escape::monkey {
namespace {

// A stage coordinate as the player reads it back.
std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

}  // namespace

std::string Monkey::chooseInput() {
  while (!planned_.empty()) {
    const std::string line = planned_.front();
    planned_.pop_front();
    if (reachable(line.substr(line.find(' ') + 1))) return line;
  }
  if (roadLeft_ > 0 && (!roadMixed_ || chance(0.9))) {
    --roadLeft_;
    if (auto line = roadInput()) return *line;
  }
  if (adShowing() && chance(0.6)) return "ads close";
  if (screen() == "a4" && chance(0.3)) {
    if (auto line = tapOn("L" + std::to_string(between(1, 3)))) return *line;
  }
  if (levelLabel() == "StartPage" && chance(0.3)) {
    // Into the level: a new game, or the saved one where it is offered.
    const std::string levelPath = level()->levelClip().path();
    const bool offered = continueOffered(levelPath);
    if (auto line = tapOn(levelPath + (offered && chance(0.5) ? "/loadbtn" : "/play_btn"))) return *line;
  }
  if (levelLabel() == "FinalPage" && chance(0.8)) {
    // The ways on from a level's end, in turn from one final page to the next: the next level
    // and play again (the other way round for even seeds), then home.
    const std::string levelPath = level()->levelClip().path();
    const char* const ways[] = {"/NextLevel", "/again_btn", "/HOME_BTN"};
    const int turn = (coverage_.finalPages - 1) % 3;
    const size_t way = static_cast<size_t>(turn < 2 && options_.seed % 2 == 0 ? 1 - turn : turn);
    if (auto line = tapOn(levelPath + ways[way])) {
      if (way == 2) planned_.push_back("tap " + levelPath + "/HomeMc/hmeYesBtn");
      return *line;
    }
  }
  if (canCheckFreshStart() && chance(0.012)) return "fresh start";
  if (canCheckFreshStart() && chance(0.01)) {
    // Home from a room, which saves the level for a continue.
    const std::string levelPath = level()->levelClip().path();
    if (auto line = tapOn(levelPath + "/HOME_BTN")) {
      planned_.push_back("tap " + levelPath + "/HomeMc/hmeYesBtn");
      return *line;
    }
  }
  static const std::vector<std::string> kAds = {
      "interstitial fill", "interstitial nofill", "interstitial fail", "video fill",   "video nofill",
      "banner fill",       "banner fail",         "closeafter never",  "closeafter 1500", "latency 0",
      "latency 300"};
  static const std::vector<int> kWaits = {50, 200, 700, 1500, 3000, 8000};
  const int roll = between(0, 99);
  if (roll < 50) return adShowing() ? "wait 500" : clipInput();
  if (roll < 58) return adShowing() ? "frames 3" : pointInput();
  if (roll < 66) {
    // Level 1's road half of the time, the others' the rest.
    road_ = chance(0.5) ? 0 : static_cast<size_t>(between(0, static_cast<int>(roads_.size()) - 1));
    roadLeft_ = between(200, 1200);
    roadMixed_ = chance(0.2);
    return chooseInput();
  }
  if (roll < 68) return std::string("key ") + (chance(0.5) ? "back" : chance(0.5) ? "menu" : "search");
  if (roll < 72) {
    return chance(deactivated_ ? 0.3 : 0.7) ? "app deactivate" : "app activate";
  }
  if (roll < 75) {
    return chance(networkOff_ ? 0.3 : 0.6) ? "network off" : "network on";
  }
  if (roll < 78) return "ads " + pick(kAds);
  if (roll < 88) return "wait " + std::to_string(pick(kWaits));
  if (roll < 99 || chance(0.85)) return "frames " + std::to_string(between(1, 12));
  return "restart";
}

std::string Monkey::clipInput() {
  const std::vector<rt::ClipRef> clips = interactiveClips(stage());
  for (int attempt = 0; attempt < 8 && !clips.empty(); ++attempt) {
    const rt::ClipRef& clip = pick(clips);
    auto at = reachablePoint(stage(), clip);
    if (!at) continue;
    // Panel items answer a press; everything else a tap, with now and then a press instead.
    const bool press = chance(clip.name().starts_with("md") ? 0.8 : 0.15);
    // `tap PATH` puts the pointer where `at` is; a clip that its path does not name (another
    // of the same name comes first) gets the point itself.
    if (stage().find(clip.path()) == clip) return (press ? "press " : "tap ") + clip.path();
    return (press ? "pressat " : "tapat ") + number(at->x) + " " + number(at->y);
  }
  return pointInput();
}

std::string Monkey::pointInput() {
  const std::string x = std::to_string(between(0, stage().width() - 1)), y = std::to_string(between(0, stage().height() - 1));
  return (chance(0.2) ? "pressat " : "tapat ") + x + " " + y;
}

// The next input of a level's road from where the game stands: the screens lead into it, the
// level's start page begins it anew or continues, and in the level's rooms it goes on from where
// it was. Steps whose clip is not there or hidden (the monkey went elsewhere) are passed over.
std::optional<std::string> Monkey::roadInput() {
  if (adShowing()) return "ads close";
  const Road& road = roads_[road_];
  size_t& roadAt = roadAt_[road_];
  const std::string at = screen();
  if (at == "a5" && (!level() || level()->number() != road.level())) {
    roadLeft_ = 0;
    return std::nullopt;
  }
  // The rooms are labelled like the screens; only the level's start page leads into the road.
  const std::string place = at == "a5" ? (levelLabel() == "StartPage" ? "StartPage" : "") : at;
  if (place.empty() && levelLabel() == "FinalPage") {
    // The road ends at the final page; where the player goes from there is chosen below.
    roadLeft_ = 0;
    roadAt = 0;
    return std::nullopt;
  }
  if (place == "StartPage" && roadAt > *road.entry(place)) {
    // Halfway along the road, the saved game goes on from where it was left.
    const std::string load = road.levelPath() + "/loadbtn";
    if (continueOffered(road.levelPath()) && reachable(load)) return "tap " + load;
  }
  if (auto entry = road.entry(place)) roadAt = *entry;
  // A step passed over takes the waits that follow it along.
  bool passing = false;
  for (int passed = 0; roadAt < road.size() && passed < 8;) {
    const rt::script::Command& c = road.step(roadAt++);
    if (const auto* pointer = std::get_if<rt::script::cmd::Pointer>(&c.action)) {
      const rt::ClipRef clip = stage().find(pointer->path);
      bool diverged = !shown(clip);
      if (!diverged && !reachable(pointer->path)) {
        // Something is in the way that the player can clear, or that goes by itself: the step
        // waits. A clip off the stage is not where the road expects it.
        std::optional<std::string> clear = clearWay(clip);
        if ((clear || onStage(stage(), centreOf(clip))) && ++roadBlocked_ < kMostBlocked) {
          --roadAt;
          return roadBlocked_ % 4 == 0 ? "wait 500" : clear;
        }
        diverged = true;
      }
      passing = diverged;
      passed += passing;
    }
    roadBlocked_ = 0;
    const auto* ads = std::get_if<rt::script::cmd::Ads>(&c.action);
    if (passing || (ads && ads->words.front() == "close" && !adShowing())) continue;
    ++coverage_.roadSteps;
    return c.text;
  }
  if (roadAt >= road.size()) roadAt = 0;
  roadLeft_ = 0;
  return std::nullopt;
}

// The start page's Continue, armed by the level once it has loaded a saved game.
bool Monkey::continueOffered(const std::string& levelPath) {
  const rt::ClipRef load = stage().find(levelPath + "/loadbtn");
  return load.frame() == 1 && load.handCursor();
}

bool Monkey::shown(const rt::ClipRef& clip) {
  bool visible = clip.alive();
  for (rt::ClipRef c = clip; c && visible; c = c.parent()) visible = c.visible();
  return visible;
}

// What a player does about what keeps him from a clip: waits while input is locked, pages the
// panel to a held item, closes the dialog or zoom view on top, brings the network back for its
// popup. Nothing when none of these is the matter.
std::optional<std::string> Monkey::clearWay(const rt::ClipRef& target) {
  if (!stage().root().mouseChildren()) return "frames 5";
  if (auto page = pageTo(target)) return page;
  const std::string hit = stage().hitTest(centreOf(target)).path();
  const std::string levelPath = level() ? level()->levelClip().path() : "(no level)";
  // The popup goes once the network's return has come through.
  if (hit.starts_with(levelPath + "/popUp")) return networkOff_ ? "network on" : "frames 5";
  const std::pair<std::string, std::string> closers[] = {
      {"ext_level", "ext_level/exNo"},
      {levelPath + "/HomeMc", levelPath + "/HomeMc/hmeNoBtn"},
      {levelPath + "/watch_vid", levelPath + "/watch_vid/vidNo_Btn"},
      {levelPath + "/MuteMc", levelPath + "/MuteMc/cls"},
  };
  for (const auto& [dialog, closer] : closers) {
    if (hit.starts_with(dialog)) return tapOn(closer);
  }
  if (level() && level()->GME_TOPCOUNT > 0) return tapOn(levelPath + "/DownBtn");
  return std::nullopt;
}

// For a held panel item on another page: the panel arrow that pages towards it.
std::optional<std::string> Monkey::pageTo(const rt::ClipRef& item) {
  LevelEngine* lv = level();
  const rt::ClipRef content = item.parent();
  if (!lv || !content || content.name() != "CONT_MC" || !lv->held(item.intValue("id"))) return std::nullopt;
  const double top = content.y() + item.y();
  if (top >= 0 && top < kPanelPage) return std::nullopt;
  return tapOn(content.parent().path() + (top < 0 ? "/Down_Arr" : "/Up_Arr"));
}

bool Monkey::reachable(const std::string& path) {
  rt::ClipRef clip = stage().find(path);
  return clip && reachablePoint(stage(), clip);
}

std::optional<std::string> Monkey::tapOn(const std::string& path) {
  if (!reachable(path)) return std::nullopt;
  return "tap " + path;
}

bool Monkey::canCheckFreshStart() {
  LevelEngine* lv = level();
  return screen() == "a5" && lv && main().GAME_STARTED && isRoomLabel(levelLabel());
}

}  // namespace escape::monkey
