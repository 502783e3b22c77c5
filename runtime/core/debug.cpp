/*
 * Sends debug lines to one replaceable sink and hands reported faults to the watches that are
 * alive. The state is a single static object made on first use, and nothing here locks, so calls
 * belong on one thread. A fault is logged first and then copied to each registered watch. Watches
 * are held by plain pointer: the constructor registers one and the destructor takes it out again.
 */
#include "runtime/core/debug.h"

#include <algorithm>
#include <iostream>

namespace rt {
namespace {

struct DebugState {
  Debug::Sink sink;
  bool tracing = false;
  std::vector<FaultWatch*> watches;
};
DebugState& state() {
  static DebugState s;
  return s;
}

struct KindText {
  const char* logPrefix;  // how the debug output has always named the part that found it
  const char* leadIn;     // what the fault means, for a failing script or test
};
KindText textOf(Fault::Kind kind) {
  switch (kind) {
    case Fault::Kind::Art: return {"art: ", "the game addressed art that is not there"};
    case Fault::Kind::Table: return {"game: ", "the game indexed a table outside its entries"};
    case Fault::Kind::Level: return {"game: ", "a level's rows and its art disagree"};
    case Fault::Kind::SavedGame: return {"game: ", "the game could not read back a saved game"};
    case Fault::Kind::Store: return {"store: ", "a store could not be read or written"};
  }
  return {"game: ", "the game reported a fault"};
}

}  // namespace

std::string Fault::describe() const { return std::string(textOf(kind).leadIn) + ": " + what; }

void Debug::log(std::string_view line) {
  if (state().sink) {
    state().sink(line);
  } else {
    std::cerr << line << '\n';
  }
}

Debug::Sink Debug::setSink(Sink sink) {
  // After the swap the parameter holds the earlier sink, which the caller can keep and put back
  // later.
  std::swap(state().sink, sink);
  return sink;
}
void Debug::setTracing(bool on) { state().tracing = on; }
bool Debug::tracing() { return state().tracing; }

void Debug::trace(std::string_view category, std::string_view what) {
  if (!state().tracing) return;
  std::string line = "trace ";
  line += category;
  line += ": ";
  line += what;
  log(line);
}

void Debug::fault(Fault::Kind kind, std::string_view what) {
  std::string line = textOf(kind).logPrefix;
  line += what;
  log(line);
  // Each watch gets its own copy, so taking the faults from one leaves the others as they were.
  for (FaultWatch* watch : state().watches) watch->faults_.push_back(Fault{kind, std::string(what)});
}

FaultWatch::FaultWatch() { state().watches.push_back(this); }

FaultWatch::~FaultWatch() {
  auto& watches = state().watches;
  // Found by address, so watches may end in any order.
  watches.erase(std::remove(watches.begin(), watches.end(), this), watches.end());
}

std::vector<Fault> FaultWatch::take() {
  std::vector<Fault> out;
  out.swap(faults_);
  return out;
}

}  // namespace rt
