/*
 * Makes materials and restarts sounds for the weapons; each material call creates a new one, so
 * callers share only what they keep.
 */
#include "combat/weapons/ArsenalLook.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/render/Material.h"
#include "foundation/VolumeManager.h"

namespace ArsenalLook {

std::shared_ptr<engine::Material> Paint(const char* name, glm::vec4 colour, glm::vec3 glow) {
  auto m = engine::Material::Create(colour, name);
  m->emission = glow;
  return m;
}

std::shared_ptr<engine::Material> Glow(const char* name, glm::vec4 colour) {
  auto m = engine::Material::Create(colour, name);
  m->blend = engine::BlendMode::Additive;
  m->lit = false;
  m->castShadows = false;
  return m;
}

void PlayOnce(engine::AudioSource* source, const char* clip) {
  if (!source) return;
  // A name the bank does not know leaves the source's present clip in place.
  if (clip)
    if (auto c = engine::SoundBank::Get(clip)) source->setClip(c);
  VolumeManager::InitLevelVolume(source, VolumeManager::TypeVolume::SOUND);
  // Stopped and rewound first, so a quick repeat starts from the beginning.
  source->Stop();
  source->setTime(0);
  source->Play();
}

}  // namespace ArsenalLook
