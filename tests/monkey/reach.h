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

// Where a player's pointer reaches `clip` (the hit test lands on it or on a clip inside it), as
// `tap PATH` puts it (rt::Stage::aim). Nullopt when it is covered, masked, off the stage,
// hidden or locked away.
std::optional<rt::Point> reachablePoint(const rt::Stage& stage, const rt::ClipRef& clip);

}  // namespace escape::monkey
