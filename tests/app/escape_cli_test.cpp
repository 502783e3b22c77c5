// The program `escape` as a person runs it from the command line.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

// Runs escape with arguments; returns its exit status and what it printed.
std::pair<int, std::string> run(const std::string& args) {
  const std::string command = std::string(ESCAPE_BINARY) + " " + args + " 2>&1";
  FILE* p = popen(command.c_str(), "r");
  std::string out;
  char buf[512];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  const int status = p ? pclose(p) : -1;
  return {WEXITSTATUS(status), out};
}

TEST(EscapeProgram, AScreenshotOfAScriptsLastFrameHasTheStageSizeAndShowsTheScreen) {
  const escape::testing::TempDir dir("escape-cli");
  std::ofstream(dir / "to-title.esc") << "until / label a2\nuntil ad interstitial hidden within 5000\n";
  const auto png = dir / "title.png";
  auto [status, out] = run("--screenshot " + png.string() + " --script " + (dir / "to-title.esc").string() + " --data-dir " +
                           (dir / "data").string());
  ASSERT_EQ(status, 0) << out;
  SDL_Surface* image = IMG_Load(png.string().c_str());
  ASSERT_TRUE(image) << IMG_GetError();
  EXPECT_EQ(image->w, 800);
  EXPECT_EQ(image->h, 480);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  std::set<uint32_t> colours;
  const auto* pixels = static_cast<const uint32_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; y += 4) {
    for (int x = 0; x < rgba->w; x += 4) colours.insert(pixels[y * (rgba->pitch / 4) + x]);
  }
  EXPECT_GT(colours.size(), 8u) << "the picture is blank";
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(image);
}

TEST(EscapeProgram, HelpVersionAndMistakesAreAnsweredInWords) {
  auto [helpStatus, help] = run("--help");
  EXPECT_EQ(helpStatus, 0);
  EXPECT_NE(help.find("--headless"), std::string::npos);
  auto [versionStatus, version] = run("--version");
  EXPECT_EQ(versionStatus, 0);
  EXPECT_NE(version.find("0."), std::string::npos);
  const escape::testing::TempDir dir("escape-cli");
  auto [scriptStatus, script] = run("--headless --data-dir " + (dir / "data").string() + " --script " + (dir / "missing.esc").string());
  EXPECT_NE(scriptStatus, 0);
  EXPECT_NE(script.find("cannot read the script"), std::string::npos) << script;
  std::ofstream(dir / "bad.esc") << "wait\n";
  auto [badStatus, bad] = run("--headless --data-dir " + (dir / "data").string() + " --script " + (dir / "bad.esc").string());
  EXPECT_NE(badStatus, 0);
  EXPECT_NE(bad.find("bad.esc:1: wait: expected wait followed by a number"), std::string::npos) << bad;
  auto [artStatus, art] = run("--headless --art " + dir.path().string() + " --data-dir " + (dir / "data").string());
  EXPECT_NE(artStatus, 0);
  EXPECT_NE(art.find("game.json: cannot read the art manifest"), std::string::npos) << art;
}

TEST(EscapeProgram, WithoutADisplayTheGameSaysSoAndPointsToTheHeadlessMode) {
  const escape::testing::TempDir dir("escape-cli");
  auto [status, out] = run("--data-dir " + (dir / "data").string());
  // Under the test's environment there is no display.
  EXPECT_NE(status, 0);
  EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

}  // namespace
