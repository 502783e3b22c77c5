#pragma once
// Pointer input on the stage, from the mouse or a finger: going down is a press on what lies
// under the pointer, coming up over the same clip is a tap on it. Advertisements above the
// stage take the pointers on them; only a full-screen advertisement's close button reacts.
#include <SDL.h>

#include <optional>

#include "runtime/core/stage.h"
#include "runtime/sdl/ad_layer.h"

namespace rt::sdl {

// Which pointer: the mouse, or one finger of a touch screen.
struct PointerSource {
  bool finger = false;
  SDL_FingerID id = 0;
  bool operator==(const PointerSource&) const = default;
};

class PointerInput {
 public:
  PointerInput(Stage& stage, AdLayer ads) : stage_(stage), ads_(ads) {}

  // Points are in stage coordinates. One pointer at a time: another one going down while the
  // first is down is not seen.
  void down(PointerSource source, Point p);
  void up(PointerSource source, Point p);
  void moved(PointerSource source, Point p);

  // Whether the pointer stands over a clip (or a clip inside one) that shows the hand cursor,
  // or over an advertisement's close button.
  bool wantsHandCursor() const;

 private:
  struct Down {
    PointerSource source;
    ClipRef target;        // what the hit test found at the press
    bool onAd = false;     // went down on an advertisement
    bool onClose = false;  // ... on its close button
  };
  bool onCloseButton(Point p) const;

  Stage& stage_;
  AdLayer ads_;
  std::optional<Down> down_;
};

}  // namespace rt::sdl
