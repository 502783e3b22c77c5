/*
 * Filters window events through three flags before they reach the lifecycle, so repeated or late
 * events deliver nothing.
 */
#include "runtime/sdl/app_events.h"

#include "runtime/sdl/device_keys.h"

namespace rt::sdl {

void AppEvents::invoked() {
  if (invoked_) return;
  invoked_ = true;
  lifecycle_.deliverInvoke();
}

void AppEvents::focusLost() {
  // A loss before the first gain also stops here, since active_ starts false.
  if (!active_ || quitting_) return;
  active_ = false;
  lifecycle_.deliverDeactivate();
}

void AppEvents::focusGained() {
  if (active_ || quitting_) return;
  active_ = true;
  lifecycle_.deliverStageActivate();
  lifecycle_.deliverActivate();
}

void AppEvents::keyDown(SDL_Keycode key, bool repeat) {
  if (repeat || quitting_) return;
  // The key goes to the game only; nothing else acts on it.
  if (auto device = deviceKeyFor(key)) lifecycle_.deliverKey(*device);
}

void AppEvents::quit() {
  if (quitting_) return;
  // Set before the call, so events arriving during the quit are ignored.
  quitting_ = true;
  lifecycle_.quit();
}

}  // namespace rt::sdl
