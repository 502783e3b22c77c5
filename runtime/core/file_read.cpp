/*
 * Resolves a path to its real location, checks what lies there, and reads it through a single
 * descriptor under a size limit. Each failure returns with `error` set and `text` without a value;
 * an empty file gives an empty `text` instead, so callers must test whether `text` has a value,
 * not whether it is empty.
 */
#include "runtime/core/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/core/printable.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

std::string notRegular(mode_t mode) { return "it is " + fileKind(mode) + ", not a regular file"; }

std::string tooLarge(size_t limit) {
  constexpr size_t kMiB = size_t{1} << 20;
  const std::string size = limit % kMiB == 0 ? std::to_string(limit / kMiB) + " MiB" : std::to_string(limit) + " bytes";
  return "it is larger than " + size + ", the most such a file may hold";
}

// Reads an open regular file to its end, refusing it once it holds more than `limit` bytes.
FileRead readOpen(int fd, size_t expected, size_t limit) {
  FileRead out;
  // The spare byte leaves room for the read that reports the end of the file. With 100 bytes
  // expected and a limit of 4096, the buffer has 101: one read can bring 100, the next returns 0,
  // and nothing has to grow.
  std::string text(std::min(expected, limit) + 1, '\0');
  size_t size = 0;
  while (true) {
    if (size == text.size()) {
      // A full buffer of limit + 1 bytes proves the file too large, whatever size was reported for
      // it.
      if (size > limit) {
        out.error = tooLarge(limit);
        return out;
      }
      // Reached when the file holds more than its reported size. Doubling is capped, so memory
      // never exceeds the limit by more than that one byte.
      text.resize(std::min(size * 2, limit + 1));
    }
    const ssize_t n = ::read(fd, text.data() + size, text.size() - size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.error = openFailure(errno);
      return out;
    }
    if (n == 0) break;
    size += static_cast<size_t>(n);
  }
  text.resize(size);
  out.text = std::move(text);
  return out;
}

}  // namespace

std::string fileKind(unsigned mode) {
  return S_ISDIR(mode)                    ? "a directory"
         : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
         : S_ISFIFO(mode)                 ? "a pipe"
         : S_ISSOCK(mode)                 ? "a socket"
         : S_ISLNK(mode)                  ? "a symbolic link"
                                          : "something else";
}

// Compares whole path parts, not characters: /art/a lies below /art, but /artwork/a does not. A
// directory does not lie below itself.
bool liesBelow(const fs::path& dir, const fs::path& file) {
  auto f = file.begin();
  for (const fs::path& part : dir) {
    if (f == file.end() || *f != part) return false;
    ++f;
  }
  return f != file.end();
}

std::string openFailure(int error) {
  switch (error) {
    case ENOENT:
      return "no such file";
    case EACCES:
    case EPERM:
      return "permission denied";
    case ENOTDIR:
      return "a part of its path is not a directory";
    case ELOOP:
      return "its symbolic links go round in a loop";
    default:
      return std::strerror(error);
  }
}

FileRead readRegularFile(const fs::path& path, size_t limit, const std::optional<fs::path>& inside) {
  FileRead out;
  std::error_code ec;
  // Resolving the links first means that the check against `inside` judges the place a link leads
  // to. A missing file already ends here.
  const fs::path real = fs::canonical(path, ec);
  if (ec) {
    out.error = openFailure(ec.value());
    return out;
  }
  if (inside) {
    const fs::path dir = fs::canonical(inside->empty() ? fs::path(".") : *inside, ec);
    if (ec) {
      out.error = "its directory " + printable(inside->string()) + " cannot be read: " + openFailure(ec.value());
      return out;
    }
    if (!liesBelow(dir, real)) {
      out.error = "it leads outside " + printable(dir.string()) + ", to " + printable(real.string());
      return out;
    }
  }
  // Looked at before it is opened, as opening some devices does something; opened without
  // waiting, so that a pipe put in its place meanwhile cannot hang the game, and looked at again.
  struct stat before {};
  if (::stat(real.c_str(), &before) != 0) {
    out.error = openFailure(errno);
    return out;
  }
  if (!S_ISREG(before.st_mode)) {
    out.error = notRegular(before.st_mode);
    return out;
  }
  if (static_cast<unsigned long long>(before.st_size) > limit) {
    out.error = tooLarge(limit);
    return out;
  }
  const int fd = ::open(real.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    out.error = openFailure(errno);
    return out;
  }
  struct stat opened {};
  // Asks the descriptor, not the path, so the answer concerns the very file that is read next.
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    out.error = notRegular(opened.st_mode);
  } else {
    // The size is only a hint for the first buffer; readOpen applies the limit to the bytes it
    // really receives.
    out = readOpen(fd, static_cast<size_t>(opened.st_size), limit);
  }
  ::close(fd);
  return out;
}

}  // namespace rt
