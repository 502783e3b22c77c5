#pragma once
// Clips: instances of art symbols, reached by the game only through checked handles.
//
// A ClipRef knows when its clip has been destroyed; every operation on a destroyed clip is a
// harmless no-op that returns a neutral value. See stage.h for the rules that frame changes,
// frame hooks and input follow.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

using Value = nlohmann::json;
class ClipNode;
class ClipRef;
struct Symbol;

struct Listener;

// A glow around a clip. Alpha and strength above the display's maximum are clamped to it.
struct Glow {
  static constexpr double kMaxAlpha = 1.0;
  static constexpr double kMaxStrength = 255.0;
  uint32_t color = 0xFF0000;
  double alpha = 1, blurX = 5, blurY = 5, strength = 2;
  int quality = 1;
  bool inner = false, knockout = false;
};

struct Point {
  double x = 0, y = 0;
};

class ClipRef {
 public:
  ClipRef() = default;
  explicit ClipRef(const std::shared_ptr<ClipNode>& node);

  bool alive() const;
  explicit operator bool() const { return alive(); }
  // Two handles are equal when they name the same clip (even once it is destroyed).
  bool operator==(const ClipRef& other) const;
  void reset() {
    node_.reset();
    raw_ = nullptr;
  }

  // Identity and tree.
  std::string name() const;
  std::string path() const;  // instance names from the root, separated by '/'
  const Symbol* symbol() const;
  ClipRef parent() const;
  // A child by instance name; a missing child is reported (see Debug::fault) and gives an
  // empty handle. `find` is the quiet form for code that tests whether a child exists.
  ClipRef child(std::string_view name) const;
  ClipRef find(std::string_view name) const;
  // Resolves "a/b/c" below this clip, quietly.
  ClipRef descendant(std::string_view path) const;
  std::vector<ClipRef> children() const;
  int numChildren() const;
  int childIndex() const;  // place in the parent's child order, -1 without parent
  void raiseToTop();
  void setChildIndex(int index);  // clamped to the parent's child count

  // Timeline.
  int frame() const;
  std::string label() const;  // the last label at or before the current frame; empty if none
  std::optional<int> frameOf(std::string_view label) const;
  bool playing() const;
  void stop();
  void play();
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);
  void nextFrame();  // one frame on, stopped there (wraps to frame 1 after the last)

  // Frame hooks: one per frame; attaching replaces the earlier hook of that frame.
  void setHook(int frame, std::string name, std::function<void()> fn);
  void setHook(std::string_view label, std::string name, std::function<void()> fn);

  // Placement and looks.
  double x() const;
  double y() const;
  void setX(double x);
  void setY(double y);
  void setPosition(double x, double y) { setX(x), setY(y); }
  double width() const;
  double height() const;
  Point stagePosition() const;  // top left of the clip in stage coordinates
  Point pointer() const;        // the pointer's position within this clip
  bool visible() const;
  void setVisible(bool on);
  bool handCursor() const;
  void setHandCursor(bool on);
  bool mouseEnabled() const;        // taps on the clip itself
  bool mouseChildren() const;       // taps on its children
  void setMouseEnabled(bool on);
  void setMouseChildren(bool on);

  // Listeners.
  void addTap(Listener l);
  void removeTap(std::string_view key);
  bool hasTap(std::string_view key) const;
  int tapCount() const;
  void addPress(Listener l);
  void removePress(std::string_view key);

  // Glow.
  void setGlow(const Glow& g);
  void clearGlow();
  std::optional<Glow> glow() const;

  // Text fields.
  bool isText() const;
  std::string text() const;
  void setText(std::string_view text);
  double fontSize() const;

  // Attached named values, living and dying with the instance.
  Value value(std::string_view name) const;  // null when unset
  bool hasValue(std::string_view name) const;
  void setValue(std::string_view name, Value v);
  int intValue(std::string_view name, int fallback = 0) const;

  std::shared_ptr<ClipNode> lock() const;

 private:
  // The clip while it exists, without taking a hold on it: for what runs no game code and so
  // cannot destroy it meanwhile. What may (jumps, hooks, listeners, moves) holds it instead.
  ClipNode* peek() const;
  std::weak_ptr<ClipNode> node_;
  ClipNode* raw_ = nullptr;  // valid while node_ has not expired
};

struct TapEvent {
  ClipRef target;   // the clip the pointer hit
  ClipRef current;  // the clip whose listener runs
};

// A tap or press listener. Named listeners are identified by their name: adding the same name
// twice to one clip has no effect. Unique listeners are distinct from every other listener.
struct Listener {
  std::string key;
  std::shared_ptr<const std::function<void(const TapEvent&)>> fn;

  static Listener named(std::string name, std::function<void(const TapEvent&)> fn);
  static Listener unique(std::function<void(const TapEvent&)> fn);
};

}  // namespace rt
