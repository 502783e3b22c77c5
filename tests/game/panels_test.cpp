// The settings panel, the home dialog, the hint dialog and the network popup over a room: while
// one shows, a tap anywhere on the stage reaches only its own controls (its backdrop takes the
// rest); once it is closed, the same taps act again. Every tap goes through the hit test, as a
// player's pointer does.
#include "tests/game/game_test.h"

namespace escape::testing {
namespace {

const std::string L1 = "StartGameMc/MainGameMc1";

struct Panel {
  const char* name;
  const char* open;   // script lines, with L for the level clip's path
  const char* close;
  const char* ownControl;  // a control of the panel that closes it, or "" when it has none
};

const Panel kPanels[] = {
    {"MuteMc", "tap L/MUTE_BTN", "tap L/MuteMc/cls", "MuteMc/cls"},
    {"HomeMc", "tap L/HOME_BTN", "tap L/HomeMc/hmeNoBtn", "HomeMc/hmeNoBtn"},
    {"watch_vid", "tap L/HINT_BTN", "tap L/watch_vid/vidNo_Btn", "watch_vid/vidNo_Btn"},
    {"popUp", "network off\nwait 1100", "network on\nframes 1", ""},
};

// Something a player taps in room 1 beside the panel: what stands before the tap, and what the
// tap makes of it once nothing covers it.
struct Target {
  const char* what;
  const char* clip;  // below the level clip
  const char* before;
  const char* after;
};

const Target kTargets[] = {
    {"hotspot", "Clip1/m1", "expect L/Clip1/m1 label \"a1\"", "expect L/Clip1/m1 label \"a2\""},
    {"arrow", "RightBtn", "expect level CFRAME 1", "expect level CFRAME 2"},
    {"loose item", "Clip1/obj28_0", "wait 600\nexpect level GAME_Arr []", "wait 600\nexpect level GAME_Arr [28]"},
    // A head-up button: the hint button, or the settings button under the hint dialog.
    {"head-up button", "HINT_BTN", "expect L/watch_vid visible 0", "expect L/watch_vid visible 1"},
};

void PrintTo(const Panel& p, std::ostream* os) { *os << p.name; }
void PrintTo(const Target& t, std::ostream* os) { *os << t.what; }

// Script lines with the level clip's path for L.
std::string lines(std::string text) {
  for (size_t at = text.find("L/"); at != std::string::npos; at = text.find("L/", at + L1.size())) {
    if (at == 0 || text[at - 1] == ' ' || text[at - 1] == '\n') text.replace(at, 1, L1);
  }
  return text;
}

class PanelTest : public GameTest, public ::testing::WithParamInterface<std::tuple<Panel, Target>> {
 protected:
  rt::ClipRef clip(const std::string& path) { return session().runtime().stage.find(L1 + "/" + path); }
  // The script line that taps the middle of a clip through the hit test.
  std::string tapAtMiddleOf(const std::string& path) {
    rt::ClipRef c = clip(path);
    EXPECT_TRUE(c) << path;
    const rt::Point p = c.stagePosition();
    return "tapat " + std::to_string(p.x + c.width() / 2) + " " + std::to_string(p.y + c.height() / 2);
  }
  bool inside(const std::string& path, const std::string& point) {
    rt::ClipRef c = clip(path);
    double x = 0, y = 0;
    std::sscanf(point.c_str(), "tapat %lf %lf", &x, &y);
    const rt::Point p = c.stagePosition();
    return x >= p.x && x < p.x + c.width() && y >= p.y && y < p.y + c.height();
  }
};

TEST_P(PanelTest, ATapBesideTheShownPanelChangesNothingAndActsOnceItIsClosed) {
  const auto& [panel, target] = GetParam();
  std::string clipPath = target.clip, before = target.before, after = target.after;
  if (std::string(panel.name) == "watch_vid" && clipPath == "HINT_BTN") {
    clipPath = "MUTE_BTN";
    before = "expect L/MuteMc visible 0";
    after = "expect L/MuteMc visible 1";
  }
  toRoom();
  const std::string shown = "expect L/" + std::string(panel.name) + " visible ";
  play(lines("frames 2\n" + std::string(panel.open) + "\n" + shown + "1"));
  const std::string tap = tapAtMiddleOf(clipPath);
  ASSERT_FALSE(inside(std::string(panel.name) + "/body", tap)) << clipPath << " lies under the panel";
  play(lines(tap + "\n" + before + "\n" + shown + "1"));
  play(lines(std::string(panel.close) + "\n" + shown + "0\n" + tap + "\n" + after));
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Panel, Target>>& info) {
  std::string name = std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).what;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(FourPanels, PanelTest, ::testing::Combine(::testing::ValuesIn(kPanels), ::testing::ValuesIn(kTargets)),
                         caseName);

class PanelControlsTest : public GameTest, public ::testing::WithParamInterface<Panel> {};

// The backdrop lies below the panel's own controls: they take their taps through the hit test.
TEST_P(PanelControlsTest, ThePanelsOwnControlsTakeTheirTaps) {
  const Panel& panel = GetParam();
  toRoom();
  play(lines("frames 2\n" + std::string(panel.open)));
  rt::ClipRef own = session().runtime().stage.find(L1 + "/" + (*panel.ownControl ? panel.ownControl : "popUp/okBtn"));
  ASSERT_TRUE(own);
  const rt::Point p = own.stagePosition();
  play("tapat " + std::to_string(p.x + own.width() / 2) + " " + std::to_string(p.y + own.height() / 2) + "\nwait 0");
  if (*panel.ownControl) {
    play(lines("expect L/" + std::string(panel.name) + " visible 0"));
  } else {
    EXPECT_TRUE(session().lifecycle().finished()) << "the popup's quit button did not quit";
  }
}

INSTANTIATE_TEST_SUITE_P(FourPanels, PanelControlsTest, ::testing::ValuesIn(kPanels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace escape::testing
