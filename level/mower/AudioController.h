#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class ClipRequest;
class AudioSource;
}  // namespace engine

namespace Turfers::Controllers {

// The mower's sounds: one source for the cut sound, extra sources for sounds that overlap.
class AudioController : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> grassSound, driftwoodSound, stoneSound, fullTankSound, fuelLow;
  engine::AudioSource* audioSource = nullptr;
  int clipsPlayed = 0;  // every clip started, for checks

  // Starts 0.5 s into the clip; a new clip cuts the previous one short.
  void playClip(const std::shared_ptr<engine::AudioClip>& clip);
  // On a new source of its own, removed after the clip's length: these overlap.
  void playUp(const std::shared_ptr<engine::AudioClip>& clip);

  void playDriftwood() { playUp(driftwoodSound); }
  void playGrassCut() { playClip(grassSound); }
  void playStone() { playUp(stoneSound); }
  void playFullTank() { playUp(fullTankSound); }
  void playFuelLow() { playUp(fuelLow); }

  // Clips by sound-bank name, made in the background and set when ready.
  void LoadClips(const char* grass, const char* driftwood, const char* stone, const char* fullTank, const char* low);

  void Awake() override;
  void Update() override;

 private:
  struct PendingClip {
    std::shared_ptr<engine::ClipRequest> request;
    std::shared_ptr<engine::AudioClip>* slot;
  };
  std::vector<PendingClip> pending_;
  engine::Routine RemoveAfter(engine::Weak<engine::AudioSource> source, float seconds);
};

}  // namespace Turfers::Controllers
