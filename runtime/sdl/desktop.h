#pragma once
// The desktop front end: a window that shows the stage as a greybox drawing of the art, turns
// mouse, touch and keys into the game's input and lifecycle events, and runs the event loop in
// real time. The same drawing also writes screenshots without any display.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "runtime/sdl/front_end.h"

namespace rt::sdl {

class SdlSession;

// SDL's video, started once for a run of the desktop game. That start is also what tells whether
// a window can be shown here: nothing starts and stops the video only to find out (which costs
// a start, and makes the next one slower).
class Display : public Video {
 public:
  Display();
  ~Display() override;
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Why no window a person can see opens here (no display is named, the video cannot start, or
  // its driver shows no window, as the offscreen one); empty when one can.
  const std::string& unavailable() const override { return unavailable_; }
  std::optional<std::pair<int, int>> desktopSize() const override;

  // Both run on any video driver that started, the offscreen one too.
  int runWindow(Runtime& runtime, Lifecycle& lifecycle, AdOverlays overlays, const WindowOptions& options) override;
  std::unique_ptr<StageWindow> showStage(const Runtime& runtime, AdOverlays overlays, const WindowOptions& options,
                                         std::string& error) override;

 private:
  std::unique_ptr<SdlSession> video_;
  std::string unavailable_;
};

// Draws the stage as it stands now into a PNG with the same drawing as the window (a software
// renderer, no display needed), with the clips' developer captions when asked.
bool writeScreenshot(const Runtime& runtime, AdOverlays overlays, const std::filesystem::path& file,
                     std::string& error, bool captions = false);

}  // namespace rt::sdl
