#pragma once
// What a player can reach on the stage: the clips that take input (a listener or the hand
// cursor), and a point of each where a tap would land on it or inside it.
#include <optional>
#include <vector>

#include "runtime/core/stage.h"

namespace escape::monkey {

// Visible clips that take taps, below parents that let taps through, in display order.
std::vector<rt::ClipRef> interactiveClips(const rt::Stage& stage);

// The centre of the clip's area on the stage, where a player puts the pointer.
rt::Point centreOf(const rt::ClipRef& clip);
bool onStage(const rt::Stage& stage, rt::Point p);

// A stage point whose hit test lands on `clip` or on one of its children: its centre, or for a
// clip without an area of its own the centre of a child that has one. Nullopt when covered,
// masked or off the stage.
std::optional<rt::Point> reachablePoint(const rt::Stage& stage, const rt::ClipRef& clip);

}  // namespace escape::monkey
