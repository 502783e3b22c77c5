#pragma once
// The desktop front end: a window that shows the stage as a greybox drawing of the art, turns
// mouse, touch and keys into the game's input and lifecycle events, and runs the event loop in
// real time. The same drawing also writes screenshots without any display.
#include <filesystem>
#include <string>

namespace rt {

class Runtime;
class Lifecycle;
class StandInAds;
class StandInVideoAds;

namespace sdl {

struct WindowOptions {
  int width = 0, height = 0;  // 0: the art's stage size
  std::string fontPath;       // empty: the DejaVu Sans of Debian's fonts-dejavu-core
};

// The stand-in advertisements drawn above the stage; either may be null.
struct AdOverlays {
  rt::StandInAds* ads = nullptr;
  rt::StandInVideoAds* video = nullptr;
};

// Whether a window can be shown here; when not, `why` says so in one line.
bool displayAvailable(std::string& why);

// Opens a resizable window and runs the runtime in real time until the lifecycle finishes or
// the window is closed; returns the exit status.
int runWindow(rt::Runtime& runtime, rt::Lifecycle& lifecycle, AdOverlays overlays, const WindowOptions& options);

// Draws the stage as it stands now into a PNG with the same drawing as the window (a software
// renderer, no display needed).
bool writeScreenshot(const rt::Runtime& runtime, AdOverlays overlays, const std::filesystem::path& file,
                     std::string& error);

}  // namespace sdl
}  // namespace rt
