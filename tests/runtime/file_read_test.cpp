// Reading the files the game is given: a regular file inside its directory is read; anything else
// (a device, a pipe, a directory, a link that leads out, a missing or unreadable file, a file over
// the limit) gives a one-line reason, and nothing hangs.
#include "runtime/core/file_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <functional>

#include "tests/runtime/no_hang.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/temp_dir.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

// A scratch folder with an art directory `art/` and a file `outside.txt` beside it.
class Scratch {
 public:
  // The three contents differ so that a test can tell which file was read: "inside" and "deeper"
  // may come back, while the text that begins with root:x must not show up in a refusal.
  Scratch() : dir_("escape-file-read") {
    fs::create_directories(dir_ / "art" / "sub");
    std::ofstream(dir_ / "art" / "plain.json") << "inside";
    std::ofstream(dir_ / "art" / "sub" / "deep.json") << "deeper";
    std::ofstream(dir_ / "outside.txt") << "root:x:0:0";
  }
  fs::path root() const { return dir_.path(); }
  fs::path art() const { return dir_ / "art"; }
  fs::path outside() const { return dir_ / "outside.txt"; }

 private:
  escape::testing::TempDir dir_;
};

struct HostileFile {
  const char* what;
  // Gets a fresh Scratch for each case. The path returned is passed on as it is, with any ".." or
  // link still in it, because resolving those is the reader's task.
  std::function<fs::path(const Scratch&)> make;  // makes the file, returns the path to read
  const char* expect;                            // a fragment of the reason; empty: it is read
};

// Lets GoogleTest print the case by its description; a std::function has no readable form of its
// own.
void PrintTo(const HostileFile& c, std::ostream* out) { *out << c.what; }

// Returns the link so that a case can create it and name it in one expression. The target may be
// relative to the link's folder, and it need not exist, which the case of a link to nothing relies
// on.
fs::path linked(const fs::path& link, const fs::path& target) {
  fs::create_symlink(target, link);
  return link;
}

class ReadRegularFile : public ::testing::TestWithParam<HostileFile> {};

TEST_P(ReadRegularFile, ReadsOnlyRegularFilesInsideTheirDirectory) {
  const HostileFile& c = GetParam();
  const Scratch scratch;
  const fs::path path = c.make(scratch);
  // 1024 is the most bytes the file may hold, and the last argument is the directory it must lie
  // in once links are followed. The call runs under withoutHanging because a pipe without a writer
  // could block it for good.
  const auto read = testing::withoutHanging(path, [&] { return readRegularFile(path, 1024, scratch.art()); });
  ASSERT_TRUE(read) << c.what;
  const FileRead& result = *read;
  if (*c.expect == '\0') {
    ASSERT_TRUE(result.text) << c.what << ": " << result.error;
    // Two contents are possible because the cases that succeed read either plain.json or
    // sub/deep.json.
    EXPECT_TRUE(*result.text == "inside" || *result.text == "deeper") << *result.text;
    return;
  }
  ASSERT_FALSE(result.text) << c.what;
  EXPECT_NE(result.error.find(c.expect), std::string::npos) << c.what << ": " << result.error;
  EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
  EXPECT_EQ(result.error.find("root:x"), std::string::npos) << "the content of a refused file is not quoted";
}

// The place is judged before the kind: /dev/zero, named directly or through a link, is refused as
// outside, whereas the pipe and the folder lie inside the art and are refused for what they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadRegularFile,
    ::testing::Values(
        HostileFile{"a plain file", [](const Scratch& s) { return s.art() / "plain.json"; }, ""},
        HostileFile{"a file in a sub-folder", [](const Scratch& s) { return s.art() / "sub" / "deep.json"; }, ""},
        HostileFile{"a link to a file inside",
                    [](const Scratch& s) { return linked(s.art() / "link.json", "sub/deep.json"); }, ""},
        HostileFile{"a link to a file outside",
                    [](const Scratch& s) { return linked(s.art() / "link.json", s.outside()); }, "it leads outside"},
        HostileFile{"a linked folder outside",
                    [](const Scratch& s) {
                      linked(s.art() / "up", s.outside().parent_path());
                      return s.art() / "up" / "outside.txt";
                    },
                    "it leads outside"},
        HostileFile{"a name that climbs out", [](const Scratch& s) { return s.art() / ".." / "outside.txt"; },
                    "it leads outside"},
        HostileFile{"a link to a device", [](const Scratch& s) { return linked(s.art() / "zero.json", "/dev/zero"); },
                    "it leads outside"},
        HostileFile{"a device", [](const Scratch&) { return fs::path("/dev/zero"); }, "it leads outside"},
        HostileFile{"a pipe",
                    [](const Scratch& s) {
                      const fs::path fifo = s.art() / "fifo.json";
                      // EXPECT and not ASSERT, as this lambda returns a path and an ASSERT can
                      // return nothing but void.
                      EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
                      return fifo;
                    },
                    "it is a pipe, not a regular file"},
        HostileFile{"a directory", [](const Scratch& s) { return s.art() / "sub"; }, "it is a directory, not a regular file"},
        HostileFile{"a missing file", [](const Scratch& s) { return s.art() / "nowhere.json"; }, "no such file"},
        HostileFile{"a link to nothing", [](const Scratch& s) { return linked(s.art() / "dangling.json", "nowhere.json"); },
                    "no such file"},
        HostileFile{"a file under a file", [](const Scratch& s) { return s.art() / "plain.json" / "x.json"; },
                    "not a directory"},
        HostileFile{"a file over the limit",
                    [](const Scratch& s) {
                      // One byte more than the 1024 the test allows.
                      std::ofstream(s.art() / "big.json") << std::string(1025, 'x');
                      return s.art() / "big.json";
                    },
                    "it is larger than 1024 bytes"}));

TEST(ReadRegularFileAnywhere, TakesAnyRegularFileButStillNoDeviceAndNoMoreThanTheLimit) {
  const Scratch scratch;
  // The content is ten characters long, so 10 is just enough and 9 in the next line is not: the
  // limit itself is still allowed.
  EXPECT_EQ(readRegularFile(scratch.outside(), 10).text, "root:x:0:0");
  EXPECT_EQ(readRegularFile(scratch.outside(), 9).error, "it is larger than 9 bytes, the most such a file may hold");
  // With no directory given there is no outside, so the same device is now refused for its kind.
  EXPECT_EQ(readRegularFile("/dev/zero", 10).error, "it is a device, not a regular file");
  EXPECT_EQ(readRegularFile(scratch.art(), 10).error, "it is a directory, not a regular file");
}

// Read as an ordinary user, as root may read anything.
TEST(ReadRegularFileAnywhere, AFileThatMayNotBeReadSaysSo) {
  // openFailure turns an errno value into the words of the message; it is checked directly here,
  // so this part holds even where the rest of the test is skipped.
  EXPECT_EQ(openFailure(EACCES), "permission denied");
  EXPECT_EQ(openFailure(ENOENT), "no such file");
  const Scratch scratch;
  fs::permissions(scratch.root(), fs::perms(0755));  // the ordinary user must reach the art inside
  const fs::path locked = scratch.art() / "plain.json";
  fs::permissions(locked, fs::perms::none);
  // The modes are changed before this, while the process still has its own rights. Declared after
  // `scratch`, it is also destroyed first, so its effect ends before the scratch folder's
  // destructor runs.
  const escape::testing::AsOrdinaryUser user;
  if (!escape::testing::mayEnter(scratch.art())) {
    GTEST_SKIP() << "the ordinary user cannot reach " << scratch.art() << ": a folder above it is closed to others";
  }
  EXPECT_EQ(readRegularFile(locked, 100, scratch.art()).error, "permission denied");
  // The control for the line above: a file next to the locked one can still be read, so the
  // refusal comes from that file's own mode and not from a folder on the way.
  EXPECT_EQ(readRegularFile(scratch.art() / "sub" / "deep.json", 100, scratch.art()).text, "deeper")
      << "the file beside it cannot be read either: the refusal is not the locked file's own";
}

}  // namespace
}  // namespace rt
