#pragma once
// The runtime's debug output: traces and reports meant for developers, never for the player;
// and the one channel through which the game reports faults it finds in itself.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// A fault the game found in itself and went on from: art it addressed that is not there (it gets
// an empty handle), a table index out of range (it lands on a scratch entry), a level whose rows
// and art disagree, a saved game it cannot read back, a store it cannot read or write.
struct Fault {
  enum class Kind { Art, Table, Level, SavedGame, Store };
  Kind kind;
  std::string what;

  // What went wrong, in one line: "the game addressed art that is not there: ...".
  std::string describe() const;
  bool operator==(const Fault&) const = default;
};

class Debug {
 public:
  using Sink = std::function<void(std::string_view)>;

  // Writes one line to the debug output (standard error unless a sink is set).
  static void log(std::string_view line);
  // Sets the sink (null: standard error) and returns the one it replaces.
  static Sink setSink(Sink sink);

  // Trace lines (hooks run, taps delivered, timers fired) are written only while tracing is on.
  static void setTracing(bool on);
  static bool tracing();
  static void trace(std::string_view category, std::string_view what);

  // Reports a fault: always logged ("art: ...", "game: ...", "store: ..."), and kept by every
  // FaultWatch alive, so that a strict script, a test or the monkey fails on it.
  static void fault(Fault::Kind kind, std::string_view what);
};

// Keeps every fault reported while it lives. Watches may be nested: each one alive sees each
// fault (the strict script player has one, a test around it may have another).
class FaultWatch {
 public:
  FaultWatch();
  ~FaultWatch();
  FaultWatch(const FaultWatch&) = delete;
  FaultWatch& operator=(const FaultWatch&) = delete;

  // The faults kept since the last take, oldest first; the watch is empty afterwards.
  std::vector<Fault> take();
  bool empty() const { return faults_.empty(); }
  const std::vector<Fault>& faults() const { return faults_; }

 private:
  friend class Debug;
  std::vector<Fault> faults_;
};

}  // namespace rt
