// The program `escape` as a person runs it from the command line. Each run gets a home and a
// temporary directory of the test's own: after every test the home is still empty (no run
// touches the player's saved games) and nothing is left in the temporary directory.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/app/child_run.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using escape::testing::ChildRun;

// A title screen reached, level 1 started and the app sent to the background there, which
// saves the level.
const std::string kSaveALevel = R"(until / label a2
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

// Shell words that start the program after them (with its arguments) through a shell that first
// prints its own process id ("pid N") and then becomes the program: the test can signal the run
// itself, whatever starts it.
constexpr const char* kSaysItsPid = "/bin/sh -c 'echo pid $$; exec \"$0\" \"$@\"'";

// A level saved, then `lines` (the line "saved" unless others are given), then months of game
// time, which take far longer than a test waits for a line (half a minute on a free core).
std::string saveThenPlayOn(const std::string& lines = "echo saved\n") {
  std::string script = kSaveALevel + lines;
  for (int i = 0; i < 40; ++i) script += "wait 900000000\n";
  return script;
}

// The title screen, the line "ready", and then restarts, far more than a run makes before the
// test takes the art away.
std::string restartAgainAndAgain() {
  std::string script = "until / label a2\necho ready\n";
  for (int i = 0; i < 5000; ++i) script += "restart\n";
  return script;
}

// The line that ends a run whose restart found no art in `art`.
std::string restartRefusal(const fs::path& art) {
  return ": restart: the app did not start again: " + (art / "game.json").string() +
         ": cannot read the art manifest: no such file\n";
}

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

  // The shell command that runs escape with arguments (shell words) in the test's home, with no
  // data directory named by the environment unless `environment` (NAME=VALUE words) names one,
  // started by `launcher` (shell words) when given. The graphics driver's cache goes into the
  // test's folder.
  std::string command(const std::string& args, const std::string& environment = "",
                      const std::string& launcher = "") const {
    return "exec env -u ESCAPE_DATA_DIR -u XDG_DATA_HOME HOME='" + home().string() + "' TMPDIR='" + tmp().string() +
           "' XDG_CACHE_HOME='" + (dir / "cache").string() + "' " + environment + " " + launcher + " '" +
           program.string() + "' " + args;
  }
  // Runs that command, stopped after `seconds` when given; returns its exit status (128 and the
  // signal, for a run that a signal ended) and what it printed.
  std::pair<int, std::string> run(const std::string& args, const std::string& environment = "", int seconds = 0,
                                  const std::string& launcher = "") const {
    ChildRun child(command(args, environment, launcher));
    const int status = child.finish(seconds > 0 ? std::optional(ChildRun::Seconds(seconds)) : std::nullopt);
    return {status, child.output()};
  }

  // A run started through kSaysItsPid, once it has printed "saved", is sent `signal`; how it
  // ended (-1 when it never got that far).
  static int endBySignal(ChildRun& child, int signal) {
    const std::optional<std::string> pid = child.lineStartingWith("pid ", ChildRun::Seconds(60));
    if (!pid || !child.lineStartingWith("saved", ChildRun::Seconds(120))) return -1;
    kill(std::stoi(pid->substr(4)), signal);
    return child.finish(ChildRun::Seconds(30));
  }

  // The words before a script for a headless run and for a screenshot run.
  std::vector<std::string> headlessKinds() const {
    return {"--headless --script ", "--screenshot '" + (dir / "shot.png").string() + "' --script "};
  }

  // A fresh copy of the game's art in the test's folder.
  fs::path copyOfTheArt() const {
    fs::remove_all(dir / "art");
    fs::copy(ESCAPE_ART_DIR, dir / "art", fs::copy_options::recursive);
    return dir / "art";
  }

  // A run of restartAgainAndAgain() on the art in `art`, which goes once the run says it is
  // ready; how the run ended.
  static int endByRestartWithoutArt(ChildRun& child, const fs::path& art) {
    if (!child.lineStartingWith("ready", ChildRun::Seconds(60))) return -1;
    fs::remove(art / "game.json");
    return child.finish(ChildRun::Seconds(120));
  }

  const escape::testing::TempDir dir{"escape-cli"};
  fs::path program = ESCAPE_BINARY;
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
      {"--headless --renderer vulkan", "--renderer: vulkan not in {gpu,software}"},
      {"--headless --exit-after-first-frame", "--headless excludes --exit-after-first-frame"},
      {"--headless --window-script " + bad.string(), "--headless excludes --window-script"},
      {"--exit-after-first-frame --window-script " + bad.string(), "--exit-after-first-frame excludes --window-script"},
      // An empty value names nothing: it is refused, not taken as the option left out.
      {"--headless --script ''", "--script: an empty name is no file"},
      {"--screenshot '' --script " + bad.string(), "--screenshot: an empty name is no file"},
      {"--window-script ''", "--window-script: an empty name is no file"},
      {"--headless --art ''", "--art: an empty name is no directory"},
      {"--headless --network ''", "--network: an empty word is none of system|on|off"},
      {"--headless --renderer ''", "--renderer: an empty word is none of software|gpu"},
      {"--headless ''", "Not an option or its value: ''"},
      {"--headless --ads ''", "expected interstitial, video, banner, latency, closeafter or close, found ''"},
      {"--headless --ads interstitial ''", "expected interstitial fill|nofill|fail|unsupported, found ''"},
      {"--screenshot " + (dir / "a.png").string() + " --screenshot " + (dir / "b.png").string(),
       "--screenshot: At Most 1 required but received 2"},
      {"--headless --script " + bad.string() + " --script " + bad.string(), "--script: At Most 1 required but received 2"},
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

// An advertisement's time (how long a load takes, when a shown one closes by itself) is read as
// the script's own times are, from the option and from the script's command alike: a finite
// number of milliseconds up to the script's bound, and nothing past it reaches the clock.
TEST_F(EscapeProgram, AnAdvertisingTimeIsANumberOfMillisecondsWithinTheScriptsBound) {
  const char* refused[] = {"1e300", "inf", "nan", "1e10", "1000000001", "-1", "", " 5", "5ms"};
  for (const char* setting : {"latency", "closeafter"}) {
    for (const std::string time : refused) {
      const std::string words = std::string(setting) + " '" + time + "'";
      auto [status, out] = run("--headless --ads " + words);
      EXPECT_EQ(status, 1) << words << ": " << out;
      EXPECT_NE(out.find("expected a number of milliseconds from 0 to 1000000000 after " + std::string(setting)),
                std::string::npos) << words << ": " << out;
      const auto script = file("ads.esc", "ads " + std::string(setting) + " \"" + time + "\"\n");
      auto [scriptStatus, scriptOut] = run("--headless --script " + script.string());
      EXPECT_EQ(scriptStatus, 1) << "script " << words << ": " << scriptOut;
      EXPECT_NE(scriptOut.find("ads.esc:1:"), std::string::npos) << "script " << words << ": " << scriptOut;
    }
    for (const char* time : {"0", "1500", "1e9"}) {
      auto [status, out] = run("--headless --ads " + std::string(setting) + " " + time);
      EXPECT_EQ(status, 0) << setting << " " << time << ": " << out;
    }
  }
}

// The program calls into a desktop front end of its own build only: one built with the runtime
// of another build, or one that names no build (made before the builds were named), is refused
// in one line, and nothing is drawn.
TEST_F(EscapeProgram, ADesktopFrontEndOfAnotherBuildIsRefusedInOneLine) {
  const auto script = file("to-title.esc", "until / label a2\n");
  fs::create_directory(dir / "bin");
  program = dir / "bin" / "escape";
  fs::copy_file(ESCAPE_BINARY, program);
  const std::pair<const char*, std::string> modules[] = {{ESCAPE_OTHER_BUILD_FRONT_END, "build another"},
                                                         {ESCAPE_UNNAMED_BUILD_FRONT_END, "it names none"}};
  for (const auto& [module, named] : modules) {
    fs::copy_file(module, dir / "bin" / "escape_desktop.so", fs::copy_options::overwrite_existing);
    auto [status, out] = run("--screenshot '" + (dir / "shot.png").string() + "' --script " + script.string());
    EXPECT_EQ(status, 1) << module << ": " << out;
    const std::string refusal = "screenshot: " + (dir / "bin" / "escape_desktop.so").string() +
                                " is the desktop front end of another build of the game (" + named +
                                ", this program is build ";
    EXPECT_EQ(out.rfind(refusal, 0), 0u) << module << ": " << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << module << ": " << out;
    EXPECT_FALSE(fs::exists(dir / "shot.png")) << module;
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

// The run's temporary data directory goes also when the run is stopped by Ctrl-C, a kill or the
// terminal closing (the fixture finds the temporary directory empty); the run still ends by the
// signal, as it would have without the directory.
TEST_F(EscapeProgram, AHeadlessOrScreenshotRunStoppedByASignalEndsByItAndRemovesItsDataDirectory) {
  const auto script = file("long.esc", saveThenPlayOn()).string();
  for (const std::string& kind : headlessKinds()) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
      ChildRun child(command(kind + script, "", kSaysItsPid));
      EXPECT_EQ(endBySignal(child, signal), 128 + signal) << kind << strsignal(signal) << ":\n" << child.output();
      EXPECT_TRUE(fs::is_empty(tmp())) << kind << strsignal(signal) << ": the data directory was left behind";
    }
  }
}

// What the player prints itself reaches a pipe line by line, as a harness reads it: a run killed
// right after its lines has written them all.
TEST_F(EscapeProgram, ThePlayersOwnLinesReachAPipeAsTheyAreWritten) {
  const auto script = file("lines.esc", saveThenPlayOn("echo first\ndump StartGameMc/MainGameMc1/TimeTxt\necho second\n"));
  ChildRun child(command("--headless --script " + script.string() + " --data-dir '" + (dir / "data").string() + "'"));
  for (const char* line : {"first", "StartGameMc/MainGameMc1/TimeTxt text", "second"}) {
    EXPECT_TRUE(child.lineStartingWith(line, ChildRun::Seconds(60))) << "no line " << line << " in:\n" << child.output();
  }
  EXPECT_EQ(child.finish(ChildRun::Seconds(0)), 128 + SIGKILL) << "the run ended before it was killed";
}

// A restart that cannot start the app again (its art taken away while the script runs) ends the
// run with the restart's line, as the run's last, and status 1, whatever kind of run it is.
TEST_F(EscapeProgram, ARestartThatCannotStartTheAppAgainEndsTheRunSayingWhy) {
  const auto script = file("restarts.esc", restartAgainAndAgain()).string();
  for (const std::string& kind : headlessKinds()) {
    const fs::path art = copyOfTheArt();
    ChildRun child(command(kind + script + " --art '" + art.string() + "'"));
    EXPECT_EQ(endByRestartWithoutArt(child, art), 1) << kind << child.output();
    EXPECT_TRUE(child.output().ends_with(restartRefusal(art))) << kind << child.output();
    EXPECT_FALSE(fs::exists(dir / "shot.png")) << kind << "a picture of no game";
  }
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

// The shared libraries a run of escape loaded, by file name, as the dynamic loader reports them
// (LD_DEBUG=files) in what the run printed.
std::set<std::string> librariesLoaded(const std::string& printed) {
  std::set<std::string> files;
  for (size_t at = printed.find("file="); at != std::string::npos; at = printed.find("file=", at + 1)) {
    const size_t end = printed.find_first_of(" \t\n", at);
    files.insert(fs::path(printed.substr(at + 5, end - at - 5)).filename().string());
  }
  return files;
}

bool anyContains(const std::set<std::string>& files, const std::string& part) {
  return std::any_of(files.begin(), files.end(), [&](const std::string& f) { return f.find(part) != std::string::npos; });
}

TEST_F(EscapeProgram, AHeadlessRunLoadsNoneOfTheDesktopsLibrariesAndAScreenshotOnlyWhatItDraws) {
  const auto script = file("to-title.esc", "until / label a2\nuntil ad interstitial hidden within 5000\n");
  auto [status, out] = run("--headless --script " + script.string(), "LD_DEBUG=files");
  ASSERT_EQ(status, 0) << out;
  const std::set<std::string> headless = librariesLoaded(out);
  ASSERT_TRUE(anyContains(headless, "libstdc++")) << "no list of libraries in:\n" << out;
  EXPECT_FALSE(anyContains(headless, "SDL")) << out;
  EXPECT_FALSE(anyContains(headless, "escape_desktop")) << out;

  auto [shotStatus, shotOut] = run("--screenshot " + (dir / "title.png").string() + " --script " + script.string(),
                                   "LD_DEBUG=files");
  ASSERT_EQ(shotStatus, 0) << shotOut;
  const std::set<std::string> screenshot = librariesLoaded(shotOut);
  for (const char* needed : {"escape_desktop.so", "libSDL2-2.0.so.0", "libSDL2_ttf-2.0.so.0", "libSDL2_image-2.0.so.0"}) {
    EXPECT_TRUE(screenshot.count(needed)) << needed << " not loaded for a screenshot";
  }
  EXPECT_FALSE(anyContains(screenshot, "SDL2_mixer")) << "the game plays its sounds without a mixer library";
}

// A run of the desktop game under a virtual X server of its own; skipped where there is none.
class DesktopProgram : public EscapeProgram {
 protected:
  void SetUp() override {
    EscapeProgram::SetUp();
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  }
  // The shell words that start a run under the virtual X server, with more environment
  // variables (NAME=VALUE words) for it. The server's authority file lies in the test's folder:
  // otherwise xvfb-run keeps it in a temporary folder of its own that it removes after the run,
  // and a failure of that removal would stand in for the run's own end.
  std::string onX(const std::string& environment = "") const {
    // SDL as a person's desktop has it: no driver or renderer forced by the tests' environment
    // (an empty value would count as a setting), and a sound device that plays into nothing.
    // Under the sanitizers, what the system's libraries keep is not reported as the game's.
    return "xvfb-run -a -f '" + (dir / "Xauthority").string() +
           "' -s '-screen 0 1024x768x24' env -u SDL_VIDEODRIVER -u SDL_RENDER_DRIVER "
           "-u SDL_FRAMEBUFFER_ACCELERATION SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=" ESCAPE_X11_LEAKS
           ":print_suppressions=0 " + environment;
  }
  std::pair<int, std::string> runOnX(const std::string& args, const std::string& environment = "") const {
    return run(args + " --network on", "", 120, onX(environment));
  }
};

TEST_F(DesktopProgram, EndsAfterItsFirstFrameWhenAskedDrawnInSoftwareUnlessTheGpuIsAskedFor) {
  const std::string saves = " --data-dir '" + (dir / "saves").string() + "'";
  auto [status, out] = runOnX("--exit-after-first-frame" + saves, "LD_DEBUG=files");
  ASSERT_EQ(status, 0) << out;
  const std::set<std::string> software = librariesLoaded(out);
  ASSERT_TRUE(software.count("libSDL2-2.0.so.0")) << out;
  EXPECT_FALSE(anyContains(software, "libGL")) << "an OpenGL library was loaded for the software renderer";
  EXPECT_FALSE(anyContains(software, "libEGL")) << "an OpenGL library was loaded for the software renderer";
  EXPECT_FALSE(anyContains(software, "SDL2_image")) << "the image library was loaded for art without pictures";
  EXPECT_FALSE(anyContains(software, "SDL2_mixer"));

  // The graphics driver keeps memory to the end and is unloaded before a leak check could name
  // it, so under the sanitizers that check is left out for this run.
  auto [gpuStatus, gpuOut] = runOnX("--exit-after-first-frame --renderer gpu" + saves, "LD_DEBUG=files ASAN_OPTIONS=detect_leaks=0");
  ASSERT_EQ(gpuStatus, 0) << gpuOut;
  EXPECT_TRUE(anyContains(librariesLoaded(gpuOut), "libGL")) << "the accelerated renderer drew without OpenGL";
}

TEST_F(DesktopProgram, AScriptPlayedInTheWindowDrivesTheGameAsItDoesHeadless) {
  const auto script = file("to-level-select.esc", "until / label a2 within 5000\nuntil ad interstitial hidden within 5000\n"
                                                  "tap play_btn\ntap next_btns\nexpect / label \"a4\"\n");
  auto [status, out] = runOnX("--window-script " + script.string());
  EXPECT_EQ(status, 0) << out;
  const auto wrong = file("wrong.esc", "until / label a2 within 5000\nexpect / label \"a5\"\n");
  auto [wrongStatus, wrongOut] = runOnX("--window-script " + wrong.string());
  EXPECT_EQ(wrongStatus, 1) << wrongOut;
  EXPECT_NE(wrongOut.find("wrong.esc:2"), std::string::npos) << wrongOut;
}

// A script played in the window ends by Ctrl-C, a kill or the terminal closing as a headless run
// does, its data directory removed (the window's own library takes no signal for itself there).
TEST_F(DesktopProgram, AWindowScriptStoppedByASignalEndsByItAndRemovesItsDataDirectory) {
  const auto script = file("long.esc", saveThenPlayOn());
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    ChildRun child(command("--window-script " + script.string() + " --network on", "", onX() + kSaysItsPid));
    EXPECT_EQ(endBySignal(child, signal), 128 + signal) << strsignal(signal) << ":\n" << child.output();
    EXPECT_TRUE(fs::is_empty(tmp())) << strsignal(signal) << ": the data directory was left behind";
  }
}

TEST_F(DesktopProgram, ARestartThatCannotStartTheAppAgainEndsTheWindowScriptSayingWhy) {
  const auto script = file("restarts.esc", restartAgainAndAgain());
  const fs::path art = copyOfTheArt();
  ChildRun child(command("--window-script " + script.string() + " --network on --art '" + art.string() + "'", "", onX()));
  EXPECT_EQ(endByRestartWithoutArt(child, art), 1) << child.output();
  EXPECT_TRUE(child.output().ends_with(restartRefusal(art))) << child.output();
}

TEST_F(EscapeProgram, WithoutADisplayTheGameSaysSoAndPointsToTheHeadlessMode) {
  auto [status, out] = run("");
  // Under the test's environment there is no display.
  EXPECT_NE(status, 0);
  EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

}  // namespace
