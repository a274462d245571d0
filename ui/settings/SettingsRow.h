#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
namespace MyGUI::Controllers {
class ItemGUI;
}

// A row of the settings window that `left` and `right` step: it hears them while it is enabled,
// and acts only while its object is shown and its icon (the row's menu item) is the selected one,
// so the player changes the row they are on and no other.
class SettingsRow : public engine::Component {
 public:
  BM_CLONEABLE(SettingsRow)

  // The row's icon; with none the row acts whenever it is shown.
  engine::Weak<MyGUI::Controllers::ItemGUI> rowItem;
  // The row's click or sample, played at the stored sound volume; none keeps the row silent.
  engine::AudioSource* audioSource = nullptr;

  // Gives the row its sound: an audio source on its own object that neither plays at creation
  // nor loops.
  void SetSound(std::shared_ptr<engine::AudioClip> clip);
  bool Live() const;
  void PlaySound();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void OnLeft() {}
  virtual void OnRight() {}

 private:
  void Left();
  void Right();
  bool listening_ = false;
};
