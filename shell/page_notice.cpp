// The notice that the walkthrough page could not be opened: a strip over the stage, above every
// screen and dialog, shown by the hint flow. It locks nothing and pauses nothing; a tap on it
// closes it (and goes no further, so that it does not act on the room beneath), and so do a
// few seconds, the time to read it.
#include "shell/main_class.h"

namespace escape {

namespace {
constexpr const char* kNotice = "pageNotice";
}

void MainClass::showPageNotice() {
  rt::ClipRef notice = GAME_MC.child(kNotice);
  notice.setVisible(true);
  notice.setHandCursor(true);
  notice.addTap(tap("closePageNotice", [this](rt::ClipRef) { closePageNotice(); }));
  // A second notice while one shows keeps it for the whole time again.
  rt::EventLoop& loop = platform_.runtime.loop;
  loop.cancel(pageNoticeClose_);
  pageNoticeClose_ = loop.setTimeout(kPageNoticeMs, "page notice: close", [this] { closePageNotice(); });
}

void MainClass::closePageNotice() {
  platform_.runtime.loop.cancel(pageNoticeClose_);
  pageNoticeClose_ = 0;
  rt::ClipRef notice = GAME_MC.child(kNotice);
  notice.removeTap("closePageNotice");
  notice.setHandCursor(false);
  notice.setVisible(false);
}

}  // namespace escape
