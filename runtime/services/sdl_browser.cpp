#include "runtime/services/sdl_browser.h"

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "runtime/core/debug.h"
#include "runtime/core/printable.h"
#include "runtime/services/url_check.h"

namespace rt {
namespace {

#ifdef __linux__
// On Linux SDL hands the address to this program, found on the PATH, and reports success
// whether or not the program exists.
constexpr std::string_view kOpener = "xdg-open";

// Whether an executable file of that name is in one of the PATH's directories (an empty entry is
// the current directory; without a PATH, the system's usual one).
bool onPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path != nullptr ? path : "/usr/bin:/bin";
  while (true) {
    const size_t colon = dirs.find(':');
    const std::string_view dir = dirs.substr(0, colon);
    const std::string file = (dir.empty() ? std::string(".") : std::string(dir)) + "/" + std::string(program);
    struct stat st{};
    if (stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(file.c_str(), X_OK) == 0) return true;
    if (colon == std::string_view::npos) return false;
    dirs.remove_prefix(colon + 1);
  }
}
#endif

}  // namespace

bool SdlBrowser::open(const std::string& url) {
  if (!admitUrl(url)) return false;
#ifdef __linux__
  if (!onPath(kOpener)) {
    reportNoOpener(url);
    return false;
  }
#endif
  if (SDL_OpenURL(url.c_str()) != 0) {
    Debug::log("browser: opening \"" + printable(url) + "\" failed: " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace rt
