// What the art must show a player without captions: every item's number on its panel item and
// on the flying item, a look of its own on each state that the game shows by a frame (a selected
// item, a switch on and off, a disabled Continue), and a backdrop over the whole stage under
// each panel that a room shows.
#include <gtest/gtest.h>

#include <string>

#include "runtime/core/art.h"

namespace escape::testing {
namespace {

class ArtLooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::ArtLoad load = rt::loadArt(std::filesystem::path(ESCAPE_ART_DIR) / "game.json");
    ASSERT_TRUE(load.art) << load.error;
    art_ = std::move(*load.art);
  }
  const rt::Symbol& symbol(const std::string& name) {
    const rt::Symbol* s = art_.find(name);
    EXPECT_TRUE(s) << name;
    static const rt::Symbol none;
    return s ? *s : none;
  }
  const rt::Placement* child(const rt::Symbol& s, const std::string& name) {
    for (const rt::Placement& p : s.children) {
      if (p.name == name) return &p;
    }
    ADD_FAILURE() << s.name << " has no child " << name;
    return nullptr;
  }
  // Whether a text child on `frame` reads `text`.
  static bool shows(const rt::Symbol& s, int frame, const std::string& text) {
    for (const rt::Placement& p : s.children) {
      if (p.text == text && p.holds(frame)) return true;
    }
    return false;
  }
  // Whether a drawn child (a shape, not a text) stands on frame `on` and not on frame `off`.
  static bool drawsOnlyOn(const rt::Symbol& s, int on, int off) {
    for (const rt::Placement& p : s.children) {
      if (!p.text && p.holds(on) && !p.holds(off)) return true;
    }
    return false;
  }
  rt::ArtLibrary art_;
};

TEST_F(ArtLooksTest, EveryItemShowsItsNumberInThePanelAndInFlightAndLooksSelectedOnItsSelectedFrame) {
  for (int level = 1; level <= 3; ++level) {
    const rt::Symbol& clip = symbol("MainGameMc" + std::to_string(level));
    const rt::Placement* panel = child(clip, "PAN_MC");
    ASSERT_TRUE(panel);
    const rt::Placement* content = child(symbol(panel->symbol), "CONT_MC");
    ASSERT_TRUE(content);
    const rt::Placement* flying = child(clip, "called");
    ASSERT_TRUE(flying);
    const rt::Symbol& flight = symbol(flying->symbol);
    int items = 0;
    for (const rt::Placement& p : symbol(content->symbol).children) {
      if (p.name.rfind("md", 0) != 0) continue;
      const std::string n = p.name.substr(2);
      const rt::Symbol& item = symbol(p.symbol);
      const std::string where = clip.name + "/" + p.name;
      EXPECT_TRUE(shows(item, 1, n) && shows(item, 2, n)) << where << " does not show " << n;
      ASSERT_TRUE(item.frameOf("selected")) << where;
      EXPECT_TRUE(drawsOnlyOn(item, *item.frameOf("selected"), *item.frameOf("normal"))) << where << " selected";
      const std::optional<int> frame = flight.frameOf("item" + n);
      EXPECT_TRUE(frame && shows(flight, *frame, n)) << clip.name << "/called does not show " << n;
      ++items;
    }
    EXPECT_EQ(items, flight.frames) << clip.name;
  }
}

TEST_F(ArtLooksTest, SwitchesAndContinueShowTheirStatesByTheirLooks) {
  const rt::Symbol& settings = symbol(child(symbol("MainGameMc1"), "MuteMc")->symbol);
  for (const char* name : {"bg_snd", "e_snd"}) {
    const rt::Symbol& s = symbol(child(settings, name)->symbol);
    const int on = s.frameOf("on").value_or(0), off = s.frameOf("off").value_or(0);
    EXPECT_TRUE(drawsOnlyOn(s, on, off) && drawsOnlyOn(s, off, on)) << name;
    EXPECT_TRUE(shows(s, on, "ON") && shows(s, off, "OFF")) << name;
  }
  const rt::Symbol& load = symbol(child(symbol("MainGameMc1"), "loadbtn")->symbol);
  EXPECT_TRUE(drawsOnlyOn(load, *load.frameOf("disabled"), *load.frameOf("enabled")));
}

TEST_F(ArtLooksTest, EachPanelOverARoomLiesOnABackdropOverTheWholeStage) {
  for (int level = 1; level <= 3; ++level) {
    const rt::Symbol& clip = symbol("MainGameMc" + std::to_string(level));
    for (const char* name : {"MuteMc", "HomeMc", "watch_vid", "popUp"}) {
      const rt::Placement* panel = child(clip, name);
      ASSERT_TRUE(panel);
      const rt::Symbol& s = symbol(panel->symbol);
      ASSERT_FALSE(s.children.empty()) << name;
      // The first child, below the panel's own controls.
      const rt::Placement& back = s.children.front();
      const std::string where = clip.name + "/" + name + "/" + back.name;
      EXPECT_FALSE(back.text) << where;
      EXPECT_LE(panel->x + back.x, 0) << where;
      EXPECT_LE(panel->y + back.y, 0) << where;
      EXPECT_GE(panel->x + back.x + back.w, art_.stageWidth) << where;
      EXPECT_GE(panel->y + back.y + back.h, art_.stageHeight) << where;
      EXPECT_EQ(back.first, 1) << where;
      EXPECT_EQ(back.last, s.frames) << where;
      EXPECT_TRUE(back.visible) << where;
    }
  }
}

}  // namespace
}  // namespace escape::testing
