#pragma once
#include "foundation/VolumeManager.h"
#include "ui/settings/SettingsRow.h"

namespace engine {
class GameObject;
}
class ProgressbarSegment;

// One volume row: ten segments over the stored sound or music volume, stepped by `left` and
// `right` (or a click on a segment), three speaker icons, and a sample at the new volume after
// each change. The bar always follows the stored volume, whoever changes it.
class VolumeControllerGUI : public SettingsRow {
 public:
  BM_CLONEABLE(VolumeControllerGUI)

  VolumeManager::TypeVolume typeVolume = VolumeManager::TypeVolume::SOUND;
  ProgressbarSegment* progressbar = nullptr;
  engine::GameObject* icoFullVolume = nullptr;
  engine::GameObject* icoMiddleVolume = nullptr;
  engine::GameObject* icoNoVolume = nullptr;

  void init();
  void updateProgreesbar();
  void updateVolume(float volume);
  void minusVolume();
  void plusVolume();
  void updateIcons(float volume);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 protected:
  void OnLeft() override { minusVolume(); }
  void OnRight() override { plusVolume(); }
};
