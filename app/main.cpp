// The game's one program: the desktop game, the headless script player and the screenshot tool.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>

#include "app/front_end_module.h"
#include "app/headless_host.h"
#include "app/session.h"
#include "app/temporary_data_directory.h"
#include "build_settings.h"
#include "runtime/core/debug.h"
#include "runtime/core/file_read.h"
#include "runtime/core/printable.h"
#include "runtime/sdl/front_end.h"
#include "runtime/store/local_store.h"

namespace {

using escape::app::NetworkMode;

// The largest side of a window, in pixels (on the desktop the display's own size limits it too).
constexpr int kMaxWindowSide = 16384;

struct CommandLine {
  bool headless = false;
  std::string script, screenshot, windowScript, dataDir, artDir = ESCAPE_ART_DIR;
  std::pair<int, int> windowSize{0, 0};  // 0x0: the art's stage size
  NetworkMode network = NetworkMode::System;
  rt::sdl::Renderer renderer = rt::sdl::Renderer::Software;
  std::vector<std::string> ads;
  bool noGame = false, strict = false, trace = false, captions = false, exitAfterFirstFrame = false;

  rt::sdl::WindowOptions window() const {
    return {windowSize.first, windowSize.second, {}, captions, renderer, exitAfterFirstFrame};
  }
};

// A script is a few hundred lines; this is far more than any needs.
constexpr size_t kScriptLimit = size_t{8} << 20;

// Why one side of --window-size is refused; empty when it is a whole number of pixels from 1 to
// kMaxWindowSide, written in plain decimal digits.
std::string windowSideRefusal(const std::string& side) {
  const bool digits = !side.empty() && side.size() <= 5 && side[0] != '0' &&
                      std::all_of(side.begin(), side.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digits && std::stoi(side) <= kMaxWindowSide) return {};
  return "expected WIDTHxHEIGHT, each a whole number of pixels from 1 to " + std::to_string(kMaxWindowSide) +
         ", found '" + rt::printable(side) + "'";
}

// An option naming a file or a directory: an empty name names none, and is refused rather than
// taken as the option left out. `instead` says what leaving it out does.
CLI::Validator nameRequired(const std::string& kind, const std::string& instead) {
  return CLI::Validator(
      [message = "an empty name is no " + kind + "; " + instead](const std::string& name) {
        return name.empty() ? message : std::string();
      },
      "");
}

// An option whose value is one of the names of `choices`, given by its name only.
template <typename T>
void addChoice(CLI::App& cli, const std::string& name, T& value, const std::map<std::string, T>& choices,
               const std::string& help, const std::string& typeName, const std::string& defaultName) {
  cli.add_option(name, value, help)
      ->transform(CLI::Transformer(choices).description(""))
      ->transform(CLI::IsMember(choices).description(""))  // runs first: only the names, no numbers
      ->transform(CLI::Validator(  // runs before the names: an empty word is said to be one
          [typeName](const std::string& word) { return word.empty() ? "an empty word is none of " + typeName : ""; },
          ""))
      ->type_name(typeName)
      ->default_str(defaultName);
}

// Plays the script of `file` on the host; its exit status.
int playScript(escape::app::HeadlessHost& host, const std::string& file, bool strict) {
  const rt::FileRead read = rt::readRegularFile(file, kScriptLimit);
  if (!read.text) {
    std::cerr << rt::printable(file) << ": cannot read the script: " << read.error << '\n';
    return 2;
  }
  rt::script::Player player(host, std::cout, rt::script::Options{strict});
  return player.run(rt::script::parse(*read.text, file), file);
}

int runHeadless(std::unique_ptr<escape::app::Session> start, const escape::app::Options& options, const CommandLine& cl) {
  escape::app::HeadlessHost host(std::move(start), options);
  const int status = cl.script.empty() ? 0 : playScript(host, cl.script, cl.strict);
  // After a restart that failed there is no game left to draw; the script has said why.
  if (status == 2 || cl.screenshot.empty() || !host.running()) return status;
  std::string error;
  escape::app::Session& session = host.session();
  rt::sdl::FrontEnd* frontEnd = escape::app::desktopFrontEnd(error);
  if (!frontEnd ||
      !frontEnd->writeScreenshot(session.runtime(), {&session.ads(), &session.video()}, cl.screenshot, error, cl.captions)) {
    std::cerr << "screenshot: " << error << '\n';
    return status ? status : 1;
  }
  return status;
}

// The desktop game with a script played in its window as fast as the script runs, every frame
// pass drawn and presented (a measuring aid: what the window holds over a whole level). The
// player drives the game as it does headless; the window's own input is not read.
int runScriptInWindow(rt::sdl::Video& video, std::unique_ptr<escape::app::Session> start,
                      const escape::app::Options& options, const CommandLine& cl) {
  escape::app::HeadlessHost host(std::move(start), options);
  escape::app::Session& session = host.session();
  std::string error;
  std::unique_ptr<rt::sdl::StageWindow> window =
      video.showStage(session.runtime(), {&session.ads(), &session.video()}, cl.window(), error);
  if (!window) {
    std::cerr << "escape: " << error << '\n';
    return 1;
  }
  window->present();
  // A restart makes a new runtime, which is played on without a window.
  session.runtime().afterFrame = [&window] { window->present(); };
  const int status = playScript(host, cl.windowScript, cl.strict);
  if (host.running()) host.session().runtime().afterFrame = nullptr;
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine cl;
  const std::map<std::string, NetworkMode> networkModes{
      {"system", NetworkMode::System}, {"on", NetworkMode::On}, {"off", NetworkMode::Off}};
  CLI::App cli{"Escape the Rooms: a point-and-click room-escape game."};
  cli.set_version_flag("--version", std::string(escape::settings::kVersion));
  CLI::Option* headless =
      cli.add_flag("--headless", cl.headless, "Run without a window, on a virtual clock, with test doubles of every service");
  cli.add_option("--script", cl.script, "Commands for the headless player, one a line (see the README)")
      ->type_name("FILE")
      ->check(nameRequired("file", "leave the option out to play none"))
      ->needs(headless);
  // A screenshot run is a headless run. Each --screenshot is taken as it is read (so that the
  // headless flag is set before --script needs it), which is why a second one is counted here.
  cli.add_option("--screenshot", cl.screenshot, "Write a PNG of the final frame (runs headless)")
      ->type_name("FILE")
      ->check(nameRequired("file", "leave the option out for no picture"))
      ->trigger_on_parse()
      ->each([headless, given = 0](const std::string&) mutable {
        if (++given > 1) throw CLI::ArgumentMismatch::AtMost("--screenshot", 1, static_cast<size_t>(given));
        headless->add_result("true");
      });
  cli.add_option("--data-dir", cl.dataDir,
                 "Where the saved games live (default: the desktop game's ~/.local/share/escape; for a headless "
                 "run a new temporary directory, removed at its end)")
      ->type_name("DIR")
      ->envname("ESCAPE_DATA_DIR")
      ->check(nameRequired("directory", "leave the option out for the usual place"));
  cli.add_option("--art", cl.artDir, "The art directory, holding game.json")
      ->type_name("DIR")
      ->check(nameRequired("directory", "leave the option out for the game's own art"))
      ->capture_default_str();
  cli.add_flag("--no-game", cl.noGame, "Show the art alone, without the game's code");
  cli.add_option("--window-size", cl.windowSize, "Window size (default: the art's stage size)")
      ->delimiter('x')
      ->type_name("WIDTHxHEIGHT")
      ->check(CLI::Validator(windowSideRefusal, ""));
  addChoice(cli, "--network", cl.network, networkModes, "The network: system (what the machine has), on or off",
            "system|on|off", "system");
  cli.add_option("--ads", cl.ads,
                 "Advertising stand-ins, as the script's ads command takes them (e.g. --ads interstitial nofill video fill)")
      ->expected(0, -1);
  cli.add_flag("--strict", cl.strict, "Fail the run on any fault the game reports: missing art, a table read out of range, a saved game it cannot read back, a store it cannot write");
  cli.add_flag("--trace", cl.trace, "Print hooks run, taps delivered and timers fired");
  cli.add_flag("--captions", cl.captions, "Draw each clip's instance name and frame over it (F2 in the window)");
  const std::map<std::string, rt::sdl::Renderer> renderers{{"software", rt::sdl::Renderer::Software},
                                                            {"gpu", rt::sdl::Renderer::Gpu}};
  addChoice(cli, "--renderer", cl.renderer, renderers,
            "How the window is drawn: software (SDL's own renderer, into the window's pixels) or gpu (the graphics "
            "driver's accelerated renderer)",
            "software|gpu", "software");
  // Measuring aids: start-up and memory of the desktop game, measured from outside.
  CLI::Option* firstFrame = cli.add_flag("--exit-after-first-frame", cl.exitAfterFirstFrame,
                                         "End the desktop game right after its first frame is presented (a measuring aid)");
  cli.add_option("--window-script", cl.windowScript,
                 "Play a headless player's script in the desktop game's window, as fast as it runs, drawing every "
                 "frame (a measuring aid; a data directory of its own unless one is named)")
      ->type_name("FILE")
      ->check(nameRequired("file", "leave the option out for the desktop game"))
      ->excludes(headless)
      ->excludes(firstFrame);
  firstFrame->excludes(headless);
  // Words that are no option are refused here, each quoted, so that an empty one shows too.
  cli.allow_extras();
  CLI11_PARSE(cli, argc, argv);
  if (const std::vector<std::string> extras = cli.remaining(); !extras.empty()) {
    std::cerr << "Not an option or its value:";
    for (const std::string& word : extras) std::cerr << " '" << rt::printable(word) << "'";
    std::cerr << "\nRun with --help for more information.\n";
    return static_cast<int>(CLI::ExitCodes::ExtrasError);
  }

  // The desktop game's front end, loaded for a window only; a headless run loads it for a
  // screenshot, when it has played its script.
  rt::sdl::FrontEnd* frontEnd = nullptr;
  std::unique_ptr<rt::sdl::Video> video;
  if (!cl.headless) {
    std::string error;
    frontEnd = escape::app::desktopFrontEnd(error);
    if (!frontEnd) {
      std::cerr << "escape: " << error << '\n';
      return 1;
    }
    // A window driven by a script ends by a signal as a headless run does; the desktop game
    // takes it as the system closing the app.
    video = frontEnd->startVideo(cl.windowScript.empty() ? rt::sdl::Signals::CloseTheApp : rt::sdl::Signals::EndTheRun);
    if (!video->unavailable().empty()) {
      std::cerr << "No display is available (" << video->unavailable()
                << "); run `escape --headless --script FILE` instead.\n";
      return 1;
    }
    const auto [width, height] = cl.windowSize;
    if (const auto desktop = video->desktopSize(); desktop && (width > desktop->first || height > desktop->second)) {
      std::cerr << "--window-size: " << width << "x" << height << " is larger than the display (" << desktop->first
                << "x" << desktop->second << ")\n";
      return 2;
    }
  }
  rt::Debug::setTracing(cl.trace);

  escape::app::Options options;
  options.artDir = cl.artDir;
  escape::app::TemporaryDataDirectory scratch;
  if (!cl.dataDir.empty()) {
    options.dataDir = cl.dataDir;
  } else if (cl.headless || !cl.windowScript.empty()) {
    std::string error;
    if (!scratch.make(error)) {
      std::cerr << error << '\n';
      return 1;
    }
    options.dataDir = scratch.path();
  } else {
    options.dataDir = rt::StoreDatabase::defaultDirectory();
  }
  options.headless = cl.headless;
  options.frontEnd = frontEnd;
  options.withGame = !cl.noGame;
  options.network = cl.network;
  options.adSettings = cl.ads;
  std::string error;
  auto session = escape::app::Session::create(options, error);
  if (!session) {
    std::cerr << error << '\n';
    return 1;
  }
  if (cl.headless) return runHeadless(std::move(session), options, cl);
  if (!cl.windowScript.empty()) return runScriptInWindow(*video, std::move(session), options, cl);
  return video->runWindow(session->runtime(), session->lifecycle(), {&session->ads(), &session->video()}, cl.window());
}
