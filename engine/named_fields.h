#pragma once
// Tables of the fields that the headless player reads by name: each entry names a field and how
// to read it, so that a read by name makes the value of the one field asked for.
#include <cstddef>
#include <optional>
#include <string_view>

#include "runtime/core/clip.h"

namespace escape {

using rt::Value;

template <class Owner>
struct NamedField {
  std::string_view name;
  Value (*read)(const Owner&);
};

template <class Owner, size_t N>
std::optional<Value> readNamed(const NamedField<Owner> (&fields)[N], const Owner& owner, std::string_view name) {
  for (const NamedField<Owner>& f : fields) {
    if (f.name == name) return f.read(owner);
  }
  return std::nullopt;
}

// A number or a switch, read as it is. (Generic, so that it serves for a member of a base too.)
template <auto Member>
constexpr auto plainField = [](const auto& o) -> Value { return o.*Member; };

// A clip reference, read as the clip's path; null once the clip is gone.
inline Value clipPath(const rt::ClipRef& c) { return c.alive() ? Value(c.path()) : Value(); }
template <auto Member>
constexpr auto clipField = [](const auto& o) -> Value { return clipPath(o.*Member); };

}  // namespace escape
