// Where the game keeps its stores when it is not told otherwise.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "runtime/store/local_store.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return fs::path(value);
}

fs::path homeDirectory() {
  if (auto home = fromEnvironment("HOME")) return *home;
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && *user->pw_dir) return user->pw_dir;
  return ".";
}

}  // namespace

fs::path StoreDatabase::defaultDirectory() {
  if (auto dir = fromEnvironment("ESCAPE_DATA_DIR")) return *dir;
  // A relative data home is not valid by the base-directory convention and is ignored.
  if (auto dataHome = fromEnvironment("XDG_DATA_HOME"); dataHome && dataHome->is_absolute()) return *dataHome / "escape";
  return homeDirectory() / ".local" / "share" / "escape";
}

}  // namespace rt
