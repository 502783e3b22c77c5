#include "runtime/core/stage.h"

#include <algorithm>

#include "runtime/core/clip_node.h"
#include "runtime/core/debug.h"

namespace rt {

Stage::Stage(const ArtLibrary& art) : art_(art) {
  const Symbol* sym = art_.find(art_.root);
  root_ = std::make_shared<ClipNode>(*this, sym, nullptr, 0);
  root_->w = art_.stageWidth;
  root_->h = art_.stageHeight;
  root_->setPlaying(sym && sym->frames > 1 && !sym->stops.count(1));
  root_->createChildren();
}

Stage::~Stage() {
  if (root_) root_->detach();
}

ClipRef Stage::root() const { return ClipRef(root_); }

ClipRef Stage::find(std::string_view path) const { return root().descendant(path); }

std::shared_ptr<ClipNode> Stage::create(const Placement& p, int index, const Symbol* sym, SymbolPlacements* known) {
  auto node = std::make_shared<ClipNode>(*this, sym, &p, index);
  node->name = p.name;
  node->x = p.x;
  node->y = p.y;
  node->w = p.w;
  node->h = p.h;
  node->visible = p.visible;
  if (p.text) {
    node->isText = true;
    node->text = *p.text;
    node->fontSize = p.fontSize;
  }
  node->setPlaying(sym && sym->frames > 1 && !sym->stops.count(1));
  node->createdInPass = creationPass();
  node->knowPlacements(known);
  node->createChildren();
  return node;
}

std::optional<int> SymbolPlacements::named(std::string_view name) const {
  const size_t hash = std::hash<std::string_view>{}(name);
  auto it = std::lower_bound(byName.begin(), byName.end(), hash, [](const Named& e, size_t h) { return e.hash < h; });
  for (; it != byName.end() && it->hash == hash; ++it) {
    if (it->name == name) return it->index;
  }
  return std::nullopt;
}

SymbolPlacements& Stage::placements(const Symbol& symbol) {
  auto [it, made] = placements_.try_emplace(&symbol);
  SymbolPlacements& known = it->second;
  if (made) {
    const size_t count = symbol.children.size();
    known.shown.resize(count);
    auto& names = known.byName;
    names.reserve(count);
    for (size_t i = 0; i < count; ++i) {
      const std::string_view name = symbol.children[i].name;
      names.push_back({std::hash<std::string_view>{}(name), name, static_cast<int>(i)});
    }
    // Of a name that several placements share, one entry that says so.
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
      return a.hash != b.hash ? a.hash < b.hash : a.name != b.name ? a.name < b.name : a.index < b.index;
    });
    size_t kept = 0;
    for (size_t i = 0; i < names.size(); ++i) {
      if (kept > 0 && names[kept - 1].name == names[i].name) {
        names[kept - 1].index = -1;
      } else {
        names[kept++] = names[i];
      }
    }
    names.resize(kept);
  }
  return known;
}

void Stage::scheduleDeferred(ClipNode& node, int frame) {
  if (node.pendingDeferred == frame) return;  // one pending run; it runs the newest hook
  node.pendingDeferred = frame;
  deferred_.push_back(node.weak_from_this());
}

void Stage::framePass() {
  ++pass_;
  inPass_ = true;
  runDeferred();
  advancePlaying();
  inPass_ = false;
}

// Deferred hook runs scheduled before this pass, in the order they were scheduled. Runs scheduled
// while these run wait for the next pass.
void Stage::runDeferred() {
  due_.swap(deferred_);
  for (const auto& w : due_) {
    auto n = w.lock();
    if (!n || n->destroyed || !n->pendingDeferred || *n->pendingDeferred != n->frame) continue;
    const int f = *n->pendingDeferred;
    n->pendingDeferred.reset();
    n->runHook(f);
  }
  due_.clear();
}

namespace {

void dropStopped(std::vector<std::shared_ptr<ClipNode>>& clips) {
  std::erase_if(clips, [](const auto& n) {
    const bool gone = n->destroyed || !n->playing();
    if (gone) n->inPlayingList = false;
    return gone;
  });
}

int depthOf(const ClipNode* n) {
  int depth = 0;
  for (; n->parent; n = n->parent) ++depth;
  return depth;
}

// Whether `a` comes before `b` in display order: a parent before its children, and of two
// clips apart, the one below the lower of the siblings their lines from the root part at. Both
// stand on the stage.
bool shownBefore(const ClipNode* a, const ClipNode* b) {
  int da = depthOf(a), db = depthOf(b);
  const ClipNode *x = a, *y = b;
  for (; da > db; --da) x = x->parent;
  for (; db > da; --db) y = y->parent;
  if (x == y) return a != b && x == a;  // one holds the other
  while (x->parent != y->parent) x = x->parent, y = y->parent;
  if (x->parent->childrenInArtOrder) return x->placementIndex < y->placementIndex;
  for (const auto& c : x->parent->children) {
    if (c.get() == x) return true;
    if (c.get() == y) return false;
  }
  return false;
}

}  // namespace

// Every playing clip advances one frame, in display order as it stood when advancing began:
// parents before children, lower children before higher ones. The list is not changed while it
// is gone through: what starts playing or is added during the pass waits for the next one.
void Stage::advancePlaying() {
  if (playingMoved_ || !started_.empty()) orderPlaying();
  for (const auto& n : playing_) {
    if (n->destroyed || !n->playing() || n->pendingDeferred || n->createdInPass == pass_) continue;
    n->advance();
  }
  dropStopped(playing_);
}

void Stage::clipStarted(ClipNode& node) {
  if (node.inPlayingList) return;
  node.inPlayingList = true;
  started_.push_back(node.shared_from_this());
}

void Stage::orderPlaying() {
  dropStopped(playing_);
  dropStopped(started_);
  if (playingMoved_) {
    listPlaying();  // a clip moved among its siblings: one walk over the tree lists them in order
  } else {
    // The clips that started, in order among themselves, each put in its place after the last.
    const auto before = [](const auto& a, const auto& b) { return shownBefore(a.get(), b.get()); };
    std::sort(started_.begin(), started_.end(), before);
    auto from = playing_.begin();
    for (auto& n : started_) from = std::next(playing_.insert(std::upper_bound(from, playing_.end(), n, before), std::move(n)));
  }
  started_.clear();
  playingMoved_ = false;
}

void Stage::listPlaying() {
  playing_.clear();
  walk_.assign(1, root_.get());
  while (!walk_.empty()) {
    ClipNode* n = walk_.back();
    walk_.pop_back();
    if (n->playing()) {
      n->inPlayingList = true;
      playing_.push_back(n->shared_from_this());
    }
    for (auto it = n->children.rbegin(); it != n->children.rend(); ++it) walk_.push_back(it->get());
  }
}

const char* Stage::describe(Delivery d) {
  switch (d) {
    case Delivery::Delivered: return "delivered";
    case Delivery::Missing: return "no such clip";
    case Delivery::Hidden: return "the clip or one of its parents is hidden";
    case Delivery::Locked: return "input is locked";
    case Delivery::NotTakingTaps: return "the clip does not take taps";
    case Delivery::OffStage: return "no part of the clip shows on the stage";
    case Delivery::Covered: return "another clip takes the tap wherever the clip shows";
  }
  return "?";
}

Stage::Delivery Stage::tap(const ClipRef& target) { return deliverAimed(target, Kind::Tap); }
Stage::Delivery Stage::press(const ClipRef& target) { return deliverAimed(target, Kind::Press); }
Stage::Delivery Stage::tapAt(Point p) { return deliverAt(p, Kind::Tap); }
Stage::Delivery Stage::pressAt(Point p) { return deliverAt(p, Kind::Press); }

Stage::Delivery Stage::deliverAimed(const ClipRef& target, Kind kind) {
  const Aim a = aim(target);
  if (a.outcome != Delivery::Delivered) return a.outcome;
  return deliverAt(a.at, kind);
}

Stage::Delivery Stage::deliverAt(Point p, Kind kind) {
  pointer_ = p;
  if (!root_->mouseChildren && !root_->mouseEnabled) return Delivery::Locked;
  ClipRef target = hitTest(p);
  if (!target) return Delivery::Missing;
  return deliver(target, kind);
}

Stage::Delivery Stage::deliver(const ClipRef& target, Kind kind) {
  auto n = target.lock();
  if (!n) return Delivery::Missing;
  // The clips from the target up to the root are held until the delivery ends: a listener may
  // destroy any of them, and the ones after it are then skipped, not freed under it.
  std::vector<std::shared_ptr<ClipNode>> chain;
  for (ClipNode* c = n.get(); c; c = c->parent) chain.push_back(c->shared_from_this());
  if (Debug::tracing()) Debug::trace(kind == Kind::Tap ? "tap" : "press", "on '" + n->path() + "'");
  ClipRef targetRef(n);
  std::vector<std::shared_ptr<const std::function<void(const TapEvent&)>>> listeners;
  for (const auto& c : chain) {
    const std::vector<Listener>& on = kind == Kind::Tap ? c->taps : c->presses;
    if (c->destroyed || on.empty()) continue;
    // The callables copied: a listener may remove itself or others, and each is held while it runs.
    listeners.clear();
    for (const Listener& l : on) listeners.push_back(l.fn);
    ClipRef current(c);
    for (const auto& fn : listeners) {
      if (c->destroyed) break;
      (*fn)(TapEvent{targetRef, current});
    }
  }
  return Delivery::Delivered;
}

ClipRef Stage::hitTest(Point p) const {
  struct Visit {
    Point p;
    const std::shared_ptr<ClipNode>* operator()(const std::shared_ptr<ClipNode>& held, double ox, double oy) const {
      const ClipNode& n = *held;
      if (!n.visible) return nullptr;
      if (n.mask) {
        const auto& m = *n.mask;
        if (p.x < ox + m[0] || p.x >= ox + m[0] + m[2] || p.y < oy + m[1] || p.y >= oy + m[1] + m[3]) return nullptr;
      }
      const double ax = ox + n.x, ay = oy + n.y;
      if (n.mouseChildren) {
        for (auto it = n.children.rbegin(); it != n.children.rend(); ++it) {
          if (const auto* hit = (*this)(*it, ax, ay)) return hit;
        }
      }
      if (n.mouseEnabled && n.w > 0 && n.h > 0 && p.x >= ax && p.x < ax + n.w && p.y >= ay && p.y < ay + n.h) {
        return &held;
      }
      return nullptr;
    }
  };
  const auto* hit = Visit{p}(root_, 0, 0);
  return hit ? ClipRef(*hit) : ClipRef();
}

}  // namespace rt
