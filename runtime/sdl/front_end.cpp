// The desktop front end as the program sees it once it has loaded the module.
#include "runtime/sdl/front_end.h"

#include <SDL_hints.h>

#include "runtime/sdl/desktop.h"
#include "runtime/services/sdl_browser.h"
#include "runtime/services/sdl_sound.h"

namespace rt::sdl {
namespace {

class SdlFrontEnd final : public FrontEnd {
 public:
  std::unique_ptr<Video> startVideo(Signals signals) override {
    // SDL would otherwise turn the signals into its quit event, before the program's own
    // handlers (and for every part of SDL started later, such as the audio).
    if (signals == Signals::EndTheRun) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return std::make_unique<Display>();
  }
  std::unique_ptr<SoundService> sound(const ArtLibrary& art) override { return std::make_unique<SdlSound>(art); }
  std::unique_ptr<BrowserService> browser() override { return std::make_unique<SdlBrowser>(); }
  bool writeScreenshot(const Runtime& runtime, AdOverlays overlays, const std::filesystem::path& file,
                       std::string& error, bool captions) override {
    return sdl::writeScreenshot(runtime, overlays, file, error, captions);
  }
};

}  // namespace
}  // namespace rt::sdl

// C linkage keeps the name unmangled, so it must stay equal to kFrontEndEntry for a lookup by name
// to succeed.
extern "C" __attribute__((visibility("default"))) rt::sdl::FrontEnd* escape_desktop_front_end() {
  // Static storage keeps the returned pointer valid; callers must not delete it.
  static rt::sdl::SdlFrontEnd frontEnd;
  return &frontEnd;
}
