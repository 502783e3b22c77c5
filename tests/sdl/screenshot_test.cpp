// Screenshots draw what the stage shows: each kind in its colour or in the look its art gives it,
// the developer's captions only when asked, and every state change the game makes (glow,
// visibility, frame, text, pictures, a hotspot's hand), with the advertisements on top.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "runtime/sdl/ad_layer.h"
#include "runtime/services/stand_in_ads.h"
#include "runtime/services/stand_in_video_ads.h"
#include "tests/sdl/greybox_fixture.h"
#include "tests/services/debug_capture.h"
#include "tests/support/temp_dir.h"

namespace rt::sdl::testing {
namespace {

// A spot in each clip's body, below its caption and clear of its children.
struct Spot {
  const char* clip;
  int x, y;
};
constexpr Spot kBodies[] = {{"screen", 5, 330},   {"room", 250, 210},  {"door", 60, 150},  {"lamp", 165, 80},
                            {"key", 240, 80},     {"wheel", 165, 160}, {"dialog", 345, 90}, {"thing", 345, 160},
                            {"panel", 300, 255}};

TEST_F(GreyboxTest, ScreenshotHasTheStageSizeColoursByKindAndCaptionsOnlyWhenAsked) {
  auto plain = shoot();
  auto shot = shoot({}, true);
  // Without captions the lamp is one plain colour; the title text field shows either way.
  EXPECT_EQ(plain->distinctColours({122, 41, 86, 45}), 1) << "a caption drawn without being asked for";
  EXPECT_EQ(plain->countDifferent(*shot, {40, 6, 90, 18}), 0);  // right of the root's caption
  EXPECT_GT(plain->countNot({40, 6, 90, 18}, plain->at(300, 20)), 30);
  ASSERT_EQ(shot->width(), kStage.w);
  ASSERT_EQ(shot->height(), kStage.h);
  // Every kind in a colour of its own (button and item share theirs with the other buttons and items).
  std::set<std::string> colours;
  for (const Spot& s : kBodies) colours.insert(describe(shot->at(s.x, s.y)));
  EXPECT_EQ(colours.size(), std::size(kBodies));
  // The lamp's caption is drawn in its top left; below it the body is one plain colour.
  const SDL_Color lamp = shot->at(165, 80);
  EXPECT_GT(shot->countNot({122, 41, 40, 11}, lamp), 20) << "no caption text on the lamp";
  EXPECT_EQ(shot->distinctColours({122, 58, 86, 30}), 1);
  // The title text field shows its text.
  EXPECT_GT(shot->countNot({12, 6, 120, 18}, shot->at(300, 20)), 50);
}

struct Change {
  const char* what;
  std::function<void(Stage&)> make;
  SDL_Rect where;  // where the picture must change
};

TEST_F(GreyboxTest, EveryStateChangeShowsWhereItHappensAndNowhereElse) {
  const Change changes[] = {
      {"glow on the lamp", [](Stage& s) { s.find("room/lamp").setGlow(Glow{0x00FF00}); }, {114, 34, 102, 62}},
      {"hiding the key", [](Stage& s) { s.find("room/key").setVisible(false); }, {230, 40, 70, 50}},
      {"the wheel's frame", [](Stage& s) { s.find("room/wheel").gotoAndStop(5); }, {122, 121, 86, 11}},
      {"the key's count", [](Stage& s) { s.find("room/key/count").setText("7"); }, {275, 65, 25, 22}},
      {"the tile's picture", [](Stage& s) { s.find("room/tile").gotoAndStop(2); }, {230, 120, 70, 50}},
  };
  const SDL_Rect door{25, 100, 60, 80};
  for (const Change& change : changes) {
    reload();
    // With captions, which show a frame that the art draws no differently.
    auto before = shoot({}, true);
    change.make(runtime->stage);
    auto after = shoot({}, true);
    EXPECT_GT(after->countDifferent(*before, change.where), 10) << change.what << " does not show";
    EXPECT_EQ(after->countDifferent(*before, door), 0) << change.what << " changed the door";
  }
}

TEST_F(GreyboxTest, GlowIsABandInItsColourAroundTheClipWideEnoughToSeeAtTheStagesScale) {
  auto before = shoot();
  at("room/lamp").setGlow(Glow{0x00FF00});
  auto after = shoot();
  // The lamp stands at x 120: a band of at least 4 px outside it, a tint inside.
  for (int x : {116, 118, 119}) EXPECT_EQ(describe(after->at(x, 65)), describe({0, 255, 0, 255})) << x;
  EXPECT_EQ(describe(before->at(118, 65)), describe(before->at(250, 210))) << "the room shows there without glow";
  EXPECT_FALSE(same(after->at(165, 80), before->at(165, 80))) << "no tint over the glowing clip";
}

TEST_F(GreyboxTest, AHotspotThatTakesNoTapIsDrawnMutedBesideOneThatDoes) {
  auto idle = shoot();
  at("room/door").setHandCursor(true);
  auto armed = shoot();
  EXPECT_FALSE(same(idle->at(60, 150), armed->at(60, 150)));
  EXPECT_EQ(armed->countDifferent(*idle, {114, 34, 270, 170}), 0) << "only the door changed";
}

TEST_F(GreyboxTest, TheArtsLookOverridesTheKindAndAChildOnAFrameGivesThatFrameItsLook) {
  ArtLoad load = loadArtFromText(R"({"stage":{"width":100,"height":60,"frameRate":10},"root":"R","symbols":{
      "R":{"kind":"screen","children":[
        {"name":"switch","symbol":"Switch","x":0,"y":0,"w":50,"h":60},
        {"name":"word","text":"ON","fontSize":20,"x":50,"y":0,"w":50,"h":60,"color":"#FF0000",
         "fill":"#0000FF","align":"center"}]},
      "Switch":{"kind":"button","frames":2,"stops":[1,2],"fill":"#00FF00","outline":"#FFFFFF","outlineWidth":3,
                "children":[{"name":"off","symbol":"Grey","x":0,"y":0,"w":50,"h":60,"frames":2}]},
      "Grey":{"fill":"#808080FF","outline":"#00000000"}}})",
                                 "looks.json");
  ASSERT_TRUE(load.art) << load.error;
  use(std::move(*load.art));
  auto on = shoot();
  EXPECT_EQ(describe(on->at(25, 30)), describe({0, 255, 0, 255}));
  EXPECT_EQ(describe(on->at(1, 30)), describe({255, 255, 255, 255})) << "the outline is 3 px wide";
  EXPECT_EQ(describe(on->at(2, 30)), describe({255, 255, 255, 255}));
  EXPECT_EQ(describe(on->at(52, 2)), describe({0, 0, 255, 255})) << "the text field's own background";
  // The text is centred: red pixels on both sides of the field's middle, none at its edges.
  EXPECT_GT(on->countNot({60, 20, 15, 20}, {0, 0, 255, 255}), 10);
  EXPECT_GT(on->countNot({75, 20, 15, 20}, {0, 0, 255, 255}), 10);
  EXPECT_EQ(on->countNot({50, 0, 6, 60}, {0, 0, 255, 255}), 0);
  at("switch").gotoAndStop(2);
  auto off = shoot();
  EXPECT_EQ(describe(off->at(25, 30)), describe({128, 128, 128, 255}));
}

TEST_F(GreyboxTest, HiddenClipLeavesItsParentShowing) {
  auto before = shoot();
  at("room/key").setVisible(false);
  auto after = shoot();
  const SDL_Color room = before->at(250, 210);
  EXPECT_EQ(after->countNot({230, 40, 70, 50}, room), 0);
  EXPECT_GT(before->countNot({230, 40, 70, 50}, room), 3000);
}

TEST_F(GreyboxTest, FrameWithAPictureDrawsThePicture) {
  at("room/tile").gotoAndStop(2);
  auto shot = shoot();
  // tile.png: magenta with a cyan block from (20, 15) to (50, 35).
  EXPECT_EQ(describe(shot->at(265, 145)), describe({0, 255, 255, 255}));
  EXPECT_EQ(describe(shot->at(285, 165)), describe({255, 0, 255, 255}));
}

TEST_F(GreyboxTest, PicturesThatCannotBeLoadedAreGreyboxAndReportedOnce) {
  // (A picture named outside the art directory is refused already by the art loader; one linked
  // outside it is refused when it is read.) The art directory: a scratch folder with a link to
  // the fixture's tile picture.
  const escape::testing::TempDir dir("escape-pictures");
  std::filesystem::create_symlink(fixtureDir() / "tile.png", dir / "linked.png");
  rt::testing::DebugCapture debug;
  ArtLoad load = loadArtFromText(R"({"stage":{"width":150,"height":60,"frameRate":10},"root":"R","symbols":{
      "R":{"children":[{"name":"a","symbol":"Missing","x":0,"y":0,"w":50,"h":60},
                       {"name":"b","symbol":"Plain","x":50,"y":0,"w":50,"h":60},
                       {"name":"c","symbol":"Linked","x":100,"y":0,"w":50,"h":60}]},
      "Missing":{"kind":"room","image":"nowhere.png"},
      "Linked":{"kind":"room","image":"linked.png"},
      "Plain":{"kind":"room"}}})",
                                 "pictures.json", dir.path());
  ASSERT_TRUE(load.art) << load.error;
  use(std::move(*load.art));
  auto first = shoot();
  auto second = shoot();
  const std::vector<std::string>& reports = debug.lines();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports[0].find("nowhere.png: cannot be read: no such file"), std::string::npos) << reports[0];
  EXPECT_NE(reports[1].find("linked.png: cannot be read: it leads outside"), std::string::npos) << reports[1];
  EXPECT_EQ(describe(first->at(25, 50)), describe(first->at(75, 50))) << "both drawn as rooms";
  EXPECT_EQ(describe(first->at(125, 50)), describe(first->at(75, 50))) << "both drawn as rooms";
}

TEST_F(GreyboxTest, MaskCutsTheClipAndItsChildren) {
  ArtLoad load = loadArtFromText(R"({"stage":{"width":100,"height":60,"frameRate":10},"root":"R","symbols":{
      "R":{"kind":"screen","children":[{"name":"list","symbol":"List","x":0,"y":0,"w":100,"h":60,"mask":[0,0,50,60]}]},
      "List":{"kind":"room","children":[{"name":"thing","symbol":"Thing","x":40,"y":10,"w":40,"h":20}]},
      "Thing":{"kind":"item"}}})",
                                 "mask.json");
  ASSERT_TRUE(load.art) << load.error;
  use(std::move(*load.art));
  auto shot = shoot();
  const SDL_Color screen = shot->at(75, 50), room = shot->at(25, 50), item = shot->at(45, 25);
  EXPECT_FALSE(same(screen, room));
  EXPECT_FALSE(same(item, room));
  EXPECT_EQ(shot->countNot({50, 1, 49, 58}, screen), 0) << "drawn outside the mask";  // inside the screen's outline
}

TEST_F(GreyboxTest, AdvertisementsCoverTheStage) {
  StandInAds ads(runtime->loop, kStage.w, kStage.h);
  StandInVideoAds video(runtime->loop);
  ads.setLatency(0);
  ads.setCloseAfter(std::nullopt);
  ads.initialise("app");
  ads.interstitialSetup("unit");
  ads.interstitialRequest();
  ads.bannerSetup("banner");
  ads.bannerRequest();
  runtime->loop.runFor(1);
  ads.bannerPosition(0, 250);
  ASSERT_TRUE(ads.bannerShown());
  const AdOverlays overlays{&ads, &video};

  auto banner = shoot(overlays);
  EXPECT_EQ(describe(banner->at(8, 258)), describe({250, 226, 110, 255}));
  EXPECT_EQ(banner->countDifferent(*shoot(), {0, 0, 400, 248}), 0) << "the banner covers only its strip";

  ads.interstitialShow();
  ASSERT_TRUE(ads.interstitialShowing());
  auto interstitial = shoot(overlays);
  const SDL_Color panel{18, 18, 22, 255};
  const int area = kStage.w * kStage.h;
  EXPECT_GT(area - interstitial->countNot({0, 0, kStage.w, kStage.h}, panel), area * 3 / 4)
      << "the stage is not covered";
  const Rect close = closeButton(kStage);
  EXPECT_EQ(describe(interstitial->at(static_cast<int>(close.x + 4), static_cast<int>(close.y + 4))),
            describe({200, 50, 50, 255}))
      << "no close button";
  EXPECT_GT(interstitial->countNot({100, 120, 200, 60}, panel), 100) << "no title";

  ads.closeShown();
  video.configure({}, "app", "zone");
  video.setLatency(0);
  video.setCloseAfter(std::nullopt);
  video.request("zone");
  runtime->loop.runFor(1);
  ASSERT_TRUE(video.ready());
  video.show(*video.ready());
  ASSERT_TRUE(video.showing());
  auto videoShot = shoot(overlays);
  EXPECT_GT(videoShot->countDifferent(*interstitial, {20, 100, 360, 100}), 100) << "both titled alike";
}

TEST_F(GreyboxTest, ScreenshotIntoAMissingFolderSaysWhichFile) {
  std::string error;
  const auto file = scratch.path() / "no-such-folder" / "shot.png";
  EXPECT_FALSE(writeScreenshot(*runtime, {}, file, error));
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
}

}  // namespace
}  // namespace rt::sdl::testing
