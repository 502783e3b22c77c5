#pragma once
// The rules of the game that hold after every input, whatever the player did before.
#include <optional>
#include <string>

#include "app/session.h"

namespace escape::monkey {

struct Violation {
  std::string what;
  // An `expect` line of the headless player that fails in this state; empty where the player
  // has no condition that says it.
  std::string expectLine;
};

// Whether a level clip's label is one of its rooms ("a1", "a2", ...).
bool isRoomLabel(const std::string& label);

// At most one level slot set; the panel showing exactly the held items (checked while nothing
// moves); counts never negative; every flag of the completion, take and step tables 0 or 1.
std::optional<Violation> checkInvariants(app::Session& session);

}  // namespace escape::monkey
