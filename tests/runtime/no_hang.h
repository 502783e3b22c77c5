#pragma once
// Guards a test against a read that would wait for ever on a pipe.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <type_traits>

namespace rt::testing {

// Runs `read` on another thread. If it has not returned within ten seconds, a writer opens and
// closes `path` (which lets a read waiting on a pipe go on to its end), the test fails and
// nothing is returned.
template <class Read>
std::optional<std::invoke_result_t<Read>> withoutHanging(const std::filesystem::path& path, Read read) {
  auto result = std::async(std::launch::async, read);
  if (result.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return result.get();
  const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
  if (writer >= 0) ::close(writer);
  result.wait();
  ADD_FAILURE() << "reading " << path << " waited";
  return std::nullopt;
}

}  // namespace rt::testing
