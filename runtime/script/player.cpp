/*
 * Runs a parsed script against a Host and stops at the first command that fails. run() gives each
 * command to execute(), which chooses the handler by the type of its action; an empty string means
 * success, and any other text becomes the reason in the printed failure. Conditions go through
 * check(), once for expect and again after each frame for until. Faults the game reports are
 * gathered in faults_ and taken after each command, so that in strict mode they count against the
 * command that was running.
 */
#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <sstream>

#include "runtime/core/printable.h"
#include "runtime/script/overloaded.h"
#include "runtime/script/script.h"

namespace rt::script {
namespace {

// %g keeps six significant digits and drops trailing zeros: 12.0 prints as 12, 0.5 as 0.5 and
// 1234567 as 1.23457e+06.
std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// The clip tree printed for `dump`: each clip with its frame and label, or its text, its top
// left on the stage, its size, and its states.
std::string describeTree(const ClipRef& clip) {
  std::ostringstream out;
  // A std::function, because the lambda has to call itself by name.
  std::function<void(const ClipRef&, int)> walk = [&](const ClipRef& c, int depth) {
    // The clip the walk starts from shows its full path, those below only their names: the indent
    // of two blanks a level gives their place.
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << (depth == 0 ? c.path() : c.name());
    if (c.isText()) {
      // Written as a JSON text, so a line break inside it stays escaped and the clip keeps to one
      // line. The replace handler matters: by default dump() throws on invalid UTF-8.
      out << " text " << Value(c.text()).dump(-1, ' ', false, Value::error_handler_t::replace);
    } else {
      out << " [" << (c.symbol() ? c.symbol()->name : "?") << "] frame " << c.frame();
      if (!c.label().empty()) out << " (" << c.label() << ")";
    }
    const Point at = c.stagePosition();
    out << " at " << number(at.x) << "," << number(at.y) << " size " << number(c.width()) << "x" << number(c.height());
    if (!c.visible()) out << " hidden";
    if (c.playing()) out << " playing";
    if (c.handCursor()) out << " hand";
    if (c.glow()) out << " glow";
    out << '\n';
    for (const ClipRef& child : c.children()) walk(child, depth + 1);
  };
  if (clip) walk(clip, 0);
  return out.str();
}

const char* verbOf(PointerKind kind) { return kind == PointerKind::Tap ? "tap" : "press"; }

}  // namespace

Player::Player(Host& host, std::ostream& out, Options options) : host_(host), out_(out), options_(options) {}

int Player::run(const Parsed& script, const std::string& file) {
  // A script that did not parse runs nothing; its message already names the file and line.
  if (!script.error.empty()) {
    say(script.error + '\n');
    return 1;
  }
  faults_.take();  // what came before the script is not its doing
  for (const Command& c : script.commands) {
    std::string error = execute(c);
    const std::vector<Fault> faults = faults_.take();
    // The command's own error comes first; a fault is reported only when there is none, and then
    // just the first of them.
    if (error.empty() && options_.strict && !faults.empty()) error = faults.front().describe();
    if (!error.empty()) {
      say(printable(file) + ":" + std::to_string(c.line) + ": " + printable(c.text) + ": " + error + '\n');
      return 1;
    }
  }
  return 0;
}

std::string Player::execute(const Command& c) {
  Runtime& rt = host_.runtime();
  // The handlers must all return std::string, as std::visit needs one result type; those with
  // return {} spell it out because it cannot be deduced. An action type without a handler does not
  // compile.
  return std::visit(Overloaded{
                        [&](const cmd::Frames& f) -> std::string {
                          for (long i = 0; i < f.count; ++i) rt.loop.runToNextFrame();
                          return {};
                        },
                        [&](const cmd::Wait& w) -> std::string {
                          rt.loop.runFor(w.ms);
                          return {};
                        },
                        [&](const cmd::Until& u) { return waitUntil(u); },
                        [&](const cmd::Pointer& p) { return pointer(p); },
                        [&](const cmd::PointerAt& p) -> std::string {
                          const Point at{p.x, p.y};
                          auto d = p.kind == PointerKind::Tap ? rt.stage.tapAt(at) : rt.stage.pressAt(at);
                          // A point that reaches nothing is only traced and the command still
                          // succeeds, unlike tap PATH, which fails when its clip is not reached.
                          if (d != Stage::Delivery::Delivered) {
                            Debug::trace(verbOf(p.kind),
                                         number(p.x) + " " + number(p.y) + " got nothing: " + Stage::describe(d));
                          }
                          return {};
                        },
                        [&](const cmd::Key& k) -> std::string {
                          host_.lifecycle().deliverKey(k.key);
                          return {};
                        },
                        [&](const cmd::App& a) -> std::string {
                          // Coming back takes two deliveries, the stage's activation before the
                          // app's; going away takes one.
                          if (a.activate) {
                            host_.lifecycle().deliverStageActivate();
                            host_.lifecycle().deliverActivate();
                          } else {
                            host_.lifecycle().deliverDeactivate();
                          }
                          return {};
                        },
                        [&](const cmd::Network& n) { return host_.network(n.on); },
                        [&](const cmd::Restart&) { return host_.restart(); },
                        [&](const cmd::Opener& o) { return host_.browserOpener(o.present); },
                        [&](const cmd::Ads& a) { return host_.ads(a.words); },
                        [&](const cmd::Expect& e) -> std::string {
                          Check r = check(e.condition);
                          if (r.holds) return {};
                          return r.found.empty() ? "it does not hold" : r.found;
                        },
                        [&](const cmd::Dump& d) -> std::string {
                          // The parser leaves the path empty for a bare dump, which means the
                          // whole tree.
                          ClipRef clip = d.path.empty() ? rt.stage.root() : rt.stage.find(d.path);
                          if (!clip) return "no clip at " + printable(d.path);
                          say(describeTree(clip));
                          return {};
                        },
                        [&](const cmd::Trace& t) -> std::string {
                          Debug::setTracing(t.on);
                          return {};
                        },
                        [&](const cmd::Echo& e) -> std::string {
                          say(printable(e.text, e.text.size()) + '\n');
                          return {};
                        },
                    },
                    c.action);
}

// Each line goes out whole as soon as it is written: a harness reading through a pipe or a file
// has it even when the run is killed right after.
void Player::say(const std::string& lines) { out_ << lines << std::flush; }

std::string Player::waitUntil(const cmd::Until& until) {
  Runtime& rt = host_.runtime();
  // The loop's clock counts microseconds: a limit of 500 ms is 500000 added to now, any fraction
  // of a microsecond being cut off.
  const Micros deadline = rt.loop.now() + static_cast<Micros>(until.withinMs * 1000);
  for (;;) {
    // Checked before any frame runs, so a condition that already holds passes without moving the
    // clock, even with a limit of 0.
    Check r = check(until.condition);
    if (r.holds) return {};
    // A frame due exactly at the deadline still runs. With 100 ms from time 0 and frames at 40, 80
    // and 120 ms, the condition is checked at 0, 40 and 80; the wait then fails with the clock
    // left at 80.
    if (rt.loop.nextFrameTime() > deadline) {
      return "did not hold within " + number(until.withinMs) + " ms: " + (r.found.empty() ? "it never held" : r.found);
    }
    rt.loop.runToNextFrame();
  }
}

// A tap or press by path goes where a pointer reaches the clip, through the hit test; a clip
// that a pointer cannot reach fails the command with what refused it, unless the script says
// the tap is refused.
std::string Player::pointer(const cmd::Pointer& p) {
  Stage& stage = host_.runtime().stage;
  const std::string verb = verbOf(p.kind);
  ClipRef target = stage.find(p.path);
  if (!target) return "no clip at " + printable(p.path);
  // Both forms of the command rest on this one aim, so refused tests the same reach that a plain
  // tap would use, without delivering anything.
  const Stage::Aim aim = stage.aim(target);
  const bool reaches = aim.outcome == Stage::Delivery::Delivered;
  if (p.refused) {
    if (!reaches) return {};
    // The hit can be a clip inside the target; the message then gives that clip's path, to show
    // what took the pointer.
    return "the " + verb + " reached " + (aim.hit == target ? std::string("it") : aim.hit.path() + ", inside it,") +
           " at " + number(aim.at.x) + "," + number(aim.at.y) + ", but the script says it is refused";
  }
  if (!reaches) return "the " + verb + " was refused: " + aim.why();
  // Delivers at the stage point the aim found, as tapat would, not to the clip directly.
  p.kind == PointerKind::Tap ? stage.tapAt(aim.at) : stage.pressAt(aim.at);
  return {};
}

}  // namespace rt::script
