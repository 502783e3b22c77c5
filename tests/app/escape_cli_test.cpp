// The program `escape` as a person runs it from the command line. Each run gets a home and a
// temporary directory of the test's own: after every test the home is still empty (no run
// touches the player's saved games) and nothing is left in the temporary directory.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A title screen reached, level 1 started and the app sent to the background there, which
// saves the level.
constexpr const char* kSaveALevel = R"(until / label a2
until ad interstitial hidden within 5000
tap play_btn
tap next_btns
tap L1
frames 2
tap StartGameMc/MainGameMc1/play_btn
frames 2
app deactivate
expect store path1 CFRAME 1
)";

class EscapeProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(home());
    fs::create_directories(tmp());
  }
  void TearDown() override {
    EXPECT_TRUE(fs::is_empty(home())) << "a run wrote into the home directory";
    EXPECT_TRUE(fs::is_empty(tmp())) << "a run left its temporary files";
  }
  fs::path home() const { return dir / "home"; }
  fs::path tmp() const { return dir / "tmp"; }
  fs::path file(const std::string& name, const std::string& text) const {
    std::ofstream(dir / name) << text;
    return dir / name;
  }

  // Runs escape with arguments (shell words) in the test's home, with no data directory named by
  // the environment unless `environment` (NAME=VALUE words) names one, stopped after `seconds`
  // when given; returns its exit status and what it printed.
  std::pair<int, std::string> run(const std::string& args, const std::string& environment = "", int seconds = 0) const {
    const std::string limit = seconds > 0 ? "timeout " + std::to_string(seconds) + " " : "";
    const std::string command = "env -u ESCAPE_DATA_DIR -u XDG_DATA_HOME HOME='" + home().string() + "' TMPDIR='" +
                                tmp().string() + "' " + environment + " " + limit + ESCAPE_BINARY + " " + args + " 2>&1";
    FILE* p = popen(command.c_str(), "r");
    std::string out;
    char buf[512];
    while (p && fgets(buf, sizeof buf, p)) out += buf;
    const int status = p ? pclose(p) : -1;
    return {WEXITSTATUS(status), out};
  }

  const escape::testing::TempDir dir{"escape-cli"};
};

TEST_F(EscapeProgram, AScreenshotOfAScriptsLastFrameHasTheStageSizeAndShowsTheScreen) {
  const auto script = file("to-title.esc", "until / label a2\nuntil ad interstitial hidden within 5000\n");
  const auto png = dir / "title.png";
  auto [status, out] = run("--screenshot " + png.string() + " --script " + script.string());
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

// The colours of a PNG's top left strip, where the developer's captions of the root clip and
// the title screen begin.
std::set<uint32_t> topLeftColours(const fs::path& png) {
  std::set<uint32_t> colours;
  SDL_Surface* image = IMG_Load(png.string().c_str());
  if (!image) return colours;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* pixels = static_cast<const uint32_t*>(rgba->pixels);
  for (int y = 2; y < 12; ++y) {
    for (int x = 2; x < 120; ++x) colours.insert(pixels[y * (rgba->pitch / 4) + x]);
  }
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(image);
  return colours;
}

TEST_F(EscapeProgram, AScreenshotShowsTheDevelopersCaptionsOnlyWithCaptions) {
  const auto script = file("to-title.esc", "until / label a2\nuntil ad interstitial hidden within 5000\n");
  std::set<uint32_t> seen[2];
  for (int captions : {0, 1}) {
    const auto png = dir / ("title" + std::to_string(captions) + ".png");
    auto [status, out] = run("--screenshot " + png.string() + " --script " + script.string() +
                             (captions ? " --captions" : ""));
    ASSERT_EQ(status, 0) << out;
    seen[captions] = topLeftColours(png);
  }
  EXPECT_EQ(seen[0].size(), 1u) << "captions drawn without --captions";
  EXPECT_GT(seen[1].size(), 3u) << "no captions with --captions";
}

TEST_F(EscapeProgram, HelpVersionAndMistakesAreAnsweredInWords) {
  auto [helpStatus, help] = run("--help");
  EXPECT_EQ(helpStatus, 0);
  EXPECT_NE(help.find("--headless"), std::string::npos);
  auto [versionStatus, version] = run("--version");
  EXPECT_EQ(versionStatus, 0);
  EXPECT_NE(version.find("0."), std::string::npos);
  const auto bad = file("bad.esc", "wait\n");
  struct Mistake {
    std::string args, answer;
  };
  const Mistake mistakes[] = {
      {"--headless --script " + (dir / "missing.esc").string(), "cannot read the script"},
      {"--headless --script " + bad.string(), "bad.esc:1: wait: expected wait followed by a number"},
      {"--headless --art " + dir.path().string(), "game.json: cannot read the art manifest"},
      {"--script " + bad.string(), "--script requires --headless"},
      {"--headless --network 1", "--network: 1 not in {off,on,system}"},
      {"--headless --network online", "--network: online not in {off,on,system}"},
      {"--headless --data-dir ''", "--data-dir: an empty name is no directory"},
  };
  for (const Mistake& m : mistakes) {
    auto [status, out] = run(m.args);
    EXPECT_NE(status, 0) << m.args;
    EXPECT_NE(out.find(m.answer), std::string::npos) << m.args << ": " << out;
  }
}

TEST_F(EscapeProgram, AWindowSizeIsTwoPositiveWholeNumbersWithinTheLimits) {
  const std::string refused[] = {"0x0",   "-5x-5",        "10x10junk", "99999999999x1", "16385x10", "10x16385",
                                 "0x480", "010x10",       "+10x10",    "' 10x10'",      "800X480",  "800",
                                 "x480",  "800x480x480",  "''",        "800.5x480",     "1e3x480",  "0x10"};
  for (const std::string& size : refused) {
    auto [status, out] = run("--headless --window-size " + size);
    EXPECT_NE(status, 0) << size << ": " << out;
    EXPECT_NE(out.find("--window-size"), std::string::npos) << size << ": " << out;
  }
  for (const std::string size : {"1x1", "800x480", "16384x16384"}) {
    auto [status, out] = run("--headless --window-size " + size);
    EXPECT_EQ(status, 0) << size << ": " << out;
  }
}

TEST_F(EscapeProgram, EachHeadlessRunWithoutADataDirectoryHasAFreshOneOfItsOwn) {
  const auto save = file("save.esc", kSaveALevel);
  auto [saved, savedOut] = run("--headless --script " + save.string());
  ASSERT_EQ(saved, 0) << savedOut;
  // The next run finds no saved game: the first one's went away with its directory.
  const auto look = file("look.esc", "expect store path1 empty\n");
  auto [looked, lookedOut] = run("--headless --script " + look.string());
  EXPECT_EQ(looked, 0) << lookedOut;
}

TEST_F(EscapeProgram, ADataDirectoryNamedByTheOptionOrTheEnvironmentKeepsItsSaves) {
  const auto save = file("save.esc", kSaveALevel);
  const auto look = file("look.esc", "expect store path1 CFRAME 1\n");
  struct Named {
    std::string option, environment;
  };
  const Named ways[] = {{"--data-dir '" + (dir / "by-option").string() + "'", ""},
                        {"", "ESCAPE_DATA_DIR='" + (dir / "by-environment").string() + "'"}};
  for (const Named& way : ways) {
    auto [saved, savedOut] = run("--headless --script " + save.string() + " " + way.option, way.environment);
    ASSERT_EQ(saved, 0) << way.option << way.environment << ": " << savedOut;
    auto [looked, lookedOut] = run("--headless --script " + look.string() + " " + way.option, way.environment);
    EXPECT_EQ(looked, 0) << way.option << way.environment << ": " << lookedOut;
  }
}

TEST_F(EscapeProgram, AScriptThatIsNoRegularFileIsRefusedInOneLine) {
  ASSERT_EQ(mkfifo((dir / "pipe.esc").c_str(), 0600), 0);
  fs::create_directory(dir / "folder.esc");
  const std::pair<std::string, std::string> cases[] = {
      {"/dev/zero", "/dev/zero: cannot read the script: it is a device, not a regular file\n"},
      {(dir / "pipe.esc").string(), (dir / "pipe.esc").string() + ": cannot read the script: it is a pipe, not a regular file\n"},
      {(dir / "folder.esc").string(),
       (dir / "folder.esc").string() + ": cannot read the script: it is a directory, not a regular file\n"},
      {(dir / "missing.esc").string(), (dir / "missing.esc").string() + ": cannot read the script: no such file\n"},
  };
  for (const auto& [script, expect] : cases) {
    // Bounded, so that a script read that waits on the pipe fails instead of hanging the suite.
    auto [status, out] = run("--headless --script " + script, "", 20);
    EXPECT_EQ(status, 2) << script << ": " << out;
    EXPECT_EQ(out, expect);
  }
}

TEST_F(EscapeProgram, WithoutADisplayTheGameSaysSoAndPointsToTheHeadlessMode) {
  auto [status, out] = run("");
  // Under the test's environment there is no display.
  EXPECT_NE(status, 0);
  EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

}  // namespace
