/*
 * Builds a heart badge with its own pop animation and sound. The object is inactive from waking
 * until the first ShowHint, which switches it on, triggers the pop and plays the clip. Hiding just
 * triggers the shrink, so afterwards the object is still active at zero scale and can be popped up
 * again.
 */
#include "level/hud/HintHP.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/VolumeManager.h"
#include "level/hud/HintAnimations.h"
#include "ui/framework/PixelCanvas.h"

namespace {

using glm::vec2;
using glm::vec4;

// Drawn once and shared. Two discs and a triangle make the heart over a dark badge with a 4 pixel
// white ring; the small pale disc, drawn last, is the shine.
std::shared_ptr<const engine::Sprite> Heart() {
  static const std::shared_ptr<const engine::Sprite> sprite = [] {
    PixelCanvas c(96, 96);
    c.Disc(vec2(48, 48), 46, vec4(1, 1, 1, 1));
    c.Disc(vec2(48, 48), 42, vec4(0.16f, 0.2f, 0.3f, 1));
    const vec4 red(0.93f, 0.18f, 0.25f, 1);
    c.Disc(vec2(36, 40), 14, red);
    c.Disc(vec2(60, 40), 14, red);
    c.Polygon({{23, 45}, {73, 45}, {48, 74}}, red);
    c.Disc(vec2(32, 36), 4, vec4(1, 1, 1, 0.8f));
    return std::shared_ptr<const engine::Sprite>(c.ToSprite("HintHP"));
  }();
  return sprite;
}

}  // namespace

HintHP* HintHP::Create(engine::GameObject* canvas) {
  engine::GameObject* g = engine::ui::Image("HintHP", canvas, vec2(120, 120), vec2(110, 110), vec4(1), vec2(0, 0));
  g->GetComponent<engine::UIImage>()->sprite = Heart();
  auto* hint = g->AddComponent<HintHP>();
  hint->animator = HintAnimations::PopInOut(*g);
  hint->audioSource = g->AddComponent<engine::AudioSource>();
  // Without this, switching the object on could start the clip by itself, before ShowHint sets its
  // volume.
  hint->audioSource->setPlayOnAwake(false);
  hint->audioSource->setClip(engine::SoundBank::Get("hint"));
  return hint;
}

void HintHP::Awake() {
  // The end of the game uses the same shrink as a direct HideHint call.
  EventManager::AddEventListener(GameEvents::GAME_OVER, Utils::Delegates::Callback(this, &HintHP::HideHint));
  gameObject()->SetActive(false);
}

void HintHP::ShowHint() {
  // The object must be active before the trigger and the sound, as Awake switched it off.
  gameObject()->SetActive(true);
  if (animator) animator->SetTrigger("Show");
  if (audioSource) {
    // The volume is set on each showing, ahead of Play, so the clip starts at the level's sound
    // volume.
    VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
    audioSource->Play();
  }
}

void HintHP::HideHint() {
  if (animator) animator->SetTrigger("Hide");
}
