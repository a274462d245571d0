/*
 * Turns the left and right commands into steps of one row. OnEnable and OnDisable add and remove
 * the listeners; a command reaches Left or Right, which ask Live before passing it to the
 * subclass's OnLeft or OnRight. A subclass that overrides OnEnable has to call this one too, or
 * the row hears no commands.
 */
#include "ui/settings/SettingsRow.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "foundation/VolumeManager.h"
#include "level/input/ControlManager.h"
#include "ui/framework/ItemGUI.h"

using Controls::ControlManager;

void SettingsRow::SetSound(std::shared_ptr<engine::AudioClip> clip) {
  // A source already set is reused, so a second call replaces its clip.
  if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
  audioSource->setPlayOnAwake(false);
  audioSource->setLoop(false);
  audioSource->setClip(std::move(clip));
}

bool SettingsRow::Live() const {
  if (!gameObject()->activeInHierarchy()) return false;
  const MyGUI::Controllers::ItemGUI* item = rowItem.get();
  return !item || item->selected();
}

void SettingsRow::PlaySound() {
  if (!audioSource) return;
  // Set before each play, so the sound follows changes to the stored volume.
  VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
  audioSource->Play();
}

void SettingsRow::OnEnable() {
  // A repeated enable must not add a second pair of listeners, or one press could step twice.
  if (listening_) return;
  listening_ = true;
  ControlManager::AddListener(ControlManager::CommandType::left, {this, &SettingsRow::Left});
  ControlManager::AddListener(ControlManager::CommandType::right, {this, &SettingsRow::Right});
}

void SettingsRow::OnDisable() {
  if (!listening_) return;
  listening_ = false;
  ControlManager::RemoveListener(ControlManager::CommandType::left, {this, &SettingsRow::Left});
  ControlManager::RemoveListener(ControlManager::CommandType::right, {this, &SettingsRow::Right});
}

void SettingsRow::Left() {
  if (Live()) OnLeft();
}

void SettingsRow::Right() {
  if (Live()) OnRight();
}
