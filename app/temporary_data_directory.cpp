#include "app/temporary_data_directory.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

#include "runtime/store/store_files.h"

namespace escape::app {

namespace {

// The paths an interrupted run removes, written out before any signal can come: a signal's
// handler may only make calls that are safe there (unlink and rmdir are), so it builds no path.
struct Removal {
  std::vector<std::string> files;  // what the stores make in a fresh data directory
  std::string dir;
};
std::atomic<const Removal*> pending = nullptr;

constexpr std::array kInterruptions = {SIGINT, SIGTERM, SIGHUP};
// What each interruption did before; one the run was started to ignore stays ignored.
std::array<struct sigaction, kInterruptions.size()> before{};

size_t slot(int signal) {
  return static_cast<size_t>(std::find(kInterruptions.begin(), kInterruptions.end(), signal) - kInterruptions.begin());
}

void removeOnInterruption(int signal) {
  if (const Removal* r = pending.load()) {
    for (const std::string& file : r->files) ::unlink(file.c_str());
    ::rmdir(r->dir.c_str());
  }
  // The signal, raised again with its first action, ends the run as it would have. The handler
  // stays in place until now (no reset on entry): a second signal sent right behind the first,
  // as `timeout` sends them, then waits blocked instead of ending the run before the removal.
  ::sigaction(signal, &before[slot(signal)], nullptr);
  ::raise(signal);
}

void handleInterruptions() {
  struct sigaction action {};
  action.sa_handler = removeOnInterruption;
  action.sa_flags = 0;
  sigemptyset(&action.sa_mask);
  for (int signal : kInterruptions) sigaddset(&action.sa_mask, signal);
  for (size_t i = 0; i < kInterruptions.size(); ++i) {
    sigaction(kInterruptions[i], nullptr, &before[i]);
    if (before[i].sa_handler != SIG_IGN) sigaction(kInterruptions[i], &action, nullptr);
  }
}

void restoreInterruptions() {
  for (size_t i = 0; i < kInterruptions.size(); ++i) sigaction(kInterruptions[i], &before[i], nullptr);
}

}  // namespace

bool TemporaryDataDirectory::make(std::string& error) {
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  std::string pattern = ((ec ? std::filesystem::path("/tmp") : base) / "escape-data-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    error = "cannot make a temporary data directory " + pattern + ": " + std::strerror(errno);
    return false;
  }
  path_ = pattern;
  static Removal removal;
  removal.files.clear();
  for (const std::string& name : rt::store::folderFileNames()) removal.files.push_back((path_ / name).string());
  removal.dir = path_.string();
  pending = &removal;
  handleInterruptions();
  return true;
}

TemporaryDataDirectory::~TemporaryDataDirectory() {
  if (path_.empty()) return;
  // Removed before the handlers go, so that a signal meanwhile still finds it removed.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
  pending = nullptr;
  restoreInterruptions();
}

}  // namespace escape::app
