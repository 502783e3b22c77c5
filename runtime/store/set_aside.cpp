#include "runtime/store/set_aside.h"

#include <ctime>
#include <system_error>

#include "runtime/store/store_files.h"

namespace rt::store {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxNameTries = 1000;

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
    for (std::string_view suffix : kSideFileSuffixes) free = free && !taken(sideFile(candidate, suffix));
    if (free) return candidate;
  }
  return {};
}

}  // namespace

SetAside setAside(const fs::path& file, Moving moving) {
  SetAside aside;
  const fs::path target = freeName(file);
  if (target.empty()) {
    aside.error = "no free name next to it";
    return aside;
  }
  std::error_code ec;
  // The side files go with the database, or a fresh database under the old name would pick up
  // the old one's journal.
  for (std::string_view suffix : kSideFileSuffixes) {
    const fs::path side = sideFile(file, suffix);
    if (!taken(side)) continue;
    fs::rename(side, sideFile(target, suffix), ec);
    if (ec) {
      aside.error = "renaming " + side.string() + ": " + ec.message();
      return aside;
    }
    aside.moved.push_back(sideFile(target, suffix));
  }
  if (moving == Moving::everything && taken(file)) {
    fs::rename(file, target, ec);
    if (ec) {
      aside.error = "renaming it: " + ec.message();
      return aside;
    }
    aside.moved.push_back(target);
  }
  aside.movedTo = target;
  return aside;
}

}  // namespace rt::store
