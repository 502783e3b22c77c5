#pragma once
// The application's lifecycle as the game sees it: activation of the stage and of the
// application, deactivation, invocation, device keys and quitting.
//
// Front ends (the desktop window, the headless player) deliver the events; the game listens.
#include <functional>

namespace rt {

class EventLoop;

enum class DeviceKey { Back, Menu, Search, Other };

struct KeyPress {
  DeviceKey key = DeviceKey::Other;
  bool defaultPrevented = false;
  void preventDefault() { defaultPrevented = true; }
};

class Lifecycle {
 public:
  explicit Lifecycle(EventLoop& loop) : loop_(loop) {}

  // Listeners of the game.
  std::function<void()> onStageActivate, onActivate, onDeactivate, onInvoke;
  std::function<void(KeyPress&)> onKey;

  // Delivery by the front end.
  void deliverStageActivate() { call(onStageActivate); }
  void deliverActivate() { call(onActivate); }
  void deliverDeactivate() { call(onDeactivate); }
  void deliverInvoke() { call(onInvoke); }
  // Returns whether the game suppressed the key's default action.
  bool deliverKey(DeviceKey key);

  // Quitting, by the game or by the front end: like a mobile system closing an app, it first
  // delivers the application's deactivation (so the game saves), then the app ends. It runs on
  // a later turn of the event loop.
  void quit();
  bool finished() const { return finished_; }

  // Whether the game asked to keep the screen awake.
  void keepAwake(bool on) { awake_ = on; }
  bool keepingAwake() const { return awake_; }

 private:
  // Listeners are called through a copy: a listener may replace or clear itself while it runs.
  static void call(std::function<void()> fn) {
    if (fn) fn();
  }
  EventLoop& loop_;
  bool quitting_ = false, finished_ = false, awake_ = false;
};

}  // namespace rt
