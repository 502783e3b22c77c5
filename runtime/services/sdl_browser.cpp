#include "runtime/services/sdl_browser.h"

#include <SDL.h>

#include "runtime/core/debug.h"
#include "runtime/core/printable.h"
#include "runtime/services/url_check.h"

namespace rt {

void SdlBrowser::open(const std::string& url) {
  if (!admitUrl(url)) return;
  if (SDL_OpenURL(url.c_str()) != 0) {
    Debug::log("browser: opening \"" + printable(url) + "\" failed: " + SDL_GetError());
  }
}

}  // namespace rt
