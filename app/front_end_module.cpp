#include "app/front_end_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "escape_build_id.h"
#include "runtime/core/printable.h"

namespace escape::app {
namespace {

constexpr const char* kModuleFile = "escape_desktop.so";

rt::sdl::FrontEnd* load(std::string& error) {
  // Beside the program itself, wherever it was started from.
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    error = "cannot find the program's own folder (" + ec.message() + ")";
    return nullptr;
  }
  const std::filesystem::path module = program.parent_path() / kModuleFile;
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    error = std::string("cannot load the desktop front end: ") + dlerror();
    return nullptr;
  }
  // A module of another build would run against a runtime whose code and layouts are not those
  // it was compiled for (a stale copy, or the module of another preset): it is let go unused.
  auto buildId = reinterpret_cast<rt::sdl::BuildIdEntry>(dlsym(handle, rt::sdl::kBuildIdEntry));
  const std::string theirs = buildId ? rt::printable(buildId()) : "";
  if (theirs != ESCAPE_BUILD_ID) {
    error = module.string() + " is the desktop front end of another build of the game (" +
            (theirs.empty() ? std::string("it names none") : "build " + theirs) + ", this program is build " +
            ESCAPE_BUILD_ID + "): build the two together";
    dlclose(handle);
    return nullptr;
  }
  auto entry = reinterpret_cast<rt::sdl::FrontEndEntry>(dlsym(handle, rt::sdl::kFrontEndEntry));
  if (entry == nullptr) {
    error = module.string() + " is no desktop front end of this game: it has no " + rt::sdl::kFrontEndEntry;
    return nullptr;
  }
  return entry();
}

}  // namespace

rt::sdl::FrontEnd* desktopFrontEnd(std::string& error) {
  static std::string failure;
  // A local static is initialised once, even with several threads, and `failure` comes first
  // because this load writes into it. A failed load is kept too: later calls get the same null and
  // text, with no second try.
  static rt::sdl::FrontEnd* const frontEnd = load(failure);
  error = failure;
  return frontEnd;
}

}  // namespace escape::app
