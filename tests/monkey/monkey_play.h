#pragma once
// The monkey's run: what it chooses (input_choice.cpp) and how it runs and checks each input
// (monkey.cpp).
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/level_engine.h"
#include "shell/main_class.h"
#include "tests/monkey/headless_game.h"
#include "tests/monkey/monkey.h"
#include "tests/monkey/road.h"
#include "tests/services/debug_capture.h"

namespace escape::monkey {

// One seeded run on one data directory, with the app started anew after each quit.
class Monkey {
 public:
  // Takes over the debug output for the run, and watches for the faults the game reports.
  Monkey(const MonkeyOptions& options, std::vector<Road> roads);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  MonkeyResult run();

 private:
  static constexpr size_t kLogLines = 20;
  static constexpr double kPanelPage = 340;  // the panel shows this much of its content
  static constexpr int kMostBlocked = 24;     // then the step is given up

  // ---- the game ----
  app::Session& session() { return game_->session(); }
  MainClass& main() { return *session().game(); }
  LevelEngine* level() { return main().liveLevel(); }
  rt::Stage& stage() { return session().runtime().stage; }
  std::string screen() { return stage().root().label(); }
  bool adShowing() { return session().ads().interstitialShowing() || session().video().showing(); }
  std::string levelLabel() { return level() ? level()->levelClip().label() : std::string(); }

  // ---- choosing an input ----
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  template <class T>
  const T& pick(const std::vector<T>& v) {
    return v[static_cast<size_t>(between(0, static_cast<int>(v.size()) - 1))];
  }
  std::string chooseInput();
  std::string clipInput();
  std::string pointInput();
  std::optional<std::string> roadInput();
  bool canCheckFreshStart();
  bool shown(const rt::ClipRef& clip);  // it and its parents visible
  bool continueOffered(const std::string& levelPath);
  std::optional<std::string> clearWay(const rt::ClipRef& target);
  std::optional<std::string> pageTo(const rt::ClipRef& item);
  // Whether a player's pointer can reach the clip at `path` (see reachablePoint).
  bool reachable(const std::string& path);
  std::optional<std::string> tapOn(const std::string& path);  // "tap PATH" where reachable

  // ---- running it ----
  // Runs one line of the headless player and keeps it in the script when it did something.
  bool perform(const std::string& line);
  // Keeps a line that ran in the script and the journal, as an input when `input`.
  void record(const std::string& line, bool input = true);
  // The system closes the app and starts it anew on the same saved games, as the player's
  // `restart` does; the saved games in between are where the script starts again.
  bool restart();
  // The rules after an input; false (with failure_ set) when one is broken.
  bool checkAfter(const std::string& target);
  bool fail(const std::string& what, const std::vector<std::string>& reproduction = {});
  bool freshStart();
  void noteCoverage(const std::string& target);
  std::string targetOf(const std::string& line);

  const MonkeyOptions& options_;
  std::mt19937_64 rng_;
  std::vector<Road> roads_;
  app::Options app_;
  std::unique_ptr<HeadlessGame> game_;

  // What was done from one start of the app on, on the saved games that start found.
  struct Stretch {
    std::shared_ptr<InputJournal> inputs;
    SavedGames savedGames;
    int inputsBefore = 0;  // inputs of the run before it
  };
  Stretch stretch(SavedGames savedGames) const;
  // The current stretch, and the one before it until the start that ended it has passed its
  // checks (a fault of the closing or the start shows in the stretch before).
  Stretch script_;
  std::optional<Stretch> before_;
  int inputs_ = 0;
  std::optional<std::string> failure_;
  std::vector<std::string> reproduction_;
  rt::testing::DebugCapture log_{kLogLines};
  rt::FaultWatch faults_;
  Coverage coverage_;

  std::deque<std::string> planned_;  // inputs that follow the one just chosen
  size_t road_ = 0;             // the road followed in this stretch
  std::vector<size_t> roadAt_;  // where each road goes on
  int roadLeft_ = 0;
  int roadBlocked_ = 0;  // inputs the road's step has waited for what is in its way
  bool roadMixed_ = false;
  bool deactivated_ = false, networkOff_ = false;

  std::weak_ptr<LevelEngine> lastLevel_;
  std::string lastLabel_;
  int lastLevelNum_ = 0;
};

}  // namespace escape::monkey
