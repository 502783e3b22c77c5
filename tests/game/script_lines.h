#pragma once
// Lines of the headless player (README "The headless player"), one function a line, for the
// tests' scripts: a script reads as the list of what the player does and checks,
//
//   play({tap(s + "/clickmc"), expectLabel(s, "a2"), untilLabel(s, "a3"), "expect input unlocked"});
//
// Each function makes exactly the line that the player reads; lines without a changing part are
// written as they stand.
#include <string>

#include "runtime/core/clip.h"

namespace escape::testing {

inline std::string tap(const std::string& path) { return "tap " + path; }
inline std::string press(const std::string& path) { return "press " + path; }
// A tap or press that must not reach the clip (input locked, the clip covered...): nothing is
// delivered, and the line fails if the tap would reach it.
inline std::string tapRefused(const std::string& path) { return tap(path) + " refused"; }
inline std::string pressRefused(const std::string& path) { return press(path) + " refused"; }

// Frame passes until the clip shows the label, for at most `withinMs` of the virtual clock.
inline std::string untilLabel(const std::string& path, const std::string& label, int withinMs = 1000) {
  return "until " + path + " label \"" + label + "\" within " + std::to_string(withinMs);
}

// The clip at `path` is in this state: "label", "frame", "hand"...
inline std::string expectClip(const std::string& path, const std::string& state, const std::string& value) {
  return "expect " + path + " " + state + " " + value;
}
inline std::string expectLabel(const std::string& path, const std::string& label) {
  return expectClip(path, "label", "\"" + label + "\"");
}
inline std::string expectText(const std::string& path, const std::string& text) {
  return expectClip(path, "text", "\"" + text + "\"");
}
inline std::string expectFrame(const std::string& path, int frame) {
  return expectClip(path, "frame", std::to_string(frame));
}
// States that are on (1) or off (0).
inline std::string expectHand(const std::string& path, int on) { return expectClip(path, "hand", std::to_string(on)); }
inline std::string expectVisible(const std::string& path, int on) {
  return expectClip(path, "visible", std::to_string(on));
}
inline std::string expectExists(const std::string& path, int on) {
  return expectClip(path, "exists", std::to_string(on));
}
inline std::string expectPlaying(const std::string& path, int on) {
  return expectClip(path, "playing", std::to_string(on));
}
inline std::string expectGlow(const std::string& path, int on) { return expectClip(path, "glow", std::to_string(on)); }
// A value the game keeps on the clip.
inline std::string expectValue(const std::string& path, const std::string& name, const rt::Value& value) {
  return expectClip(path, "value " + name, value.dump());
}

// A field of the live level object (NAME, NAME[i] or NAME[i][j]); its step flag HIT_ARR[flag].
inline std::string expectLevel(const std::string& field, const rt::Value& value) {
  return "expect level " + field + " " + value.dump();
}
inline std::string expectFlag(int flag, int value) {
  return expectLevel("HIT_ARR[" + std::to_string(flag) + "]", value);
}
// A field of the app shell's root object.
inline std::string expectShell(const std::string& field, const rt::Value& value) {
  return "expect flag " + field + " " + value.dump();
}

}  // namespace escape::testing
