#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The persistent player of the interface sounds. A request while its source still plays is
// ignored, so interface sounds never cut each other off or overlap.
class GuiAudio : public engine::Component {
 public:
  static GuiAudio* instance();

  // Set by whoever builds the object; when left empty the object's own source (made if
  // missing) and the game's "button", "locked", "cash" and "noMoney" sounds are used.
  engine::AudioSource* audioSource = nullptr;
  std::shared_ptr<engine::AudioClip> audioButton, audioLocked, audioCash, audioNoMoney;

  static void Button();
  static void Locked();
  static void Cash();
  static void NoMoney();
  static void LevelBlock() {}

  void Awake() override;

 private:
  void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);
  static engine::Weak<GuiAudio> instance_;
};

// Stand on scene objects and do nothing.
class ButtonsAudio : public engine::Component {
 public:
  BM_CLONEABLE(ButtonsAudio)
};
class SoundManager : public engine::Component {
 public:
  BM_CLONEABLE(SoundManager)
};
