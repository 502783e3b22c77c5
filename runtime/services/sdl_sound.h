#pragma once
// The art's library sounds played through the machine's audio device. The device is opened at
// the first play, so that the game's start never waits for it; each sound's file is loaded on
// its first play and kept. Every play takes a mixer channel of its own; stopAll halts them all.
//
// Without an audio device the game runs silent and says so once in the debug output. An
// unknown sound name or a file that cannot be loaded is reported once per name.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/art.h"
#include "runtime/services/report_once.h"
#include "runtime/services/sound.h"

struct Mix_Chunk;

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
  bool silent() const { return tried_ && !open_; }

 private:
  struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const;
  };
  using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;

  // Opens the audio device at the first call; whether it is open.
  bool ensureOpen();
  // The loaded sound of that name; null (reported once) when it is unknown or unreadable.
  Mix_Chunk* chunk(const std::string& name);
  int startOnFreeChannel(Mix_Chunk* chunk, int loops);

  std::filesystem::path dir_;
  std::map<std::string, std::filesystem::path> files_;
  bool tried_ = false;    // the device was asked for
  bool started_ = false;  // SDL's audio started, whether or not a device opened
  bool open_ = false;     // the device is open
  std::map<std::string, Chunk> chunks_;    // a failed load is kept as null
  std::vector<std::string> channelSound_;  // what each mixer channel was last given
  ReportOnce report_;
};

}  // namespace rt
