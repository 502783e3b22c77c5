// The keyboard keys that stand for the device's keys.
#include <gtest/gtest.h>

#include "runtime/sdl/device_keys.h"

namespace rt::sdl {
namespace {

// The table also holds keys that must give no device key: F2, which the event handler uses for
// captions, and backspace, which is easily mistaken for back.
TEST(DeviceKeys, MapsBackMenuAndSearchAndNothingElse) {
  const std::pair<SDL_Keycode, std::optional<DeviceKey>> cases[] = {
      {SDLK_ESCAPE, DeviceKey::Back}, {SDLK_AC_BACK, DeviceKey::Back},       {SDLK_F1, DeviceKey::Menu},
      {SDLK_MENU, DeviceKey::Menu},   {SDLK_F3, DeviceKey::Search},          {SDLK_AC_SEARCH, DeviceKey::Search},
      {SDLK_F2, std::nullopt},        {SDLK_BACKSPACE, std::nullopt},        {SDLK_a, std::nullopt},
      {SDLK_RETURN, std::nullopt},    {SDLK_AC_HOME, std::nullopt},
  };
  // The key's name is added to a failure, since the bare code says little.
  for (const auto& [key, expected] : cases) EXPECT_EQ(deviceKeyFor(key), expected) << SDL_GetKeyName(key);
}

}  // namespace
}  // namespace rt::sdl
