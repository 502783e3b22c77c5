#pragma once
// How many times in a row a library sound is played: the background music is played the
// largest 32-bit signed number of times, which means for as long as the game runs.
#include <limits>

namespace rt {

inline constexpr int kPlayForever = std::numeric_limits<int>::max();

inline bool playsForever(int times) { return times >= kPlayForever; }

}  // namespace rt
