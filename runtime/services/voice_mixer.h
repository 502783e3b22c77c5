#pragma once
// The sounds playing at once, mixed into one stream of 16-bit signed samples: each play of a sound
// is a voice that plays its samples a given number of times in a row, or until all voices are
// cleared. The samples are in the stream's format; they are not copied and must outlive the
// voices that play them.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class VoiceMixer {
 public:
  using Samples = std::vector<uint8_t>;

  // The most voices at once; a start beyond them is refused.
  static constexpr size_t kMaxVoices = 256;

  static constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;

  VoiceMixer() = default;

  // Starts `samples` played `times` times in a row (kPlayForever: until clear); false when
  // kMaxVoices are playing already. Nothing is started for `times` < 1 or empty samples, which
  // end as they start.
  bool start(const Samples& samples, std::string name, int times);
  void clear() { voices_.clear(); }
  bool playing(std::string_view name) const;
  size_t voices() const { return voices_.size(); }

  // Writes the next `bytes` of the mix into `out`: silence with every voice added on it. The
  // voices that end are dropped.
  void mix(uint8_t* out, size_t bytes);

 private:
  struct Voice {
    const Samples* samples;
    std::string name;
    size_t at;       // bytes played of the current pass
    int passesLeft;  // after the current one; kPlayForever: no end
    bool ended() const;
  };

  std::vector<Voice> voices_;
};

}  // namespace rt
