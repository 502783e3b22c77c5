#pragma once
// Owning handles for SDL's objects, and SDL with its font library started for a scope.
#include <SDL.h>

#include <memory>
#include <string>

namespace rt::sdl {

struct SdlDeleter {
  void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
  void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
  void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
  void operator()(SDL_Cursor* p) const { SDL_FreeCursor(p); }
};
using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;
using CursorHandle = std::unique_ptr<SDL_Cursor, SdlDeleter>;

// Starts the given SDL subsystems (0: none beyond SDL's core) and the font library, and stops
// them again at the end of its life. Others that started them too keep them running.
class SdlSession {
 public:
  explicit SdlSession(Uint32 subsystems);
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  // What failed to start; empty when all started.
  const std::string& error() const { return error_; }

 private:
  Uint32 subsystems_ = 0;
  bool sdl_ = false, fonts_ = false;
  std::string error_;
};

}  // namespace rt::sdl
