#pragma once
// The store tests' fixture: a fresh temporary directory per test and the debug output captured,
// plus helpers that look at the database file from outside the stores.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/store/local_store.h"
#include "tests/services/debug_capture.h"
#include "tests/store/level_one_record.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/temp_dir.h"

namespace store_test {

namespace fs = std::filesystem;

class StoreTest : public ::testing::Test {
 protected:
  fs::path dbFile() const { return dir_ / rt::StoreDatabase::kFileName; }

  escape::testing::TempDir temp_{"escape-store"};
  fs::path dir_ = temp_.path();  // empty at the start, gone after the test
  rt::testing::DebugCapture debug_;
  const std::vector<std::string>& log_ = debug_.lines();  // the debug output of the test, line by line
};

// A record as one JSON text: dump() tells 2 from 2.0 and "" from 0, which == does not.
std::string dumped(const Record& record);
std::string dumped(const rt::LocalStore& store);

// Runs SQL on the file over a connection of its own.
void runSql(const fs::path& file, const std::string& sql);
// Replaces the stored text of one key, as another program (or a damaged disk) might.
void setStoredText(const fs::path& file, const std::string& store, const std::string& key, const std::string& text);

std::string readBytes(const fs::path& file);
void writeBytes(const fs::path& file, const std::string& bytes);
// The files the stores moved aside in that directory.
std::vector<fs::path> setAsideFiles(const fs::path& dir);

// Lines of the log that contain every one of the fragments.
size_t linesWith(const std::vector<std::string>& log, const std::vector<std::string>& fragments);

// Whether this thread may write the path, as its file-system identity sees it.
bool mayWrite(const fs::path& path);
using escape::testing::AsOrdinaryUser;
using escape::testing::mayEnter;

// A small disk of its own mounted on an empty directory while it lives (needs root).
class SmallDisk {
 public:
  SmallDisk(const fs::path& dir, size_t bytes);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool mounted() const { return error_.empty(); }
  const std::string& error() const { return error_; }  // why it could not be mounted

 private:
  fs::path dir_;
  std::string error_;
};

// Writes a file in the directory until the disk is full.
void fillDisk(const fs::path& filler);

}  // namespace store_test
