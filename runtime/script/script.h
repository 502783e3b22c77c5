#pragma once
// The headless script player: reads one command a line and runs the game on the virtual clock.
//
//   frames N                 run N frame passes
//   wait MS                  advance the clock by MS milliseconds
//   until CONDITION [within MS]   advance frame by frame until CONDITION holds (default 10000 ms)
//   tap PATH | press PATH    a tap or press where a pointer reaches that clip (Stage::aim); the
//                            command fails when the clip cannot be reached, saying what refused it
//   tap PATH refused | press PATH refused   the tap or press must not reach the clip; nothing
//                            is delivered
//   tapat X Y | pressat X Y  deliver through the hit test at a stage point
//   key back|menu|search     a device key
//   app deactivate|activate  the app goes to the background / comes back
//   network off|on           the network goes away / comes back
//   restart                  the system closes the app (it is deactivated first) and starts it
//                            anew on the same saved games
//   browser opener|noopener  the machine has a program that opens web pages, or none
//   ads ...                  drive the advertising stand-ins
//   expect CONDITION         fail unless CONDITION holds
//   dump [PATH]              print the clip tree, with each clip's place on the stage and size
//   trace on|off             print hooks run, taps delivered and timers fired
//   echo TEXT                print TEXT
//
// Conditions:
//   PATH label L | PATH frame N | PATH visible 0|1 | PATH exists 0|1 | PATH playing 0|1
//   PATH glow 0|1 | PATH hand 0|1 | PATH text "T" | PATH text matches PATTERN | PATH value NAME V
//   flag NAME V              a field of the root object (true/false and 1/0 are the same)
//   level NAME V             a field of the live level object; NAME[i] and NAME[i][j] index tables
//   store NAME KEY JSON | store NAME empty
//   input locked|unlocked
//   sound NAME playing|stopped
//   browser opened URL
//   ad interstitial|video|banner shown|hidden|loaded
//
// PATH names clips by instance names from the root clip, separated by '/'; "/" is the root.
// '#' starts a comment. A word may be written in double quotes (a JSON text: blanks, '#' and
// escapes inside); labels and texts may go without. Values V are JSON ("a2" needs its quotes;
// 0, [1, 2], null). Patterns are RE2 syntax, matched anywhere in the text.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/debug.h"
#include "runtime/core/runtime.h"
#include "runtime/script/command.h"
#include "runtime/services/lifecycle.h"

namespace rt::script {

// What the player needs of the game and its services.
class Host {
 public:
  virtual ~Host() = default;
  virtual Runtime& runtime() = 0;
  virtual Lifecycle& lifecycle() = 0;
  // Each returns an empty text when done, else what went wrong.
  virtual std::string network(bool on) = 0;
  virtual std::string restart() = 0;
  virtual std::string browserOpener(bool present) = 0;
  virtual std::string ads(const std::vector<std::string>& words) = 0;
  // Reads for conditions: a value when there is one, nullopt when the thing does not exist.
  virtual std::optional<Value> rootField(const std::string& name) = 0;
  virtual std::optional<Value> levelField(const std::string& name) = 0;
  virtual std::optional<Value> storeValue(const std::string& store, const std::string& key) = 0;
  virtual bool storeEmpty(const std::string& store) = 0;
  virtual std::optional<bool> soundPlaying(const std::string& name) = 0;
  virtual std::vector<std::string> browserOpened() = 0;
  virtual bool adState(AdUnit unit, AdState state) = 0;
};

struct Options {
  bool strict = false;  // a fault the game reports (rt::Fault) fails the command during which it came
};

class Player {
 public:
  Player(Host& host, std::ostream& out, Options options = {});
  // Runs every command; returns 0 when all succeeded, else prints the failure and returns 1.
  int run(const Parsed& script, const std::string& file);
  // Runs one command; returns an empty text on success, else what was found instead. Faults the
  // game reports meanwhile are left to the caller (run() takes them in strict mode).
  std::string execute(const Command& c);

 private:
  struct Check {
    bool holds = false;
    std::string found;  // what was found, for a condition that does not hold
  };
  Check check(const Condition& condition);
  Check checkClip(const Condition& condition);
  std::string waitUntil(const cmd::Until& until);
  std::string pointer(const cmd::Pointer& pointer);
  void say(const std::string& lines);

  Host& host_;
  std::ostream& out_;
  Options options_;
  FaultWatch faults_;
};

}  // namespace rt::script
