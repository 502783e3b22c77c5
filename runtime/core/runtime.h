#pragma once
// The display runtime in one piece: the art's stage, the event loop and the tweens, wired so
// that every frame pass first moves the tweens and then runs the stage's pass.
#include "runtime/core/art.h"
#include "runtime/core/event_loop.h"
#include "runtime/core/stage.h"
#include "runtime/core/tween.h"

namespace rt {

class Runtime {
 public:
  explicit Runtime(const ArtLibrary& art) : art_(art), loop(art.frameRate), stage(art_), tweens(loop) {
    loop.setFrameHandler([this] {
      tweens.update();
      stage.framePass();
      if (afterFrame) afterFrame();
    });
  }
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  const ArtLibrary& art() const { return art_; }

 private:
  const ArtLibrary& art_;

 public:
  EventLoop loop;
  Stage stage;
  Tweens tweens;
  std::function<void()> afterFrame;  // the front end draws here
};

}  // namespace rt
