#pragma once
#include <functional>
#include <memory>
#include <string>
#include <cstdint>
#include <vector>

#include "engine/audio/Composer.h"
#include "engine/audio/Synth.h"

namespace engine {

class AudioClip;

// A clip being made in the background, polled by its caller once per frame.
class ClipRequest {
 public:
  virtual ~ClipRequest() = default;
  virtual bool isDone() const = 0;
  // The clip once done; none for an unknown name.
  virtual std::shared_ptr<AudioClip> clip() const = 0;
};

// Named clips made on first use by registered generators, so asking for "button" gives the
// same clip every time. Nothing is stored on disk: effects and music are synthesised in memory.
// Generators run on worker threads for background loads, so they must not touch shared state.
class SoundBank {
 public:
  using Generator = std::function<std::shared_ptr<AudioClip>()>;

  // A later registration under the same name replaces the earlier one (and its cached clip).
  // The name is also a resource path: Resources::Load<AudioClip>(name) finds it.
  static void Register(const std::string& name, Generator make);
  static void RegisterEffect(const std::string& name, const SynthParams& params);
  static void RegisterEffect(const std::string& name, const std::vector<SynthLayer>& layers);
  static void RegisterMusic(const std::string& name, const MusicStyle& style, uint32_t seed);
  static bool Has(const std::string& name);
  static std::vector<std::string> Names();

  // Made now if not made yet; none and a log line for an unknown name.
  static std::shared_ptr<AudioClip> Get(const std::string& name);
  // Made on a worker thread; done at once when the clip is ready or the name is unknown.
  static std::shared_ptr<ClipRequest> GetAsync(const std::string& name);
  // How many clips have been set making so far (a clip made again after being dropped counts
  // again): frames that make one are loading, not steady play.
  static uint64_t ClipsStarted();
  // Forgets every made clip (registrations stay).
  static void DropCache();
  // Forgets the made clips that nothing outside the bank holds any more (a scene change frees
  // the music of the scene left behind); they are made again when next asked for.
  static void UnloadUnused();
  // Forgets everything (tests).
  static void Clear();
};

}  // namespace engine
