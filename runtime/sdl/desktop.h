#pragma once
// The desktop front end: a window that shows the stage as a greybox drawing of the art, turns
// mouse, touch and keys into the game's input and lifecycle events, and runs the event loop in
// real time. The same drawing also writes screenshots without any display.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace rt {

class Runtime;
class Lifecycle;
class StandInAds;
class StandInVideoAds;

namespace sdl {

struct WindowOptions {
  int width = 0, height = 0;  // 0: the art's stage size
  std::string fontPath;       // empty: the DejaVu Sans of Debian's fonts-dejavu-core
  bool captions = false;      // the clips' developer captions from the start (F2 toggles them)
};

// The stand-in advertisements drawn above the stage; either may be null.
struct AdOverlays {
  rt::StandInAds* ads = nullptr;
  rt::StandInVideoAds* video = nullptr;
};

class SdlSession;

// SDL's video, started once for a run of the desktop game. That start is also what tells whether
// a window can be shown here: nothing starts and stops the video only to find out (which costs
// a start, and makes the next one slower).
class Display {
 public:
  Display();
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Why no window a person can see opens here (no display is named, the video cannot start, or
  // its driver shows no window, as the offscreen one); empty when one can.
  const std::string& unavailable() const { return unavailable_; }
  // The size of the desktop the window opens on, when the video started and knows it.
  std::optional<std::pair<int, int>> desktopSize() const;

  // Opens a resizable window and runs the runtime in real time until the lifecycle finishes or
  // the window is closed; returns the exit status. It runs on any video driver that started,
  // the offscreen one too.
  int runWindow(rt::Runtime& runtime, rt::Lifecycle& lifecycle, AdOverlays overlays, const WindowOptions& options);

 private:
  std::unique_ptr<SdlSession> video_;
  std::string unavailable_;
};

// Draws the stage as it stands now into a PNG with the same drawing as the window (a software
// renderer, no display needed), with the clips' developer captions when asked.
bool writeScreenshot(const rt::Runtime& runtime, AdOverlays overlays, const std::filesystem::path& file,
                     std::string& error, bool captions = false);

}  // namespace sdl
}  // namespace rt
