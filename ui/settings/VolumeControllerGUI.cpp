/*
 * Keeps the segment bar, the icons and the stored volume of one type in step. A step goes to the
 * progress bar, which reports the new value to updateVolume; that stores it and plays the sample.
 * CHANGE_VOLUME_LEVEL leads to updateProgreesbar, which only shows the stored value. The bar gets
 * its callback from init, so that has to run before steps can be stored.
 */
#include "ui/settings/VolumeControllerGUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "foundation/EventManager.h"
#include "ui/framework/ProgressbarSegment.h"

void VolumeControllerGUI::Awake() {
  // Held from Awake to OnDestroy, so disabling the row does not end it.
  EventManager::AddEventListener(VolumeManager::CHANGE_VOLUME_LEVEL, {this, &VolumeControllerGUI::updateProgreesbar});
}

void VolumeControllerGUI::OnEnable() {
  SettingsRow::OnEnable();
  updateProgreesbar();
}

void VolumeControllerGUI::OnDestroy() {
  EventManager::RemoveEventListener(VolumeManager::CHANGE_VOLUME_LEVEL,
                                    {this, &VolumeControllerGUI::updateProgreesbar});
}

void VolumeControllerGUI::init() {
  const float v = VolumeManager::GetVolume(typeVolume);
  if (progressbar) progressbar->init({this, &VolumeControllerGUI::updateVolume}, v);
  updateIcons(v);
}

void VolumeControllerGUI::updateProgreesbar() {
  const float v = VolumeManager::GetVolume(typeVolume);
  if (progressbar) progressbar->SetProgress(v);
  updateIcons(v);
}

void VolumeControllerGUI::minusVolume() {
  // A direct call does not pass the base's Live check, so the object is tested here too.
  if (progressbar && gameObject()->activeInHierarchy()) progressbar->lastSegment();
}

void VolumeControllerGUI::plusVolume() {
  if (progressbar && gameObject()->activeInHierarchy()) progressbar->nextSegment();
}

void VolumeControllerGUI::updateVolume(float volume) {
  updateIcons(volume);
  VolumeManager::SetVolume(typeVolume, volume);
  if (!audioSource) return;
  // Follows SetVolume, so the sample plays at the volume just stored.
  VolumeManager::InitLevelVolume(audioSource, typeVolume);
  audioSource->Play();
}

void VolumeControllerGUI::updateIcons(float volume) {
  // 0.6 still shows the middle icon and 0.7 the full one; the third needs exactly 0.
  if (icoFullVolume) icoFullVolume->SetActive(volume > 0.6f);
  if (icoNoVolume) icoNoVolume->SetActive(volume == 0.0f);
  if (icoMiddleVolume) icoMiddleVolume->SetActive(volume > 0.0f && volume <= 0.6f);
}
