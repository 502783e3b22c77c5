// Where a pointer reaches a clip: the part of it that shows, and a point there that the hit test
// gives to the clip or to a clip inside it.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/core/clip_node.h"
#include "runtime/core/stage.h"

namespace rt {
namespace {

// A box in stage coordinates, holding x0 <= x < x1 and y0 <= y < y1, as the hit test does.
struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool empty() const { return !(x0 < x1 && y0 < y1); }
  Box cut(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  Box join(const Box& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
  Point centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
};

// The stage position of a node's top left; the origin of its children's coordinates.
Point originOf(const ClipNode* n) {
  Point p;
  for (; n; n = n->parent) p = {p.x + n->x, p.y + n->y};
  return p;
}

// The mask a node's placement puts on it and its subtree, given its parent's stage origin.
std::optional<Box> maskOf(const ClipNode& n, Point parentOrigin) {
  if (!n.placement || !n.placement->mask) return std::nullopt;
  const auto& m = *n.placement->mask;
  const double x = parentOrigin.x + m[0], y = parentOrigin.y + m[1];
  return Box{x, y, x + m[2], y + m[3]};
}

// What of a node shows: its own area, or for a node without one the box around its visible
// children's; cut to its mask.
Box areaOf(const ClipNode& n, Point parentOrigin) {
  const Point origin{parentOrigin.x + n.x, parentOrigin.y + n.y};
  Box box;
  if (n.w > 0 && n.h > 0) {
    box = {origin.x, origin.y, origin.x + n.w, origin.y + n.h};
  } else {
    for (const auto& child : n.children) {
      if (child->visible) box = box.join(areaOf(*child, origin));
    }
  }
  if (auto mask = maskOf(n, parentOrigin)) box = box.cut(*mask);
  return box;
}

// Whether a tap could land on the node or on a clip inside it, cover aside.
bool takesTaps(const ClipNode& n) {
  if (n.mouseEnabled && n.w > 0 && n.h > 0) return true;
  if (!n.mouseChildren) return false;
  return std::any_of(n.children.begin(), n.children.end(),
                     [](const auto& child) { return child->visible && takesTaps(*child); });
}

bool inside(const ClipRef& clip, const ClipNode* ancestor) {
  auto n = clip.lock();
  for (const ClipNode* c = n.get(); c; c = c->parent) {
    if (c == ancestor) return true;
  }
  return false;
}

// The points of a 9 by 9 grid over the box, nearest its centre first (grid order among equals).
std::vector<Point> gridToTry(const Box& box) {
  constexpr int kSteps = 9;
  const Point centre = box.centre();
  std::vector<std::pair<double, Point>> grid;
  grid.reserve(kSteps * kSteps);
  for (int i = 0; i < kSteps; ++i) {
    for (int j = 0; j < kSteps; ++j) {
      const Point p{box.x0 + (i + 0.5) * (box.x1 - box.x0) / kSteps, box.y0 + (j + 0.5) * (box.y1 - box.y0) / kSteps};
      grid.emplace_back(std::hypot(p.x - centre.x, p.y - centre.y), p);
    }
  }
  std::stable_sort(grid.begin(), grid.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Point> points;
  points.reserve(grid.size());
  for (const auto& [distance, p] : grid) points.push_back(p);
  return points;
}

std::string pointText(Point p) {
  char text[64];
  std::snprintf(text, sizeof text, "%g, %g", p.x, p.y);
  return text;
}

}  // namespace

Stage::Aim Stage::aim(const ClipRef& target) const {
  Aim aim;
  aim.target = target;
  auto n = target.lock();
  if (!n) return aim;
  std::vector<ClipNode*> chain;  // the clip, then its ancestors up to the root
  for (ClipNode* c = n.get(); c; c = c->parent) chain.push_back(c);
  if (chain.back() != root_.get()) return aim;
  auto refuse = [&](Delivery why, ClipNode* by) {
    aim.outcome = why;
    aim.by = ClipRef(by->shared_from_this());
    return aim;
  };
  // From the root down, so that the report names the outermost clip in the way.
  if (n != root_ && !root_->mouseChildren) return refuse(Delivery::Locked, root_.get());
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!(*it)->visible) return refuse(Delivery::Hidden, *it);
  }
  for (auto it = chain.rbegin(); it + 1 != chain.rend(); ++it) {
    if (!(*it)->mouseChildren) return refuse(Delivery::NotTakingTaps, *it);
  }
  if (!takesTaps(*n)) return refuse(Delivery::NotTakingTaps, n.get());

  Box box = areaOf(*n, originOf(n->parent)).cut(Box{0, 0, static_cast<double>(width()), static_cast<double>(height())});
  for (size_t i = 1; i < chain.size(); ++i) {
    if (auto mask = maskOf(*chain[i], originOf(chain[i]->parent))) box = box.cut(*mask);
  }
  if (box.empty()) return refuse(Delivery::OffStage, n.get());

  // The centre first; the grid only when something else takes the tap there.
  auto reaches = [&](Point p) {
    ClipRef hit = hitTest(p);
    if (!inside(hit, n.get())) return false;
    aim.outcome = Delivery::Delivered;
    aim.at = p;
    aim.hit = hit;
    return true;
  };
  if (reaches(box.centre())) return aim;
  for (Point p : gridToTry(box)) {
    if (reaches(p)) return aim;
  }
  aim.outcome = Delivery::Covered;
  aim.at = box.centre();
  aim.hit = aim.by = hitTest(aim.at);
  return aim;
}

std::string Stage::Aim::why() const {
  switch (outcome) {
    case Delivery::Delivered: return {};
    case Delivery::Missing: return "no such clip on the stage";
    case Delivery::Locked: return "input is locked";
    case Delivery::Hidden: return by == target ? "it is hidden" : "hidden: " + by.path() + " is hidden";
    case Delivery::NotTakingTaps:
      return by == target ? "it takes no taps, nor does anything inside it"
                          : "it takes no taps: " + by.path() + " lets no taps through to its children";
    case Delivery::OffStage: return "no part of it shows on the stage (off the stage, masked away, or without an area)";
    case Delivery::Covered:
      if (!hit) return "no point of it takes the tap (at its centre, " + pointText(at) + ", nothing takes taps)";
      return "covered by " + hit.path() + " at its centre (" + pointText(at) + ")";
  }
  return "?";
}

}  // namespace rt
