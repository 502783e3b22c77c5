#pragma once
// What the program asks of the desktop front end. The front end and the libraries it needs (SDL
// with its font library, and the machine's video and audio stacks under it) are built as a
// module of their own, which the program loads only when it opens a window, writes a
// screenshot or needs the real sound and browser: a headless run loads none of them.
//
// The module takes the runtime from the program that loads it (the program exports its
// symbols), so that there is one runtime in the process. This header includes nothing of SDL.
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
class SoundService;
class BrowserService;
struct ArtLibrary;

namespace sdl {

// How the window is drawn: by SDL's software renderer into the window's own pixels (the
// default: the greybox needs no more, and on a machine whose accelerated renderer is a software
// rasteriser anyway it starts faster and holds far less memory), or by the accelerated renderer
// of the machine's graphics driver.
enum class Renderer { Software, Gpu };

struct WindowOptions {
  int width = 0, height = 0;  // 0: the art's stage size
  std::string fontPath;       // empty: the DejaVu Sans of Debian's fonts-dejavu-core
  bool captions = false;      // the clips' developer captions from the start (F2 toggles them)
  Renderer renderer = Renderer::Software;
  // A measuring aid: the window closes right after its first frame is presented.
  bool exitAfterFirstFrame = false;
};

// The stand-in advertisements drawn above the stage; either may be null.
struct AdOverlays {
  rt::StandInAds* ads = nullptr;
  rt::StandInVideoAds* video = nullptr;
};

// A window that shows the stage whenever it is asked to, for a run driven by something else
// than the window's own loop (a script played in the window).
class StageWindow {
 public:
  virtual ~StageWindow() = default;
  // Draws the stage as it stands and presents it; the window's own events are taken and left.
  virtual void present() = 0;
};

// SDL's video, started once for a run of the desktop game.
class Video {
 public:
  virtual ~Video() = default;
  // Why no window a person can see opens here; empty when one can.
  virtual const std::string& unavailable() const = 0;
  // The size of the desktop the window opens on, when the video started and knows it.
  virtual std::optional<std::pair<int, int>> desktopSize() const = 0;
  // Opens a resizable window and runs the runtime in real time until the lifecycle finishes or
  // the window is closed; returns the exit status.
  virtual int runWindow(Runtime& runtime, Lifecycle& lifecycle, AdOverlays overlays, const WindowOptions& options) = 0;
  // Opens a window that shows the stage each time it is asked to; null, with the reason, when
  // it cannot be opened.
  virtual std::unique_ptr<StageWindow> showStage(const Runtime& runtime, AdOverlays overlays,
                                                 const WindowOptions& options, std::string& error) = 0;
};

// What Ctrl-C, a kill or the terminal closing does to a run with a window: the system closing
// the app (the game saves and ends, as a person's desktop game should), or the signal's own
// action, left to the program (a run driven by a script ends by it, as a headless run does).
enum class Signals { CloseTheApp, EndTheRun };

class FrontEnd {
 public:
  // Starts SDL's video; what it returns tells whether a window can open.
  virtual std::unique_ptr<Video> startVideo(Signals signals) = 0;
  // The real sound and browser of the desktop game.
  virtual std::unique_ptr<SoundService> sound(const ArtLibrary& art) = 0;
  virtual std::unique_ptr<BrowserService> browser() = 0;
  // Draws the stage as it stands now into a PNG (no display needed), with the clips' developer
  // captions when asked.
  virtual bool writeScreenshot(const Runtime& runtime, AdOverlays overlays, const std::filesystem::path& file,
                               std::string& error, bool captions) = 0;

 protected:
  ~FrontEnd() = default;
};

// The module's one entry: a function of this name, taking nothing and returning the front end
// (which lives as long as the module is loaded).
inline constexpr const char* kFrontEndEntry = "escape_desktop_front_end";
using FrontEndEntry = FrontEnd* (*)();
// And the id of the build of the runtime it was made with (runtime/sdl/front_end_build_id.cpp):
// the program calls nothing else of a module whose id is not its own.
inline constexpr const char* kBuildIdEntry = "escape_desktop_build_id";
using BuildIdEntry = const char* (*)();

}  // namespace sdl
}  // namespace rt
