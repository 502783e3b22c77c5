// The game's one program: the desktop game, the headless script player and the screenshot tool.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/headless_host.h"
#include "app/session.h"
#include "build_settings.h"
#include "runtime/core/debug.h"
#include "runtime/sdl/desktop.h"
#include "runtime/store/local_store.h"

namespace {

using escape::app::NetworkMode;

struct CommandLine {
  bool headless = false;
  std::string script, screenshot, dataDir, artDir = ESCAPE_ART_DIR, windowSize, network = "system";
  std::vector<std::string> ads;
  bool noGame = false, strict = false, trace = false;
};

std::optional<std::string> readText(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

int runHeadless(std::unique_ptr<escape::app::Session> start, const escape::app::Options& options, const CommandLine& cl) {
  escape::app::HeadlessHost host(std::move(start), options);
  int status = 0;
  if (!cl.script.empty()) {
    auto text = readText(cl.script);
    if (!text) {
      std::cerr << cl.script << ": cannot read the script\n";
      return 2;
    }
    rt::script::Player player(host, std::cout, rt::script::Options{cl.strict});
    status = player.run(rt::script::parse(*text, cl.script), cl.script);
  }
  if (!cl.screenshot.empty()) {
    std::string error;
    escape::app::Session& session = host.session();
    if (!rt::sdl::writeScreenshot(session.runtime(), {&session.ads(), &session.video()}, cl.screenshot, error)) {
      std::cerr << "screenshot: " << error << '\n';
      return status ? status : 1;
    }
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine cl;
  CLI::App cli{"Escape the Rooms: a point-and-click room-escape game."};
  cli.set_version_flag("--version", std::string(escape::settings::kVersion));
  cli.add_flag("--headless", cl.headless, "Run without a window, on a virtual clock, with test doubles of every service");
  cli.add_option("--script", cl.script, "Commands for the headless player, one a line (see the README)");
  cli.add_option("--screenshot", cl.screenshot, "Write a PNG of the final frame (runs headless)");
  cli.add_option("--data-dir", cl.dataDir, "Where the saved games live (also ESCAPE_DATA_DIR)");
  cli.add_option("--art", cl.artDir, "The art directory, holding game.json")->capture_default_str();
  cli.add_flag("--no-game", cl.noGame, "Show the art alone, without the game's code");
  cli.add_option("--window-size", cl.windowSize, "Window size as WIDTHxHEIGHT (default: the art's stage size)");
  cli.add_option("--network", cl.network, "The network: system (what the machine has), on or off")
      ->check(CLI::IsMember({"system", "on", "off"}))
      ->capture_default_str();
  cli.add_option("--ads", cl.ads,
                 "Advertising stand-ins, as the script's ads command takes them (e.g. --ads interstitial nofill video fill)")
      ->expected(0, -1);
  cli.add_flag("--strict", cl.strict, "Fail the script when the game addresses art that is not there");
  cli.add_flag("--trace", cl.trace, "Print hooks run, taps delivered and timers fired");
  CLI11_PARSE(cli, argc, argv);

  if (!cl.screenshot.empty()) cl.headless = true;
  if (!cl.script.empty() && !cl.headless) {
    std::cerr << "--script runs in the headless player: add --headless\n";
    return 2;
  }
  int width = 0, height = 0;
  if (!cl.windowSize.empty() && std::sscanf(cl.windowSize.c_str(), "%dx%d", &width, &height) != 2) {
    std::cerr << "--window-size: expected WIDTHxHEIGHT, found " << cl.windowSize << '\n';
    return 2;
  }
  if (!cl.headless) {
    std::string why;
    if (!rt::sdl::displayAvailable(why)) {
      std::cerr << "No display is available (" << why << "); run `escape --headless --script FILE` instead.\n";
      return 1;
    }
  }
  rt::Debug::setTracing(cl.trace);

  escape::app::Options options;
  options.artDir = cl.artDir;
  options.dataDir = !cl.dataDir.empty() ? std::filesystem::path(cl.dataDir) : rt::StoreDatabase::defaultDirectory();
  options.headless = cl.headless;
  options.withGame = !cl.noGame;
  options.network = cl.network == "on" ? NetworkMode::On : cl.network == "off" ? NetworkMode::Off : NetworkMode::System;
  options.adSettings = cl.ads;
  std::string error;
  auto session = escape::app::Session::create(options, error);
  if (!session) {
    std::cerr << error << '\n';
    return 1;
  }
  if (cl.headless) return runHeadless(std::move(session), options, cl);
  return rt::sdl::runWindow(session->runtime(), session->lifecycle(), {&session->ads(), &session->video()},
                            rt::sdl::WindowOptions{width, height, {}});
}
