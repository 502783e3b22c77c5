/*
 * Runs the tree of clip instances and gives the game guarded handles to them. A frame change goes
 * through jump or advance into land, which sets the frame, swaps the children whose spans begin or
 * end there and then runs the frame's hook. Handles reach a node through peek for brief reads and
 * writes, or through lock where it must be held meanwhile, and both refuse a node marked
 * destroyed. Destruction is a flag set down the whole subtree, while memory lasts until the last
 * holder lets go. Nodes point into the art without owning it, so the art must outlive them.
 */
#include <algorithm>
#include <atomic>
#include <cmath>

#include "runtime/core/clip_node.h"
#include "runtime/core/debug.h"
#include "runtime/core/stage.h"

namespace rt {

// ---------------------------------------------------------------------------------------------
// Listener

Listener Listener::named(std::string name, std::function<void(const TapEvent&)> fn) {
  return Listener{std::move(name), std::make_shared<const std::function<void(const TapEvent&)>>(std::move(fn))};
}

// The key is all that listener lists compare, so a fresh number per call ("#1", "#2", ...) keeps
// two unique listeners apart even when their callables are alike. To remove one later, the caller
// has to keep the key of the returned listener.
Listener Listener::unique(std::function<void(const TapEvent&)> fn) {
  static std::atomic<uint64_t> next{1};
  return Listener{"#" + std::to_string(next++), std::make_shared<const std::function<void(const TapEvent&)>>(std::move(fn))};
}

// ---------------------------------------------------------------------------------------------
// ClipNode

ClipNode::ClipNode(Stage& s, const Symbol* sym, const Placement* p, int index)
    : mask(p && p->mask ? &*p->mask : nullptr), stage(s), symbol(sym), placement(p), placementIndex(index) {}

// The walk stops at the node without a parent, so the root's own name is left out: a door in a
// room below the root gives "room/door". A placed clip that has lost its parent gives its bare
// name.
std::string ClipNode::path() const {
  if (!parent) return placement ? name : "/";
  std::vector<const ClipNode*> chain;
  for (const ClipNode* n = this; n && n->parent; n = n->parent) chain.push_back(n);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '/';
    out += (*it)->name;
  }
  return out;
}

std::string ClipNode::describe() const {
  std::string out = "'" + path() + "' (frame " + std::to_string(frame);
  if (symbol) {
    std::string label;
    // Labels are sorted by frame, so the last one that passes the test is the nearest at or before
    // this frame: with labels at 1 and 5, frame 7 shows the one at 5.
    for (const auto& [name, f] : symbol->labels) {
      if (f <= frame) label = name;
    }
    if (!label.empty()) out += ", label " + label;
  }
  return out + ")";
}

void ClipNode::setPlaying(bool on) {
  // The stage hears only of a change from stopped to playing, so repeated calls do not announce
  // the clip twice. Stopping is not announced here.
  if (on && !playing_) stage.clipStarted(*this);
  playing_ = on;
}

// Leaves childrenInArtOrder alone: merging into a sorted list keeps it sorted, and children the
// game has reordered keep their order relative to each other. Children from placements 0 and 3
// joined by 1 and 4 become 0, 1, 3, 4. The contents of `added` are used up.
void ClipNode::insertChildren(std::vector<std::shared_ptr<ClipNode>>& added) {
  for (auto& child : added) child->parent = this;
  if (children.empty()) {
    children.swap(added);
    return;
  }
  // Each new child goes before the first child whose placement comes later in the art. The new
  // ones come in art order, so one walk along the children places them all.
  std::vector<std::shared_ptr<ClipNode>> merged;
  merged.reserve(children.size() + added.size());
  auto old = children.begin();
  for (auto& child : added) {
    while (old != children.end() && (*old)->placementIndex <= child->placementIndex) merged.push_back(std::move(*old++));
    merged.push_back(std::move(child));
  }
  std::move(old, children.end(), std::back_inserter(merged));
  children = std::move(merged);
}

// The result points into the child list itself, so it holds only until that list changes; callers
// copy it into a handle at once.
const std::shared_ptr<ClipNode>* ClipNode::findChild(std::string_view wanted) {
  if (!symbol) return nullptr;
  const std::optional<int> named = placements().named(wanted);
  if (!named) return nullptr;
  // Children are this symbol's placements: a name that one placement alone has is found by that
  // placement's index, among children in art order by halving; one that several share (on
  // frames apart), by the name.
  const int index = *named;
  const auto at = static_cast<size_t>(index);
  // When no earlier placement is absent, the child sits at its own index. The comparison makes
  // this a checked guess: with placement 1 absent, slot 3 holds placement 4, so a search for 3
  // goes on to the halving below and finds it in slot 2.
  if (index >= 0 && at < children.size() && children[at]->placementIndex == index) return &children[at];
  if (index >= 0 && childrenInArtOrder) {
    const auto at = std::lower_bound(children.begin(), children.end(), index,
                                     [](const auto& c, int i) { return c->placementIndex < i; });
    return at != children.end() && (*at)->placementIndex == index ? &*at : nullptr;
  }
  // Reached when the game has reordered the children, which rules out halving, or when the index
  // is negative and only the name can tell.
  for (const auto& c : children) {
    if (index >= 0 ? c->placementIndex == index : c->name == wanted) return &c;
  }
  return nullptr;
}

// Needs a symbol, so callers check for one first. The address is kept after the first call, which
// means the stage's entry must stay where it is for as long as the clip uses it.
SymbolPlacements& ClipNode::placements() {
  if (!placements_) placements_ = &stage.placements(*symbol);
  return *placements_;
}

std::shared_ptr<ClipNode> ClipNode::makeChild(size_t index) {
  const Placement& placed = symbol->children[index];
  SymbolPlacements::Shown& shown = placements().shown[index];
  // `found` records that the lookup was made, not that it succeeded: a text field or an unknown
  // symbol leaves a null symbol, which is not looked up again. `shown` is written again after the
  // nested call to the stage, so that call must not move existing entries.
  if (!shown.found) {
    shown.found = true;
    shown.symbol = placed.text ? nullptr : stage.art().find(placed.symbol);
    // The child's own children are made next: what the stage knows of its symbol goes with it.
    if (shown.symbol && !shown.symbol->children.empty()) shown.known = &stage.placements(*shown.symbol);
  }
  return stage.create(placed, static_cast<int>(index), shown.symbol, shown.known);
}

// Frames count from 1, so 0 as the old frame lies before every span that starts at 1 or later, and
// each placement that holds the current frame counts as arriving.
void ClipNode::createChildren() { updateChildren(0, frame); }

// A child whose span holds both frames is left untouched and keeps its state: with span 2 to 5,
// going from 3 to 4 keeps the same instance, and going from 5 to 6 destroys it.
void ClipNode::updateChildren(int oldFrame, int newFrame) {
  if (!symbol) return;
  std::vector<std::shared_ptr<ClipNode>> gone;
  const auto leaves = [&](const std::shared_ptr<ClipNode>& c) { return c->placement && !c->placement->holds(newFrame); };
  std::copy_if(children.begin(), children.end(), std::back_inserter(gone), leaves);
  if (!gone.empty()) {
    // The leaving children come off the list before they are marked; `gone` keeps them in memory
    // until that is done.
    children.erase(std::remove_if(children.begin(), children.end(), leaves), children.end());
    for (const auto& c : gone) c->markDestroyed();
  }
  // Testing the old frame too means that a child detached by the game partway through its span
  // does not come back on the next frame, only when the timeline enters the span anew.
  const auto arrives = [&](const Placement& p) { return p.holds(newFrame) && !p.holds(oldFrame); };
  const auto& placed = symbol->children;
  const auto count = static_cast<size_t>(std::count_if(placed.begin(), placed.end(), arrives));
  if (count == 0) return;
  std::vector<std::shared_ptr<ClipNode>> added;
  added.reserve(count);
  for (size_t i = 0; i < placed.size(); ++i) {
    if (arrives(placed[i])) added.push_back(makeChild(i));
  }
  insertChildren(added);
}

void ClipNode::jump(int target, bool play) {
  if (destroyed) return;
  if (target < 1 || target > frames()) {
    Debug::fault(Fault::Kind::Art,
                 describe() + ": no frame " + std::to_string(target) + " (it has " + std::to_string(frames()) + ")");
    return;
  }
  // Jumping to the current frame changes only the playing state: no hook runs, no child is remade
  // and the stop action is not consulted.
  if (target == frame) {
    setPlaying(play && frames() > 1);
    return;
  }
  land(target, play);
}

// Wraps from the last frame to the first. It asks land to keep playing, and a stop action on the
// new frame overrides that.
void ClipNode::advance() {
  if (destroyed || frames() < 2) return;
  land(frame == frames() ? 1 : frame + 1, true);
}

// The order matters: the hook must see the new frame and its children, and the playing state is
// set before it so that a play, stop or jump made by the hook has the last word. Nothing follows
// the hook, so a nested jump is not undone.
void ClipNode::land(int target, bool play) {
  auto self = shared_from_this();  // the landing frame's hook may drop the last other hold of this clip
  const int old = frame;
  frame = target;
  // Whatever was deferred belongs to the frame being left and must not carry over to the new one.
  pendingDeferred.reset();
  // A stop action beats the request to play: with a stop on frame 10, gotoAndPlay(10) from frame 3
  // arrives stopped, and a second call starts it through the same-frame branch of jump.
  setPlaying(play && frames() > 1 && !(symbol && symbol->stops.count(target)));
  updateChildren(old, target);
  if (!destroyed) runHook(target);
}

void ClipNode::runHook(int f) {
  auto it = hooks.find(f);
  if (it == hooks.end() || destroyed) return;
  // The clip and the hook's callable are held while the hook runs: it may destroy its clip or
  // replace itself.
  auto self = shared_from_this();
  auto fn = it->second.fn;
  if (Debug::tracing()) Debug::trace("hook", it->second.name + " on " + describe());
  (*fn)();
}

void ClipNode::detach() {
  auto self = shared_from_this();  // the parent's list may hold the last reference
  // Leaving the parent's list has to come first, because markDestroyed clears the parent pointer.
  if (parent) {
    auto& siblings = parent->children;
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; }),
                   siblings.end());
  }
  markDestroyed();
}

// The flag goes up first, so handles already refuse the clip while its callables are being
// released. A hook that is running survives the clearing because runHook holds its own reference
// to it.
void ClipNode::markDestroyed() {
  destroyed = true;
  parent = nullptr;
  hooks.clear();
  taps.clear();
  presses.clear();
  pendingDeferred.reset();
  for (const auto& c : children) c->markDestroyed();
  children.clear();
}

// ---------------------------------------------------------------------------------------------
// ClipRef

namespace {
// Negative values are raised to 0 as well: alpha 1.5 becomes 1, strength 300 becomes 255 and
// strength -1 becomes 0. Blur and quality pass through unchanged.
std::optional<Glow> clampGlow(Glow g) {
  g.alpha = std::clamp(g.alpha, 0.0, Glow::kMaxAlpha);
  g.strength = std::clamp(g.strength, 0.0, Glow::kMaxStrength);
  return g;
}
}  // namespace

ClipRef::ClipRef(const std::shared_ptr<ClipNode>& node) : node_(node), raw_(node.get()) {}

// Expiry is tested first because raw_ may dangle once the node is freed; only then may the flag be
// read through it.
ClipNode* ClipRef::peek() const { return !node_.expired() && !raw_->destroyed ? raw_ : nullptr; }

std::shared_ptr<ClipNode> ClipRef::lock() const {
  auto n = node_.lock();
  return (n && !n->destroyed) ? n : nullptr;
}

bool ClipRef::alive() const { return peek() != nullptr; }

// Compares ownership rather than addresses, which still works after the clip is freed, when a new
// clip could occupy the same address. Two empty handles are equal.
bool ClipRef::operator==(const ClipRef& other) const {
  return !node_.owner_before(other.node_) && !other.node_.owner_before(node_);
}

std::string ClipRef::name() const {
  ClipNode* n = peek();
  return n ? n->name : std::string();
}

std::string ClipRef::path() const {
  ClipNode* n = peek();
  return n ? n->path() : std::string("(destroyed clip)");
}

const Symbol* ClipRef::symbol() const {
  ClipNode* n = peek();
  return n ? n->symbol : nullptr;
}

ClipRef ClipRef::parent() const {
  ClipNode* n = peek();
  return (n && n->parent) ? ClipRef(n->parent->shared_from_this()) : ClipRef();
}

ClipRef ClipRef::find(std::string_view name) const {
  ClipNode* n = peek();
  const auto* c = n ? n->findChild(name) : nullptr;
  return c ? ClipRef(*c) : ClipRef();
}

// A missing child is reported only while this clip is alive; on a destroyed clip the call quietly
// gives an empty handle.
ClipRef ClipRef::child(std::string_view name) const {
  ClipNode* n = peek();
  if (!n) return {};
  if (const auto* c = n->findChild(name)) return ClipRef(*c);
  Debug::fault(Fault::Kind::Art, n->describe() + ": no child '" + std::string(name) + "'");
  return {};
}

ClipRef ClipRef::descendant(std::string_view path) const {
  ClipNode* n = peek();
  const std::shared_ptr<ClipNode>* found = nullptr;
  size_t start = 0;
  while (n && start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    // Empty segments are skipped, so "/a//b/" resolves like "a/b", and an empty path gives this
    // clip itself.
    if (end > start) {
      found = n->findChild(path.substr(start, end - start));
      n = found ? found->get() : nullptr;
    }
    start = end + 1;
  }
  if (!n) return {};
  return found ? ClipRef(*found) : *this;
}

std::vector<ClipRef> ClipRef::children() const {
  std::vector<ClipRef> out;
  if (ClipNode* n = peek()) {
    for (const auto& c : n->children) out.emplace_back(c);
  }
  return out;
}

int ClipRef::numChildren() const {
  ClipNode* n = peek();
  return n ? static_cast<int>(n->children.size()) : 0;
}

int ClipRef::childIndex() const {
  ClipNode* n = peek();
  if (!n || !n->parent) return -1;
  const auto& s = n->parent->children;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i].get() == n) return static_cast<int>(i);
  }
  return -1;
}

// The large index is clamped to the end of the list, and the last child is drawn on top.
void ClipRef::raiseToTop() { setChildIndex(1 << 30); }

// The index counts places after the clip has been taken out: of a, b, c, moving a to 1 gives b, a,
// c, and anything above 2 means last. The erase relies on a clip with a parent being in that
// parent's list.
void ClipRef::setChildIndex(int index) {
  auto n = lock();
  if (!n || !n->parent) return;
  auto& s = n->parent->children;
  n->stage.clipMoved();
  s.erase(std::find(s.begin(), s.end(), n));
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, n);
  // findChild halves the list only while this flag is true, so it is worked out again after each
  // move; moving a clip back can restore it.
  n->parent->childrenInArtOrder =
      std::is_sorted(s.begin(), s.end(), [](const auto& a, const auto& b) { return a->placementIndex < b->placementIndex; });
}

// Real frames start at 1, so 0 marks a destroyed clip or an empty handle.
int ClipRef::frame() const {
  ClipNode* n = peek();
  return n ? n->frame : 0;
}

std::string ClipRef::label() const {
  ClipNode* n = peek();
  if (!n || !n->symbol) return {};
  std::string out;
  for (const auto& [name, f] : n->symbol->labels) {
    if (f <= n->frame) out = name;
  }
  return out;
}

std::optional<int> ClipRef::frameOf(std::string_view label) const {
  ClipNode* n = peek();
  if (!n || !n->symbol) return std::nullopt;
  return n->symbol->frameOf(label);
}

bool ClipRef::playing() const {
  ClipNode* n = peek();
  return n && n->playing();
}

void ClipRef::stop() {
  if (ClipNode* n = peek()) n->setPlaying(false);
}

// Starts the clip even on a frame with a stop action, since those count only on landing. A clip of
// one frame stays stopped.
void ClipRef::play() {
  if (ClipNode* n = peek()) n->setPlaying(n->frames() > 1);
}

namespace {
// A clip without a symbol has no labels, so any label asked of it is reported as missing.
std::optional<int> labelFrame(const std::shared_ptr<ClipNode>& n, std::string_view label) {
  if (n->symbol) {
    if (auto f = n->symbol->frameOf(label)) return f;
  }
  Debug::fault(Fault::Kind::Art, n->describe() + ": no label '" + std::string(label) + "'");
  return std::nullopt;
}
}  // namespace

void ClipRef::gotoAndStop(int f) {
  if (auto n = lock()) n->jump(f, false);
}

void ClipRef::gotoAndStop(std::string_view label) {
  if (auto n = lock()) {
    if (auto f = labelFrame(n, label)) n->jump(*f, false);
  }
}

void ClipRef::gotoAndPlay(int f) {
  if (auto n = lock()) n->jump(f, true);
}

void ClipRef::gotoAndPlay(std::string_view label) {
  if (auto n = lock()) {
    if (auto f = labelFrame(n, label)) n->jump(*f, true);
  }
}

// On a clip of one frame the target is the current frame, so this only stops it and its hook does
// not run again.
void ClipRef::nextFrame() {
  if (auto n = lock()) n->jump(n->frame == n->frames() ? 1 : n->frame + 1, false);
}

void ClipRef::setHook(int f, std::string name, std::function<void()> fn) {
  auto n = lock();
  if (!n) return;
  if (f < 1 || f > n->frames()) {
    Debug::fault(Fault::Kind::Art, n->describe() + ": cannot hook frame " + std::to_string(f));
    return;
  }
  n->hooks[f] = Hook{std::move(name), std::make_shared<const std::function<void()>>(std::move(fn))};
  // A hook set on the frame the clip already shows would miss its landing, so it is handed to the
  // stage instead of being called from here.
  if (n->frame == f) n->stage.scheduleDeferred(*n, f);
}

void ClipRef::setHook(std::string_view label, std::string name, std::function<void()> fn) {
  auto n = lock();
  if (!n) return;
  // The label is resolved once, and the hook then belongs to that frame number.
  if (auto f = labelFrame(n, label)) setHook(*f, std::move(name), std::move(fn));
}

double ClipRef::x() const {
  ClipNode* n = peek();
  return n ? n->x : 0;
}
double ClipRef::y() const {
  ClipNode* n = peek();
  return n ? n->y : 0;
}
void ClipRef::setX(double v) {
  if (ClipNode* n = peek()) n->x = v;
}
void ClipRef::setY(double v) {
  if (ClipNode* n = peek()) n->y = v;
}
double ClipRef::width() const {
  ClipNode* n = peek();
  return n ? n->w : 0;
}
double ClipRef::height() const {
  ClipNode* n = peek();
  return n ? n->h : 0;
}

// Adds up the offsets to the root: a door at (20, 10) in a room at (100, 50) under a root at (0,
// 0) gives (120, 60). A destroyed clip gives (0, 0).
Point ClipRef::stagePosition() const {
  Point p;
  for (const ClipNode* n = peek(); n; n = n->parent) {
    p.x += n->x;
    p.y += n->y;
  }
  return p;
}

Point ClipRef::pointer() const {
  ClipNode* n = peek();
  if (!n) return {};
  Point origin = stagePosition();
  Point s = n->stage.pointer();
  // With the clip at (120, 60), a stage pointer at (130, 55) becomes (10, -5); values outside the
  // clip's area are not clamped.
  return {s.x - origin.x, s.y - origin.y};
}

bool ClipRef::visible() const {
  ClipNode* n = peek();
  return n && n->visible;
}
void ClipRef::setVisible(bool on) {
  if (ClipNode* n = peek()) n->visible = on;
}
bool ClipRef::handCursor() const {
  ClipNode* n = peek();
  return n && n->hand;
}
void ClipRef::setHandCursor(bool on) {
  if (ClipNode* n = peek()) n->hand = on;
}
bool ClipRef::mouseEnabled() const {
  ClipNode* n = peek();
  return n && n->mouseEnabled;
}
bool ClipRef::mouseChildren() const {
  ClipNode* n = peek();
  return n && n->mouseChildren;
}
void ClipRef::setMouseEnabled(bool on) {
  if (ClipNode* n = peek()) n->mouseEnabled = on;
}
void ClipRef::setMouseChildren(bool on) {
  if (ClipNode* n = peek()) n->mouseChildren = on;
}

namespace {
// The first listener with a key stays and a later one is dropped along with its callable, so
// replacing a listener means removing it first. Listeners keep the order in which they were added.
void addTo(std::vector<Listener>& list, Listener l) {
  for (const auto& e : list) {
    if (e.key == l.key) return;
  }
  list.push_back(std::move(l));
}
void removeFrom(std::vector<Listener>& list, std::string_view key) {
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Listener& e) { return e.key == key; }), list.end());
}
bool contains(const std::vector<Listener>& list, std::string_view key) {
  return std::any_of(list.begin(), list.end(), [&](const Listener& e) { return e.key == key; });
}
}  // namespace

void ClipRef::addTap(Listener l) {
  if (auto n = lock()) addTo(n->taps, std::move(l));
}
void ClipRef::removeTap(std::string_view key) {
  if (auto n = lock()) removeFrom(n->taps, key);
}
bool ClipRef::hasTap(std::string_view key) const {
  ClipNode* n = peek();
  return n && contains(n->taps, key);
}
int ClipRef::tapCount() const {
  ClipNode* n = peek();
  return n ? static_cast<int>(n->taps.size()) : 0;
}
void ClipRef::addPress(Listener l) {
  if (auto n = lock()) addTo(n->presses, std::move(l));
}
void ClipRef::removePress(std::string_view key) {
  if (auto n = lock()) removeFrom(n->presses, key);
}

void ClipRef::setGlow(const Glow& g) {
  if (ClipNode* n = peek()) n->glow = clampGlow(g);
}
void ClipRef::clearGlow() {
  if (ClipNode* n = peek()) n->glow.reset();
}
std::optional<Glow> ClipRef::glow() const {
  ClipNode* n = peek();
  return n ? n->glow : std::nullopt;
}

bool ClipRef::isText() const {
  ClipNode* n = peek();
  return n && n->isText;
}
std::string ClipRef::text() const {
  ClipNode* n = peek();
  return n ? n->text : std::string();
}
void ClipRef::setText(std::string_view t) {
  if (ClipNode* n = peek()) n->text = std::string(t);
}
double ClipRef::fontSize() const {
  ClipNode* n = peek();
  return n ? n->fontSize : 0;
}

// Hands out a copy, so changes must go back through setValue. A stored null looks the same as an
// unset name here; hasValue tells them apart.
Value ClipRef::value(std::string_view name) const {
  ClipNode* n = peek();
  if (!n) return nullptr;
  auto it = n->values.find(name);
  return it == n->values.end() ? Value() : it->second;
}

bool ClipRef::hasValue(std::string_view name) const {
  ClipNode* n = peek();
  return n && n->values.find(name) != n->values.end();
}

void ClipRef::setValue(std::string_view name, Value v) {
  ClipNode* n = peek();
  if (!n) return;
  // Looking first means that a key string is made only for a new name.
  if (auto it = n->values.find(name); it != n->values.end()) {
    it->second = std::move(v);
  } else {
    n->values.emplace(std::string(name), std::move(v));
  }
}

// Fractions round to the nearest integer, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
// Strings, booleans and null are not numbers, so they give the fallback, as does a destroyed clip.
int ClipRef::intValue(std::string_view name, int fallback) const {
  Value v = value(name);
  if (v.is_number_integer()) return v.get<int>();
  if (v.is_number()) return static_cast<int>(std::lround(v.get<double>()));
  return fallback;
}

}  // namespace rt
