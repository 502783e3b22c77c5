/*
 * Paints the stage into a surface in memory with the software renderer and saves it as a PNG file,
 * with no window involved. A failed step puts its reason into error and returns false.
 */
#include "runtime/core/runtime.h"
#include "runtime/sdl/desktop.h"
#include "runtime/sdl/image_library.h"
#include "runtime/sdl/painter.h"
#include "runtime/sdl/sdl_handles.h"

namespace rt::sdl {

bool writeScreenshot(const Runtime& runtime, AdOverlays overlays, const std::filesystem::path& file,
                     std::string& error, bool captions) {
  SdlSession session(0);
  if (!session.error().empty()) {
    error = "screenshot " + file.string() + ": " + session.error();
    return false;
  }
  const Size stage{runtime.stage.width(), runtime.stage.height()};
  // Declared before the renderer so that it is freed after it, as the renderer draws into its
  // pixels. If it is null, the renderer is null too, and one test covers both.
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, stage.w, stage.h, 32, SDL_PIXELFORMAT_RGBA32));
  RendererHandle renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
  if (!renderer) {
    error = "screenshot " + file.string() + ": cannot make a picture of " + std::to_string(stage.w) + "x" +
            std::to_string(stage.h) + " pixels (" + SDL_GetError() + ")";
    return false;
  }
  {
    // The inner block ends the painter, and with it the cached textures, while their renderer
    // still exists.
    Painter painter(renderer.get(), runtime.art(), {});
    painter.setCaptions(captions);
    if (!painter.fontError().empty()) {
      error = "screenshot " + file.string() + ": " + painter.fontError();
      return false;
    }
    // The stage at its own size, whatever the window does.
    painter.paint(runtime.stage, AdLayer(overlays).picture(), Viewport{stage, stage, false});
    // Carries out drawing commands SDL may still hold queued, so that the surface is complete
    // before it is saved.
    SDL_RenderPresent(renderer.get());
  }
  std::string why;
  const ImageLibrary* images = ImageLibrary::get(why);
  if (images && images->savePng(surface.get(), file.string().c_str()) != 0) why = SDL_GetError();
  if (!why.empty()) {
    error = "screenshot " + file.string() + ": cannot write the PNG file (" + why + ")";
    return false;
  }
  return true;
}

}  // namespace rt::sdl
