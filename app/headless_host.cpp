/*
 * Carries a script's commands and questions to the current Session, which the methods reach
 * through session_ on each call because restart puts a new one there. Commands give back an empty
 * text when done and otherwise the reason for a refusal. The sound, network and browser doubles
 * are looked for before use, since a script can also be played on a session in a window, which has
 * none. No method here may be called once a restart has failed, as there is then no session to
 * ask.
 */
#include "app/headless_host.h"

#include "engine/level_engine.h"
#include "shell/main_class.h"

namespace escape::app {

std::string HeadlessHost::network(bool on) {
  if (!session_->fakeNetwork()) return "the network is not simulated in this session (it was forced on or off)";
  session_->fakeNetwork()->setOnline(on);
  return {};
}

std::string HeadlessHost::restart() {
  session_->lifecycle().deliverDeactivate();
  // The old session goes before the new one is made, so the two never have the stores of the same
  // data directory open together. References got earlier from session() or runtime() end here.
  session_.reset();
  std::string error;
  session_ = Session::create(options_, error);
  return session_ ? std::string() : "the app did not start again: " + error;
}

std::string HeadlessHost::browserOpener(bool present) {
  if (!session_->recordingBrowser()) return "the browser is not simulated in this session";
  session_->recordingBrowser()->setOpener(present);
  return {};
}

std::string HeadlessHost::ads(const std::vector<std::string>& words) { return applyAdCommand(session_->ads(), session_->video(), words); }

std::optional<rt::Value> HeadlessHost::rootField(const std::string& name) {
  return session_->game() ? session_->game()->field(name) : std::nullopt;
}

std::optional<rt::Value> HeadlessHost::levelField(const std::string& name) {
  // A session without the game's code and a game with no live level both give no value.
  LevelEngine* level = session_->game() ? session_->game()->liveLevel() : nullptr;
  return level ? level->field(name) : std::nullopt;
}

std::optional<rt::Value> HeadlessHost::storeValue(const std::string& store, const std::string& key) {
  rt::LocalStore& st = session_->stores().store(store);
  if (!st.has(key)) return std::nullopt;
  return st.get(key);
}

bool HeadlessHost::storeEmpty(const std::string& store) { return session_->stores().store(store).size() == 0; }

std::optional<bool> HeadlessHost::soundPlaying(const std::string& name) {
  if (!session_->fakeSound()) return std::nullopt;
  return session_->fakeSound()->playing(name);
}

std::vector<std::string> HeadlessHost::browserOpened() {
  return session_->recordingBrowser() ? session_->recordingBrowser()->opened() : std::vector<std::string>{};
}

bool HeadlessHost::adState(rt::script::AdUnit unit, rt::script::AdState state) {
  bool shown = false, loaded = false;
  switch (unit) {
    case rt::script::AdUnit::Interstitial:
      shown = session_->ads().interstitialShowing();
      loaded = session_->ads().interstitialLoaded();
      break;
    case rt::script::AdUnit::Video:
      shown = session_->video().showing();
      loaded = session_->video().ready().has_value();
      break;
    case rt::script::AdUnit::Banner:
      shown = session_->ads().bannerShown();
      loaded = session_->ads().bannerLoaded();
      break;
  }
  // Loaded is judged apart from the other two: a banner that is loaded but not shown answers true
  // to Loaded and Hidden and false to Shown.
  switch (state) {
    case rt::script::AdState::Shown: return shown;
    case rt::script::AdState::Hidden: return !shown;
    case rt::script::AdState::Loaded: return loaded;
  }
  return false;
}

}  // namespace escape::app
