#include <chrono>
#include <cstdlib>
#include <iostream>

#include "runtime/core/runtime.h"
#include "runtime/sdl/desktop.h"
#include "runtime/sdl/event_handler.h"
#include "runtime/sdl/painter.h"
#include "runtime/sdl/sdl_handles.h"

namespace rt::sdl {

namespace {

// When the loop is this far behind the real time (a slow machine, a suspended process), the
// missed frame passes are dropped instead of run in a burst.
constexpr Micros kFarBehind = 250'000;

Size windowSize(SDL_Window* window) {
  Size s;
  SDL_GetWindowSize(window, &s.w, &s.h);
  return s;
}

Size outputSize(SDL_Renderer* renderer) {
  Size s;
  SDL_GetRendererOutputSize(renderer, &s.w, &s.h);
  return s;
}

// A window with its renderer and the painter that draws the stage into it.
class StageView {
 public:
  StageView(const Runtime& runtime, AdOverlays overlays) : runtime_(runtime), ads_(overlays) {}

  bool open(const WindowOptions& options, std::string& error);
  // Paints the stage as it stands and presents it.
  void draw();

  SDL_Window* window() const { return window_.get(); }
  Painter& painter() { return *painter_; }
  const AdLayer& ads() const { return ads_; }

 private:
  const Runtime& runtime_;
  AdLayer ads_;
  WindowHandle window_;
  RendererHandle renderer_;
  std::unique_ptr<Painter> painter_;
};

// SDL's software renderer, drawing into the window's own pixels: without the hint SDL would
// make an accelerated renderer behind the window only to copy those pixels to the screen.
SDL_Renderer* softwareRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

bool StageView::open(const WindowOptions& options, std::string& error) {
  const ArtLibrary& art = runtime_.art();
  const int w = options.width > 0 ? options.width : art.stageWidth;
  const int h = options.height > 0 ? options.height : art.stageHeight;
  window_.reset(SDL_CreateWindow("Escape the Rooms", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) {
    error = "cannot open a window of " + std::to_string(w) + "x" + std::to_string(h) + ": " + SDL_GetError();
    return false;
  }
  if (options.renderer == Renderer::Gpu) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
  if (!renderer_) renderer_.reset(softwareRenderer(window_.get()));
  if (!renderer_) {
    error = std::string("cannot draw into the window: ") + SDL_GetError();
    return false;
  }
  painter_ = std::make_unique<Painter>(renderer_.get(), art, options.fontPath);
  painter_->setCaptions(options.captions);
  if (!painter_->fontError().empty()) std::cerr << painter_->fontError() << "\n";
  return true;
}

void StageView::draw() {
  const Stage& stage = runtime_.stage;
  painter_->paint(stage, ads_.picture(),
                  Viewport{outputSize(renderer_.get()), {stage.width(), stage.height()}, stage.stretchToScreen()});
  SDL_RenderPresent(renderer_.get());
}

// The window of the desktop game: its view, its input and cursors, and the loop that drives them.
class DesktopWindow {
 public:
  DesktopWindow(Runtime& runtime, Lifecycle& lifecycle, AdOverlays overlays)
      : runtime_(runtime), lifecycle_(lifecycle), view_(runtime, overlays) {}

  bool open(const WindowOptions& options, std::string& error);
  // Runs until the lifecycle finishes, or until the first frame is presented when asked.
  void run(bool exitAfterFirstFrame);

 private:
  void updateCursor();
  void updateScreenSaver();
  Micros realNow() const {
    return base_ + std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_).count();
  }

  Runtime& runtime_;
  Lifecycle& lifecycle_;
  StageView view_;
  std::unique_ptr<EventHandler> events_;
  CursorHandle arrow_, hand_;
  bool handShown_ = false, keptAwake_ = false;
  std::chrono::steady_clock::time_point start_;
  Micros base_ = 0;
};

bool DesktopWindow::open(const WindowOptions& options, std::string& error) {
  if (!view_.open(options, error)) return false;
  events_ = std::make_unique<EventHandler>(runtime_, lifecycle_, view_.ads(), windowSize(view_.window()));
  events_->showCaptions(options.captions);
  arrow_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
  hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
  SDL_EnableScreenSaver();
  return true;
}

void DesktopWindow::run(bool exitAfterFirstFrame) {
  EventLoop& loop = runtime_.loop;
  start_ = std::chrono::steady_clock::now();
  base_ = loop.now();
  events_->app().invoked();
  uint64_t drawnFrames = 0;
  bool redraw = true;
  while (!lifecycle_.finished()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      events_->handle(e);
      if (e.type == SDL_WINDOWEVENT) redraw = true;
      if (events_->captionsShown() != view_.painter().captions()) {
        view_.painter().setCaptions(events_->captionsShown());
        redraw = true;
      }
    }
    const Micros now = realNow();
    if (now - loop.nextFrameTime() > kFarBehind) loop.dropFramesBefore(now);
    loop.runUntil(now);
    if (lifecycle_.finished()) break;
    if (redraw || loop.framesRun() != drawnFrames) {
      view_.draw();
      if (exitAfterFirstFrame) return;
      drawnFrames = loop.framesRun();
      redraw = false;
    }
    updateCursor();
    updateScreenSaver();
    // Sleep until the next work falls due, waking early for an event.
    const Micros wait = loop.nextDue() - realNow();
    if (wait > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>((wait + 999) / 1000));
  }
}

void DesktopWindow::updateCursor() {
  const bool hand = events_->pointer().wantsHandCursor();
  if (hand == handShown_) return;
  handShown_ = hand;
  if (SDL_Cursor* c = hand ? hand_.get() : arrow_.get()) SDL_SetCursor(c);
}

void DesktopWindow::updateScreenSaver() {
  const bool awake = lifecycle_.keepingAwake();
  if (awake == keptAwake_) return;
  keptAwake_ = awake;
  awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace

Display::Display() {
#ifdef __linux__
  const auto named = [](const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
  };
  if (!named("SDL_VIDEODRIVER") && !named("DISPLAY") && !named("WAYLAND_DISPLAY")) {
    unavailable_ = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return;
  }
#endif
  // The back key is the game's, not the system's; touches are not also reported as mouse clicks.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  video_ = std::make_unique<SdlSession>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (!video_->error().empty()) {
    unavailable_ = "no display: " + video_->error();
    video_.reset();
    return;
  }
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "dummy" || driver == "offscreen") {
    unavailable_ = "no display: the video driver '" + driver + "' shows no window";
  }
}

Display::~Display() = default;

std::optional<std::pair<int, int>> Display::desktopSize() const {
  SDL_DisplayMode mode{};
  if (!video_ || SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0) return std::nullopt;
  return std::pair{mode.w, mode.h};
}

int Display::runWindow(Runtime& runtime, Lifecycle& lifecycle, AdOverlays overlays, const WindowOptions& options) {
  if (!video_) {
    std::cerr << "escape: " << unavailable_ << "\n";
    return 1;
  }
  std::string error;
  DesktopWindow window(runtime, lifecycle, overlays);
  if (!window.open(options, error)) {
    std::cerr << "escape: " << error << "\n";
    return 1;
  }
  window.run(options.exitAfterFirstFrame);
  return 0;
}

namespace {
// A window shown for a run that something else drives: each present draws the stage, and the
// window's own events (a person's clicks among them) are dropped.
class DrivenWindow : public StageWindow {
 public:
  DrivenWindow(const Runtime& runtime, AdOverlays overlays) : view_(runtime, overlays) {}
  bool open(const WindowOptions& options, std::string& error) { return view_.open(options, error); }
  void present() override {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    view_.draw();
  }

 private:
  StageView view_;
};
}  // namespace

std::unique_ptr<StageWindow> Display::showStage(const Runtime& runtime, AdOverlays overlays,
                                                const WindowOptions& options, std::string& error) {
  if (!video_) {
    error = unavailable_;
    return nullptr;
  }
  auto window = std::make_unique<DrivenWindow>(runtime, overlays);
  if (!window->open(options, error)) return nullptr;
  return window;
}

}  // namespace rt::sdl
