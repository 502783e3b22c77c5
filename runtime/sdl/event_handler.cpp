/*
 * Routes SDL events two ways: quit, focus and key events go to app_, mouse and finger events to
 * pointer_. Positions first become stage coordinates through a viewport built from the current
 * window_, so a size change must be handled before the pointer events that follow it.
 */
#include "runtime/sdl/event_handler.h"

namespace rt::sdl {

namespace {
// The mouse is one fixed source, while a finger carries its SDL id, which keeps simultaneous
// touches apart.
const PointerSource kMouse{};
PointerSource finger(const SDL_TouchFingerEvent& e) { return {true, e.fingerId}; }
// SDL also reports touches as mouse events; those are taken from the finger events instead.
bool realMouse(Uint32 which) { return which != SDL_TOUCH_MOUSEID; }
}  // namespace

EventHandler::EventHandler(Runtime& runtime, Lifecycle& lifecycle, AdLayer ads, Size window)
    : stage_(runtime.stage), window_(window), app_(lifecycle), pointer_(runtime.stage, ads) {}

void EventHandler::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: app_.quit(); break;
    case SDL_APP_WILLENTERBACKGROUND: app_.focusLost(); break;
    case SDL_APP_DIDENTERFOREGROUND: app_.focusGained(); break;
    case SDL_WINDOWEVENT: windowEvent(e.window); break;
    case SDL_KEYDOWN:
      // Repeats are skipped, or holding F2 would flip the captions continually. The key still goes
      // on to app_, where it maps to no device key.
      if (e.key.keysym.sym == SDLK_F2 && !e.key.repeat) captions_ = !captions_;
      app_.keyDown(e.key.keysym.sym, e.key.repeat != 0);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && realMouse(e.button.which)) pointer_.down(kMouse, fromWindow(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && realMouse(e.button.which)) pointer_.up(kMouse, fromWindow(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (realMouse(e.motion.which)) pointer_.moved(kMouse, fromWindow(e.motion.x, e.motion.y));
      break;
    // SDL gives finger positions as fractions of the window: 0.5 across a window 800 wide becomes
    // 400 before the stage mapping.
    case SDL_FINGERDOWN: pointer_.down(finger(e.tfinger), fromFinger(e.tfinger)); break;
    case SDL_FINGERUP: pointer_.up(finger(e.tfinger), fromFinger(e.tfinger)); break;
    case SDL_FINGERMOTION: pointer_.moved(finger(e.tfinger), fromFinger(e.tfinger)); break;
    default: break;
  }
}

void EventHandler::windowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: app_.focusLost(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: app_.focusGained(); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: window_ = {e.data1, e.data2}; break;
    default: break;
  }
}

}  // namespace rt::sdl
