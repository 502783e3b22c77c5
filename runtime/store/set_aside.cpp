#include "runtime/store/set_aside.h"

#include <array>
#include <ctime>
#include <system_error>

namespace rt::store {
namespace {

namespace fs = std::filesystem;

// The journal files that belong to a database: they must travel with it, or a fresh database
// under the old name would pick up the old one's journal.
constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-journal", "-shm"};
constexpr int kMaxNameTries = 1000;

fs::path withSuffix(const fs::path& file, const std::string& suffix) {
  return fs::path(file.string() + suffix);
}

bool taken(const fs::path& candidate) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(candidate, ec);
  // A name whose state cannot be read counts as taken: nothing may be overwritten.
  return fs::exists(status) || (ec && ec != std::errc::no_such_file_or_directory);
}

std::string utcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

fs::path freeName(const fs::path& file) {
  const std::string base = file.string() + ".unreadable-" + utcStamp();
  for (int n = 1; n <= kMaxNameTries; ++n) {
    const fs::path candidate = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
    bool free = !taken(candidate);
    for (const char* suffix : kCompanionSuffixes) free = free && !taken(withSuffix(candidate, suffix));
    if (free) return candidate;
  }
  return {};
}

}  // namespace

SetAside setAside(const fs::path& file) {
  const fs::path target = freeName(file);
  if (target.empty()) return {{}, "no free name next to it"};
  std::error_code ec;
  for (const char* suffix : kCompanionSuffixes) {
    const fs::path companion = withSuffix(file, suffix);
    if (!taken(companion)) continue;
    fs::rename(companion, withSuffix(target, suffix), ec);
    if (ec) return {{}, "renaming " + companion.string() + ": " + ec.message()};
  }
  fs::rename(file, target, ec);
  if (ec) return {{}, "renaming it: " + ec.message()};
  return {target, {}};
}

}  // namespace rt::store
