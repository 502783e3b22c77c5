#pragma once
// The inputs of a monkey run, kept for the script that replays it: the latest in memory, the
// older ones in a file of no name in the temporary directory (gone with the journal, even when
// the process dies), so that a run of millions of inputs keeps a bounded memory.
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace escape::monkey {

class InputJournal {
 public:
  static constexpr size_t kLinesInMemory = 4096;

  explicit InputJournal(size_t linesInMemory = kLinesInMemory);
  ~InputJournal();
  InputJournal(const InputJournal&) = delete;
  InputJournal& operator=(const InputJournal&) = delete;

  // Empty while the journal works, else why it does not (its file could not be made or
  // written); lines added after that are lost.
  const std::string& error() const { return error_; }

  void add(const std::string& line);
  size_t size() const { return lines_; }                 // lines added
  size_t bytes() const { return bytes_; }                // what writeTo writes
  size_t inMemory() const { return recent_.size(); }     // of them, held in memory
  // Writes every line added, in order, one a line; false when the file could not be read back.
  bool writeTo(std::ostream& out) const;

 private:
  void spill();
  void fail(const std::string& what);

  size_t linesInMemory_;
  std::vector<std::string> recent_;
  int file_ = -1;
  size_t lines_ = 0;
  size_t bytes_ = 0;
  std::string error_;
};

}  // namespace escape::monkey
