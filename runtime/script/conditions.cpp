// The conditions of `expect` and `until`, read from the game and its services.
#include "runtime/core/printable.h"
#include "runtime/script/overloaded.h"
#include "runtime/script/script.h"

namespace rt::script {
namespace {

// Numbers compare by value, and a flag compares equal to 1 or 0.
bool looseEqual(const Value& a, const Value& b) {
  // Both sides are read as doubles, so a script's 1 equals a stored 1.0.
  if (a.is_number() && b.is_number()) return a.get<double>() == b.get<double>();
  if (a.is_boolean() && b.is_number()) return b.get<double>() == (a.get<bool>() ? 1 : 0);
  // The swapped call lands on the case above, so this recursion goes one level deep.
  if (b.is_boolean() && a.is_number()) return looseEqual(b, a);
  // Tables compare element by element so that the loose rules reach nested values: [1, [true]]
  // equals [1.0, [1]]. Tables of different lengths are unequal.
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (!looseEqual(a[i], b[i])) return false;
    }
    return true;
  }
  // What is left compares by JSON's own equality, which is strict about flags inside objects:
  // {"a": true} does not equal {"a": 1}.
  return a == b;
}

// A value as a message shows it: JSON, on one line of printable ASCII, cut when long.
std::string shown(const Value& v) { return printable(v.dump(-1, ' ', false, Value::error_handler_t::replace)); }

// Rebuilds the field as a script writes it: the name A with indexes 2 and 0 gives A[2][0].
std::string fieldText(const FieldPath& f) {
  std::string text = f.name;
  for (size_t i : f.indexes) text += "[" + std::to_string(i) + "]";
  return printable(text);
}

// Follows the field's indexes into the value; nullopt, with `error` saying where, when one is
// outside the table.
std::optional<Value> indexInto(Value v, const FieldPath& f, std::string& error) {
  // Each index narrows v by one level, so in A[2][0] the 0 is checked against the row that 2
  // picked. Without indexes the whole value is returned.
  for (size_t i : f.indexes) {
    // An index into something that is not a table is refused like one past the end; a table of
    // three takes 0 to 2.
    if (!v.is_array() || i >= v.size()) {
      // By now v is the table reached so far, so the message shows the level at which the index
      // failed.
      error = fieldText(f) + ": index " + std::to_string(i) + " is outside " + shown(v);
      return std::nullopt;
    }
    // The element is copied out first, because it lives inside the array that the assignment
    // replaces.
    v = Value(v[i]);
  }
  return v;
}

std::string foundFlag(bool actual) { return std::string("found ") + (actual ? "1" : "0"); }

}  // namespace

// Answers the conditions on the game's fields and services here and leaves the others to checkClip
// through the generic lambda. Overload resolution prefers a lambda that names the exact type, so a
// new kind of condition without one still compiles and ends up in checkClip.
Player::Check Player::check(const Condition& condition) {
  return std::visit(
      Overloaded{
          [&](const cond::Field& c) -> Check {
            std::optional<Value> v = c.ofLevel ? host_.levelField(c.field.name) : host_.rootField(c.field.name);
            // A missing field makes the condition false and nothing more: `until` goes on polling,
            // while `expect` fails with this text.
            if (!v) return {false, "no field " + printable(c.field.name)};
            std::string error;
            std::optional<Value> found = indexInto(std::move(*v), c.field, error);
            if (!found) return {false, error};
            return {looseEqual(*found, c.value), "found " + shown(*found)};
          },
          [&](const cond::StoreEmpty& c) -> Check {
            const bool empty = host_.storeEmpty(c.store);
            // The text may be empty when the condition holds, since the player reads it only after
            // a failure.
            return {empty, empty ? "" : "the store holds a record"};
          },
          [&](const cond::StoreValue& c) -> Check {
            auto found = host_.storeValue(c.store, c.key);
            if (!found) return {false, "the store has no key " + printable(c.key)};
            return {looseEqual(*found, c.value), "found " + shown(*found)};
          },
          [&](const cond::Input& c) -> Check {
            ClipRef root = host_.runtime().stage.root();
            // Both switches of the root must be off; with either one on, the input counts as
            // unlocked.
            const bool locked = !root.mouseChildren() && !root.mouseEnabled();
            return {locked == c.locked, locked ? "input is locked" : "input is unlocked"};
          },
          [&](const cond::Sound& c) -> Check {
            auto playing = host_.soundPlaying(c.name);
            // Without an answer both `playing` and `stopped` fail, so a script cannot pass by
            // asking for silence.
            if (!playing) return {false, "no sound service to ask"};
            return {*playing == c.playing, *playing ? "it is playing" : "it is stopped"};
          },
          [&](const cond::Browser& c) -> Check {
            Check r;
            std::string list;
            // One match among all the opened addresses is enough, and later ones do not undo it.
            // The loop still runs to the end to gather the list for the message.
            for (const auto& url : host_.browserOpened()) {
              r.holds = r.holds || url == c.url;
              list += (list.empty() ? "" : ", ") + url;
            }
            r.found = "opened: " + (list.empty() ? std::string("nothing") : printable(list));
            return r;
          },
          [&](const cond::Ad& c) -> Check {
            // Indexed by AdState, so the words must stay in the order of that enum.
            static const char* const kStates[] = {"shown", "hidden", "loaded"};
            return {host_.adState(c.unit, c.state), std::string("it is not ") + kStates[static_cast<int>(c.state)]};
          },
          [&](const auto&) { return checkClip(condition); },
      },
      condition);
}

// Finds the clip by the condition's path, settles `exists`, and only then insists on a clip for
// the conditions that read one.
Player::Check Player::checkClip(const Condition& condition) {
  auto pathOf = [](const auto& c) -> std::string {
    // Lets the one lambda compile for every alternative: those without a path give an empty one.
    if constexpr (requires { c.path; }) {
      return c.path;
    } else {
      return {};
    }
  };
  const std::string path = std::visit(pathOf, condition);
  ClipRef clip = host_.runtime().stage.find(path);
  // Tested before the clip is required, because a clip that is not there is a proper answer here:
  // `exists 0` then holds.
  if (const auto* f = std::get_if<cond::Flag>(&condition); f && f->flag == ClipFlag::Exists) {
    return {clip.alive() == f->on, foundFlag(clip.alive())};
  }
  if (!clip) return {false, "no clip at " + printable(path)};
  return std::visit(Overloaded{
                        [&](const cond::Label& c) -> Check {
                          const std::string label = clip.label();
                          // "(none)" is for the message alone; the comparison uses the label
                          // itself, so an empty label in the script matches a frame without one.
                          return {label == c.label, "found label " + (label.empty() ? std::string("(none)") : label) +
                                                        " on frame " + std::to_string(clip.frame())};
                        },
                        [&](const cond::Frame& c) -> Check {
                          return {clip.frame() == c.frame, "found frame " + std::to_string(clip.frame())};
                        },
                        [&](const cond::Flag& c) -> Check {
                          bool actual = false;
                          switch (c.flag) {
                            case ClipFlag::Visible: actual = clip.visible(); break;
                            case ClipFlag::Playing: actual = clip.playing(); break;
                            case ClipFlag::Glow: actual = clip.glow().has_value(); break;
                            case ClipFlag::Hand: actual = clip.handCursor(); break;
                            // Answered before the clip was required; the case keeps the switch
                            // complete over the enum.
                            case ClipFlag::Exists: actual = true; break;
                          }
                          return {actual == c.on, foundFlag(actual)};
                        },
                        [&](const cond::Text& c) -> Check {
                          return {clip.text() == c.text, "found text " + shown(clip.text())};
                        },
                        [&](const cond::TextMatches& c) -> Check {
                          // The pattern may match anywhere in the text, whereas the plain text
                          // condition needs the whole of it to be equal.
                          return {c.pattern.search(clip.text()), "found text " + shown(clip.text())};
                        },
                        [&](const cond::ClipValue& c) -> Check {
                          const Value found = clip.value(c.name);
                          return {looseEqual(found, c.value), "found " + shown(found)};
                        },
                        [&](const auto&) -> Check {
                          // std::visit needs an arm for every alternative; check answers these
                          // kinds itself before it comes here.
                          return {false, "not a condition of a clip"};
                        },
                    },
                    condition);
}

}  // namespace rt::script
