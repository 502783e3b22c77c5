/*
 * Gathers lines in a vector and moves them in one block to an unlinked temporary file whenever the
 * vector is full. Reading back therefore takes the file first and the vector after it. The first
 * error ends the journal's work: add() then ignores its lines and writeTo() returns false.
 */
#include "tests/monkey/journal.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>

namespace escape::monkey {
namespace {

// A file open for reading and writing that no name leads to.
int openUnnamedFile(std::string& error) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  int fd = open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) {
    // Where the file system has no unnamed files: a named one, unlinked at once.
    std::string pattern = (dir / "escape-monkey-journal-XXXXXX").string();
    fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd >= 0) unlink(pattern.c_str());
  }
  if (fd < 0) error = "cannot make the journal's file in " + dir.string() + ": " + std::strerror(errno);
  return fd;
}

}  // namespace

// A bound of 0 counts as 1, which sends each line to the file as it is added.
InputJournal::InputJournal(size_t linesInMemory) : linesInMemory_(linesInMemory == 0 ? 1 : linesInMemory) {
  recent_.reserve(linesInMemory_);
  file_ = openUnnamedFile(error_);
}

InputJournal::~InputJournal() {
  if (file_ >= 0) close(file_);
}

void InputJournal::add(const std::string& line) {
  if (!error_.empty()) return;
  recent_.push_back(line);
  ++lines_;
  bytes_ += line.size() + 1;
  // With a bound of 64, the 64th line empties the vector, so at most 63 stay between calls.
  if (recent_.size() >= linesInMemory_) spill();
}

void InputJournal::spill() {
  std::string text;
  for (const std::string& line : recent_) text += line + '\n';
  recent_.clear();
  // write() may take only a part, so each round goes on after the bytes done.
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = write(file_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail(std::string("cannot write the journal's file: ") + std::strerror(errno));
    done += static_cast<size_t>(n);
  }
}

void InputJournal::fail(const std::string& what) {
  error_ = what;
  recent_.clear();
}

bool InputJournal::writeTo(std::ostream& out) const {
  char buffer[1 << 16];
  for (off_t at = 0;;) {
    // pread leaves the descriptor's own position alone, so a later spill still appends at the end.
    const ssize_t n = pread(file_, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    out.write(buffer, n);
    at += n;
  }
  for (const std::string& line : recent_) out << line << '\n';
  return error_.empty();
}

}  // namespace escape::monkey
