#pragma once
// Where the stage sits in the window: stretched to fill it in both directions from the top left
// (the game asks for that at start-up), or at its own size in the top left corner.
#include "runtime/core/clip.h"

namespace rt::sdl {

struct Size {
  int w = 0, h = 0;
};

struct Viewport {
  Size window;  // in the units of the coordinates to map (window points or output pixels)
  Size stage;
  bool stretch = true;

  double scaleX() const { return scale(window.w, stage.w); }
  double scaleY() const { return scale(window.h, stage.h); }
  // A window point in stage coordinates.
  Point toStage(double windowX, double windowY) const { return {windowX / scaleX(), windowY / scaleY()}; }

 private:
  // A window or stage without area (a minimised window) keeps the scale at 1 rather than
  // dividing by zero.
  double scale(int window, int stage) const {
    return stretch && window > 0 && stage > 0 ? static_cast<double>(window) / stage : 1.0;
  }
};

}  // namespace rt::sdl
