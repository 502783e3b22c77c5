#pragma once
// How much one store may hold: far more than any record of the game (a level's record is 31 keys
// and under 2 KB), and little enough that a file holding more (a value of millions of elements,
// a million keys) neither fills the memory nor makes every save rewrite it. The same limits hold
// for what is written and for what is read back, so a store that could be saved can always be
// read again; what lies beyond them in a file is left unread.
#include <cstddef>
#include <optional>
#include <string>

namespace rt::store {

inline constexpr size_t kMaxValueBytes = size_t{1} << 20;  // one value's saved text
inline constexpr size_t kMaxStoreKeys = 4096;
inline constexpr size_t kMaxStoreBytes = size_t{4} << 20;  // a store's keys and saved texts together

// The limit that a store of that many keys and bytes (keys and saved texts) passes, as words
// that fit after "more than"; nothing when it passes none.
inline std::optional<std::string> limitPassed(size_t keys, size_t bytes) {
  if (keys > kMaxStoreKeys) return std::to_string(kMaxStoreKeys) + " keys";
  if (bytes > kMaxStoreBytes) return std::to_string(kMaxStoreBytes >> 20) + " MiB";
  return std::nullopt;
}

}  // namespace rt::store
