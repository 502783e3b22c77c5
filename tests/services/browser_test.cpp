// Which addresses reach the browser, that both browsers apply the same check, and that each
// tells the game whether the page could be opened.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "debug_capture.h"
#include "runtime/services/recording_browser.h"
#include "runtime/services/sdl_browser.h"
#include "runtime/core/printable.h"
#include "runtime/services/url_check.h"

namespace rt {
namespace {

// One row of the table that three tests below walk. `opened` is the verdict of the address check
// alone, so where no opener is installed the same true rows are expected among the failed
// addresses.
struct UrlCase {
  std::string url;
  bool opened;
  const char* why;
};

// The tests compare whole lists in row order. One of them also expects a single report holding the
// escaped "--new-window", so a second row with that text would break its count.
const UrlCase kUrls[] = {
    {"https://example.org/escape/privacy", true, "a web page"},
    {"http://example.org", true, "plain http"},
    {"HTTPS://Example.org/a?b=c#d", true, "the scheme in capitals, a query and a fragment"},
    {"https://example.org/$(reboot);`id`|x&y", true, "shell characters are harmless: no shell is involved"},
    {"javascript:alert(1)", false, "a script"},
    {"file:///etc/passwd", false, "a local file"},
    {"ftp://example.org/", false, "another scheme"},
    {"mailto:someone@example.org", false, "another scheme"},
    {"", false, "empty"},
    {"example.org", false, "no scheme"},
    {"http//example.org", false, "a malformed scheme"},
    {"https:example.org", false, "no slashes"},
    {"https://", false, "no host"},
    {"https:///etc/passwd", false, "no host"},
    {"https://?q", false, "no host"},
    {" https://example.org", false, "a leading space"},
    {"https://example.org/a b", false, "a space"},
    {"https://example.org/\n--new-window", false, "a line break"},
    {"https://exa\tmple.org", false, "a tab"},
    {std::string("https://example.org/\0x", 22), false, "a NUL byte"},
    {"https://example.org/\x7f", false, "DEL"},
    {"https://example.org/caf\xc3\xa9", false, "bytes outside ASCII"},
    {"https://example.org/" + std::string(kMaxUrlLength, 'a'), false, "too long"},
};

TEST(UrlCheckTest, OnlyWellFormedHttpAndHttpsAddressesAreOpened) {
  for (const UrlCase& c : kUrls) {
    SCOPED_TRACE(std::string(c.why) + ": " + printable(c.url));
    const auto refusal = urlRefusal(c.url);
    // An empty optional means the address may be opened; otherwise it holds the reason, which is
    // printed when a good address is refused.
    EXPECT_EQ(!refusal, c.opened) << refusal.value_or("");
    if (refusal) {
      EXPECT_FALSE(refusal->empty());
    }
  }
}

TEST(UrlCheckTest, APrintedAddressShowsControlBytesEscapedAndIsCut) {
  EXPECT_EQ(printable("https://a/\n\x01"), "https://a/\\x0A\\x01");
  const std::string shown = printable(std::string(5000, 'a'));
  // 5000 characters must shrink to under 300, with the dots marking the cut.
  EXPECT_LT(shown.size(), 300u);
  EXPECT_EQ(shown.substr(shown.size() - 3), "...");
}

TEST(RecordingBrowserTest, KeepsOpenedAndRefusedAddressesApartAndReportsEachRefusal) {
  testing::DebugCapture debug;
  RecordingBrowser browser;
  // Filled in table order, so the comparisons below check the order as well as the content.
  std::vector<std::string> opened, refused;
  for (const UrlCase& c : kUrls) {
    SCOPED_TRACE(std::string(c.why) + ": " + printable(c.url));
    EXPECT_EQ(browser.open(c.url), c.opened);
    (c.opened ? opened : refused).push_back(c.url);
  }
  EXPECT_EQ(browser.opened(), opened);
  EXPECT_EQ(browser.refused(), refused);
  EXPECT_TRUE(browser.failed().empty());
  // One report per refused row, and none of this kind for the opened ones.
  EXPECT_EQ(debug.count("browser: not opening"), refused.size());
  EXPECT_EQ(debug.count("\\x0A--new-window"), 1u);  // written escaped, on one line
}

TEST(RecordingBrowserTest, WithoutAProgramThatOpensPagesNothingOpensAndEachIsSaidAsTheRealBrowserSaysIt) {
  testing::DebugCapture debug;
  RecordingBrowser browser;
  browser.setOpener(false);
  std::vector<std::string> failed, refused;
  for (const UrlCase& c : kUrls) {
    // Every row returns false here, but for two reasons: the lists below check that a malformed
    // address still counts as refused, not as failed.
    EXPECT_FALSE(browser.open(c.url)) << printable(c.url);
    (c.opened ? failed : refused).push_back(c.url);
  }
  EXPECT_TRUE(browser.opened().empty());
  EXPECT_EQ(browser.failed(), failed);
  EXPECT_EQ(browser.refused(), refused);
  EXPECT_EQ(debug.count("no program to open web pages is installed (xdg-open"), failed.size());
  // And once the program is there, pages open again.
  browser.setOpener(true);
  EXPECT_TRUE(browser.open("https://example.org/escape/privacy"));
  // Only the new address counts as opened; the earlier failures are not opened after the fact.
  EXPECT_EQ(browser.opened().size(), 1u);
}

TEST(SdlBrowserTest, RefusedAddressesNeverReachTheSystem) {
  testing::DebugCapture debug;
  SdlBrowser browser;
  EXPECT_FALSE(browser.open("javascript:alert(1)"));
  EXPECT_FALSE(browser.open("https://example.org/a b"));
  ASSERT_EQ(debug.lines().size(), 2u);
  EXPECT_EQ(debug.count("only http:// and https://"), 1u);
  EXPECT_EQ(debug.count("a space"), 1u);
}

// Sets PATH to one scratch directory for a test, into which it can put programs, and puts back
// what was there.
class ScratchPath {
 public:
  // The process id in the name keeps test processes running at the same time out of each other's
  // directory.
  ScratchPath() : dir_(std::filesystem::temp_directory_path() / ("escape-path-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(dir_);
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv("PATH")) old_ = old;
    setenv("PATH", dir_.c_str(), 1);
  }
  ~ScratchPath() {
    setenv("PATH", old_.c_str(), 1);
    std::filesystem::remove_all(dir_);
  }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::string old_;
};

TEST(SdlBrowserTest, WithoutAProgramThatOpensPagesThatIsSaidInOneLine) {
  // Declared first, so PATH is restored last. The directory is still empty, so a lookup through
  // PATH finds no opener.
  ScratchPath path;
  testing::DebugCapture debug;
  SdlBrowser browser;
  EXPECT_FALSE(browser.open("https://example.org/escape/privacy"));
  // Fatal on a mismatch, because the messages below index the first line.
  ASSERT_EQ(debug.lines().size(), 1u);
  EXPECT_EQ(debug.count("cannot open \"https://example.org/escape/privacy\""), 1u) << debug.lines()[0];
  EXPECT_EQ(debug.count("xdg-open"), 1u) << debug.lines()[0];
}

TEST(SdlBrowserTest, TheProgramThatOpensPagesIsGivenTheAddress) {
  ScratchPath path;
  const auto opened = path.dir() / "opened.txt";
  const auto opener = path.dir() / "xdg-open";
  // The script inherits the scratch PATH, where mv does not exist, so it sets its own. It writes
  // to a .part file and renames it, so that once opened.txt exists its content is complete. The
  // temporary stream closes at the end of the statement, before the script is run.
  std::ofstream(opener) << "#!/bin/sh\nPATH=/usr/bin:/bin\necho \"$1\" > " << opened.string() << ".part && mv " << opened.string()
                        << ".part " << opened.string() << "\n";
  // A newly written file has no execute permission, and without it the script could not be
  // started.
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  testing::DebugCapture debug;
  SdlBrowser browser;
  EXPECT_TRUE(browser.open("https://example.org/escape/walkthrough/level1"));
  // The system starts the program on its own and does not wait for it; wait a bounded while.
  for (int i = 0; i < 500 && !std::filesystem::exists(opened); ++i) {
    // At most 500 waits of 10 ms, about 5 seconds. If the file never appears, the address read
    // below stays empty and the comparison fails.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(opened);
  std::string address;
  std::getline(in, address);
  EXPECT_EQ(address, "https://example.org/escape/walkthrough/level1");
  // The message is evaluated only on failure, when there is a first line to index.
  EXPECT_TRUE(debug.lines().empty()) << debug.lines()[0];
}

}  // namespace
}  // namespace rt
