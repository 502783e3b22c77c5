#pragma once
// The runtime's side of a clip. Game code never sees this type: it holds ClipRef handles.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/art.h"
#include "runtime/core/clip.h"
#include "runtime/core/stage.h"

namespace rt {

struct Hook {
  std::string name;
  std::shared_ptr<const std::function<void()>> fn;
};

class ClipNode : public std::enable_shared_from_this<ClipNode> {
 public:
  ClipNode(Stage& stage, const Symbol* symbol, const Placement* placement, int placementIndex);

  // What the walks over the tree read (the frame pass's list of playing clips, the hit test,
  // drawing) comes first, so that a walk reads one short stretch of each clip.
  std::vector<std::shared_ptr<ClipNode>> children;
  ClipNode* parent = nullptr;  // valid while attached: the parent owns its children
  double x = 0, y = 0, w = 0, h = 0;
  bool visible = true, mouseEnabled = true, mouseChildren = true;

 private:
  bool playing_ = false;

 public:
  const std::array<double, 4>* mask = nullptr;  // the placement's mask, if it has one

  Stage& stage;
  const Symbol* symbol;        // null for a text field
  const Placement* placement;  // null for the root clip
  int placementIndex;          // index of the placement in the parent's symbol
  std::string name;
  bool childrenInArtOrder = true;  // by placement index, until code moves one of them

  int frame = 1;
  bool destroyed = false;
  uint64_t createdInPass = 0;  // the frame pass during which it was created, 0 = between passes

  bool hand = false;
  bool inPlayingList = false;  // the stage's list of playing clips holds it, or will at the next pass
  std::vector<Listener> taps, presses;
  std::optional<Glow> glow;
  bool isText = false;
  std::string text;
  double fontSize = 16;
  std::map<std::string, Value, std::less<>> values;
  std::map<int, Hook> hooks;
  std::optional<int> pendingDeferred;  // frame of a scheduled deferred hook run

  int frames() const { return symbol ? symbol->frames : 1; }
  bool playing() const { return playing_; }
  // The stage keeps a list of its playing clips: a clip that starts playing tells it.
  void setPlaying(bool on);
  std::string path() const;
  std::string describe() const;  // path, frame and label, for reports

  // The child of that instance name, or null.
  const std::shared_ptr<ClipNode>* findChild(std::string_view name);
  // Creates the children that the art places on the current frame (used at creation).
  void createChildren();
  // A jump by code: stop or play at a frame.
  void jump(int frame, bool play);
  // One frame on by playing, looping from the last frame to the first.
  void advance();
  void runHook(int frame);
  // What the stage knows of the clip's symbol, when its creator has it at hand.
  void knowPlacements(SymbolPlacements* known) { placements_ = known; }
  // Removes this clip from its parent and destroys it with its subtree.
  void detach();

 private:
  SymbolPlacements* placements_ = nullptr;  // the stage's, for the symbol
  SymbolPlacements& placements();
  std::shared_ptr<ClipNode> makeChild(size_t index);
  void land(int frame, bool play);
  void updateChildren(int oldFrame, int newFrame);
  void insertChildren(std::vector<std::shared_ptr<ClipNode>>& added);
  void markDestroyed();
};

}  // namespace rt
