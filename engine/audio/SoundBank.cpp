/*
 * Maps names to generators and runs a generator only when its clip is first asked for, keeping the
 * result as a shared future. Get and GetAsync use the same future: whichever comes first creates
 * it, and later callers of either wait on or poll that one. One mutex guards the map and the start
 * counter, and Get releases it before it waits, so a long render does not block other names.
 * Dropping a clip resets only the bank's own handle; callers that hold the clip or a request keep
 * theirs.
 */
#include "engine/audio/SoundBank.h"

#include <chrono>
#include <future>
#include <map>
#include <mutex>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
using Made = std::shared_future<std::shared_ptr<AudioClip>>;

struct Entry {
  SoundBank::Generator make;
  Made made;  // invalid until first asked for
};

struct Bank {
  std::mutex mutex;
  std::map<std::string, Entry> entries;
  uint64_t started = 0;
};
// Built on the first call, so a registration made during static initialisation finds a working
// bank.
Bank& B() {
  static Bank b;
  return b;
}

class FutureRequest : public ClipRequest {
 public:
  explicit FutureRequest(Made f) : f_(std::move(f)) {}
  bool isDone() const override {
    // An invalid future stands for an unknown name: done at once, with a null clip.
    if (!f_.valid()) return true;
    const auto status = f_.wait_for(std::chrono::seconds(0));
    // Polling a deferred future never starts it, so without this wait the caller would poll
    // forever.
    if (status == std::future_status::deferred) f_.wait();  // made on this thread by Get: run it now
    return status != std::future_status::timeout;
  }
  std::shared_ptr<AudioClip> clip() const override { return isDone() && f_.valid() ? f_.get() : nullptr; }

 private:
  Made f_;
};

void Unknown(const std::string& name) { Log::Error("SoundBank: no sound named \"" + name + "\""); }
}  // namespace

void SoundBank::Register(const std::string& name, Generator make) {
  {
    std::lock_guard<std::mutex> lock(B().mutex);
    Entry& e = B().entries[name];
    e.make = std::move(make);
    // Clears the clip of an earlier registration, so the next request runs the new generator.
    e.made = Made();
  }
  if (Resources::IsValidPath(name)) Resources::RegisterAsset<AudioClip>(name, [name] { return SoundBank::Get(name); });
}

// Headless, nothing hears an effect: it is rendered only if its samples are read, and its
// length, which what plays it goes by, is known without them.
void SoundBank::RegisterEffect(const std::string& name, const SynthParams& params) {
  Register(name, [name, params] {
    // Checked when the clip is made, not at registration, so registering before headless mode is
    // settled works.
    if (Audio::Headless())
      return AudioClip::Deferred(name, Synth::Frames(params), 1, Synth::kSampleRate,
                                 [params] { return Synth::Render(params); });
    return Synth::MakeClip(name, params);
  });
}

void SoundBank::RegisterEffect(const std::string& name, const std::vector<SynthLayer>& layers) {
  Register(name, [name, layers] {
    if (Audio::Headless())
      return AudioClip::Deferred(name, Synth::Frames(layers), 1, Synth::kSampleRate,
                                 [layers] { return Synth::RenderLayers(layers); });
    return Synth::MakeClip(name, layers);
  });
}

void SoundBank::RegisterMusic(const std::string& name, const MusicStyle& style, uint32_t seed) {
  Register(name, [name, style, seed] {
    if (Audio::Headless())
      return AudioClip::Silence(name, Composer::Frames(style), 2, Composer::kSampleRate);
    return Composer::Compose(name, style, seed);
  });
}

bool SoundBank::Has(const std::string& name) {
  std::lock_guard<std::mutex> lock(B().mutex);
  return B().entries.count(name) != 0;
}

std::vector<std::string> SoundBank::Names() {
  std::lock_guard<std::mutex> lock(B().mutex);
  std::vector<std::string> out;
  for (auto& [n, e] : B().entries) out.push_back(n);
  return out;
}

std::shared_ptr<AudioClip> SoundBank::Get(const std::string& name) {
  Made made;
  {
    std::lock_guard<std::mutex> lock(B().mutex);
    auto it = B().entries.find(name);
    if (it == B().entries.end()) {
      Unknown(name);
      return nullptr;
    }
    if (!it->second.made.valid()) {
      // Deferred, so nothing renders under the lock: the generator runs in made.get() below, on
      // the first thread to reach it, while others wait there.
      it->second.made = std::async(std::launch::deferred, it->second.make).share();
      ++B().started;
    }
    made = it->second.made;
  }
  return made.get();
}

std::shared_ptr<ClipRequest> SoundBank::GetAsync(const std::string& name) {
  std::lock_guard<std::mutex> lock(B().mutex);
  auto it = B().entries.find(name);
  if (it == B().entries.end()) {
    Unknown(name);
    return std::make_shared<FutureRequest>(Made());
  }
  if (!it->second.made.valid()) {
    // Headless clips cost next to nothing to make: no thread for them.
    const auto policy = Audio::Headless() ? std::launch::deferred : std::launch::async;
    it->second.made = std::async(policy, it->second.make).share();
    ++B().started;
  }
  return std::make_shared<FutureRequest>(it->second.made);
}

uint64_t SoundBank::ClipsStarted() {
  std::lock_guard<std::mutex> lock(B().mutex);
  return B().started;
}

void SoundBank::DropCache() {
  std::lock_guard<std::mutex> lock(B().mutex);
  // If a worker is still rendering and no request shares its future, this assignment waits for
  // that worker.
  for (auto& [n, e] : B().entries) e.made = Made();
}

void SoundBank::UnloadUnused() {
  std::lock_guard<std::mutex> lock(B().mutex);
  for (auto& [n, e] : B().entries) {
    // Clips still being made are left alone: their request is waiting for them.
    if (!e.made.valid() || e.made.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
    // get() returns a reference, so a count of 1 is the future's own pointer. One outside holder
    // makes it 2 and the clip stays. A null result counts 0 and is dropped, so it is tried again.
    if (e.made.get().use_count() <= 1) e.made = Made();
  }
}

void SoundBank::Clear() {
  std::lock_guard<std::mutex> lock(B().mutex);
  // The start counter is kept, so ClipsStarted never goes backwards.
  B().entries.clear();
}

}  // namespace engine
