#pragma once
// The art's library sounds played through the machine's audio device. The device is opened at
// the first play, so that the game's start never waits for it; each sound's WAV file is loaded
// on its first play, converted to the device's format and kept. Every play is a voice of its own
// in the mixer; stopAll ends them all.
//
// The mixing is the game's own, on SDL's audio alone: the game plays WAV files only, and a mixer
// library would load the decoders of every other format at the program's start.
//
// Without an audio device the game runs silent and says so once in the debug output. An
// unknown sound name or a file that cannot be loaded is reported once per name.
#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "runtime/core/art.h"
#include "runtime/services/report_once.h"
#include "runtime/services/sound.h"
#include "runtime/services/voice_mixer.h"

namespace rt {

class SdlSound : public SoundService {
 public:
  explicit SdlSound(const ArtLibrary& art);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // `times` < 1 plays nothing; kPlayForever loops until stopAll.
  void play(const std::string& name, int times) override;
  void stopAll() override;
  bool playing(const std::string& name) const override;

  // Whether the first play found no audio device it could open.
  bool silent() const { return tried_ && device_ == 0; }

 private:
  using Samples = VoiceMixer::Samples;

  // Opens the audio device at the first call; whether it is open.
  bool ensureOpen();
  // The loaded sound of that name; null (reported once) when it is unknown or cannot be loaded.
  const Samples* samples(const std::string& name);
  // A WAV file's sound in the mixer's format; null, with the reason, when it cannot be had.
  std::unique_ptr<Samples> load(const std::filesystem::path& path, std::string& error) const;
  // SDL's audio thread asks for the next `bytes` of sound.
  static void fill(void* self, Uint8* out, int bytes);

  std::filesystem::path dir_;
  std::map<std::string, std::filesystem::path> files_;
  bool tried_ = false;    // the device was asked for
  bool started_ = false;  // SDL's audio started, whether or not a device opened
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec format_{};
  std::map<std::string, std::unique_ptr<Samples>> samples_;  // a failed load is kept as null
  VoiceMixer mixer_;  // used under the device's lock once it is open
  ReportOnce report_;
};

}  // namespace rt
