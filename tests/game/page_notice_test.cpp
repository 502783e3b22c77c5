// A hint's walkthrough page that cannot be opened (no program opens web pages): the window says
// so in a notice over the stage, which changes nothing in the hint flow, locks nothing, and
// closes by itself after a few seconds or at a tap on it.
#include "tests/game/game_test.h"

namespace escape::testing {
namespace {

class PageNoticeTest : public GameTest {
 protected:
  const std::string L1 = levelPath(1);
  const std::string page = "https://example.org/escape/walkthrough/level1";
  void acceptAHint() { play({tap(L1 + "/HINT_BTN"), tap(L1 + "/watch_vid/vid_Btn")}); }
  // The hint flow ended as it does when the page opens: the pause is over, the notice shows.
  void expectTheNoticeAfterTheHint() {
    play({"expect flag HINT_PRESSED 0", expectVisible("pageNotice", 1),
          expectText("pageNotice/message", "The walkthrough page could not be opened."), "expect input unlocked"});
  }
  static std::string shownFor(double ms) {
    return "wait " + std::to_string(static_cast<int>(ms)) + "\n" + expectVisible("pageNotice", 1);
  }
};

TEST_F(PageNoticeTest, AfterTheHintsVideoTheNoticeShowsAndClosesByItselfWhileTheLevelPlaysOn) {
  toRoom();
  play({"browser noopener", "ads closeafter never", "until flag RequestFilled 1 within 1000", expectVisible("pageNotice", 0)});
  acceptAHint();
  play({"expect ad video shown", expectVisible("pageNotice", 0), "ads close", "wait 10"});
  expectTheNoticeAfterTheHint();
  EXPECT_TRUE(session().recordingBrowser()->opened().empty());
  EXPECT_EQ(session().recordingBrowser()->failed(), std::vector<std::string>{page});
  // The timers count again at once, and the rest of the stage takes taps while it shows.
  const int score = level()->Score;
  play({shownFor(MainClass::kPageNoticeMs - 100), tap(L1 + "/MUTE_BTN"), expectVisible(L1 + "/MuteMc", 1),
        tap(L1 + "/MuteMc/cls"), "wait 100", "frames 1", expectVisible("pageNotice", 0)});
  EXPECT_GT(level()->Score, score);
}

TEST_F(PageNoticeTest, ATapOnTheNoticeClosesItAndReachesNothingBeneath) {
  start({"video", "nofill"});  // no video: the page at once
  toRoom();
  play("browser noopener");
  acceptAHint();
  expectTheNoticeAfterTheHint();
  play({"tap pageNotice", expectVisible("pageNotice", 0), "expect level GME_TOPCOUNT 0",
        "tap pageNotice refused"});
  // A later hint shows it again for the whole time; one that opens its page shows none.
  acceptAHint();
  play({shownFor(1000), "frames 1"});
  acceptAHint();
  play({shownFor(MainClass::kPageNoticeMs - 100), "wait 200", expectVisible("pageNotice", 0), "browser opener"});
  acceptAHint();
  play({"expect browser opened " + page, expectVisible("pageNotice", 0)});
}

}  // namespace
}  // namespace escape::testing
