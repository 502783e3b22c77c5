#include "runtime/services/wav_header.h"

#include <cstddef>
#include <cstdint>

#include "runtime/services/voice_mixer.h"

namespace rt {
namespace {

// A number of `bytes` bytes at `at`, least significant byte first, as RIFF files write them.
uint32_t little(std::string_view file, size_t at, size_t bytes) {
  uint32_t n = 0;
  for (size_t i = bytes; i-- > 0;) n = n << 8 | static_cast<unsigned char>(file[at + i]);
  return n;
}

// The format chunk's channels and sample rate against what the mixer takes.
bool checkFormat(uint32_t channels, uint32_t rate, std::string& error) {
  if (channels < 1 || channels > VoiceMixer::kMaxChannels) {
    error = "it has " + std::to_string(channels) + " channels: expected 1 to " + std::to_string(VoiceMixer::kMaxChannels);
    return false;
  }
  if (rate < VoiceMixer::kMinRate || rate > VoiceMixer::kMaxRate) {
    error = "its sample rate is " + std::to_string(rate) + " Hz: expected " + std::to_string(VoiceMixer::kMinRate) +
            " to " + std::to_string(VoiceMixer::kMaxRate);
    return false;
  }
  return true;
}

}  // namespace

bool checkWavHeader(std::string_view file, std::string& error) {
  if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE") {
    error = "it is not a WAV sound";
    return false;
  }
  // The chunks that follow: each a type, its length and its bytes (padded to an even length); the
  // format chunk comes before the sound data.
  bool format = false;
  for (size_t at = 12; at + 8 <= file.size();) {
    const std::string_view type = file.substr(at, 4);
    const size_t length = little(file, at + 4, 4), left = file.size() - at - 8;
    if (length > left) {
      error = "it is cut short: " + (type == "data" ? std::string("its sound data") : "the chunk at byte " + std::to_string(at)) +
              " claims " + std::to_string(length) + " bytes where " + std::to_string(left) + " follow";
      return false;
    }
    if (type == "fmt " && length >= 16) {
      if (!checkFormat(little(file, at + 10, 2), little(file, at + 12, 4), error)) return false;
      format = true;
    } else if (type == "data") {
      if (format) return true;
      break;
    }
    at += 8 + length + length % 2;
  }
  error = format ? "it has no sound data" : "it has no format before its sound data";
  return false;
}

}  // namespace rt
