/*
 * Drives the fuel gauge from two inputs: fuel values, which settle the last bar, and colour
 * events, which set the background, bar colours and warning sound. The active battery is either
 * the three-bar or the four-bar picture, and later calls go to the one selected. The low sound
 * loads in the background and is handed to the audio source once ready.
 */
#include "level/hud/FuelGUI.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "foundation/GameSounds.h"
#include "foundation/VolumeManager.h"
#include "foundation/EventManager.h"
#include "level/hud/BatteryBarGUI.h"
#include "level/mower/Turfer.h"

void FuelGUI::Awake() {
  GameSounds::Register();
  if (audioSource && engine::SoundBank::Has(LOW_SOUND)) lowClip_ = engine::SoundBank::GetAsync(LOW_SOUND);
  // A battery must be selected before normalColor can colour it.
  Select3BarsBattery();
  EventManager::AddEventListener(NORMAL_COLOR, {this, &FuelGUI::normalColor});
  EventManager::AddEventListener(MIDDLE_COLOR, {this, &FuelGUI::middleColor});
  EventManager::AddEventListener(LOW_COLOR, {this, &FuelGUI::lowColor});
  EventManager::AddEventListener(MULCT_COLOR, {this, &FuelGUI::mulctColor});
  normalColor();
}

void FuelGUI::OnDestroy() {
  EventManager::RemoveEventListener(NORMAL_COLOR, {this, &FuelGUI::normalColor});
  EventManager::RemoveEventListener(MIDDLE_COLOR, {this, &FuelGUI::middleColor});
  EventManager::RemoveEventListener(LOW_COLOR, {this, &FuelGUI::lowColor});
  EventManager::RemoveEventListener(MULCT_COLOR, {this, &FuelGUI::mulctColor});
}

// Values that came while the gauge was hidden were dropped: catch up.
void FuelGUI::OnEnable() {
  if (Turfer::root()) fuelIndicate(Turfer::GetNumFuel());
}

void FuelGUI::fuelIndicate(float numFuel) {
  // For example, 0.125 gives 12.5 and rounds to 12, while 0.375 gives 37.5 and rounds to 38. A
  // remainder of 0.004 rounds to 0 and counts as empty.
  percentFuel = static_cast<int>(std::nearbyint(numFuel * 100.0f));  // halves to even
  if (percentFuel < 0) percentFuel = 0;
  if (!battery) return;
  if (percentFuel == 0) {
    battery->DeactivateBar(2);
    // Played directly, so the skip flag that Sound checks does not silence an empty battery.
    PlaySoundBatteryLow();
  }
  if (percentFuel >= 1 && !battery->BarActived(2)) {
    battery->ActivateBar(2);
    // ActivateBar lights the bar green, so red must be set afterwards. Dark bars stay dark.
    battery->SetRedColor();
  }
}

// Passing null hides all three backgrounds.
void FuelGUI::Substrate(engine::GameObject* shown) {
  for (engine::GameObject* g : {normalSubstrate, yellowSubstrate, redSubstrate})
    if (g) g->SetActive(g == shown);
}

engine::GameObject* FuelGUI::shownSubstrate() const {
  for (engine::GameObject* g : {normalSubstrate, yellowSubstrate, redSubstrate})
    if (g && g->activeSelf()) return g;
  return nullptr;
}

void FuelGUI::Sound() {
  // The flag swallows one warning and is then cleared.
  if (ignoreNexSoundBatteryLow) {
    ignoreNexSoundBatteryLow = false;
    return;
  }
  PlaySoundBatteryLow();
}

// Also true when no load was started or the clip has already been taken.
bool FuelGUI::lowSoundReady() const { return !lowClip_ || lowClip_->isDone(); }

void FuelGUI::TakeLowClip() {
  // Until loading is done, the audio source keeps the clip it has.
  if (!lowClip_ || !lowClip_->isDone()) return;
  if (audioSource) audioSource->setClip(lowClip_->clip());
  lowClip_.reset();
}

// From the start, at the stored sound volume.
void FuelGUI::PlaySoundBatteryLow() {
  TakeLowClip();
  if (!audioSource) return;
  VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
  audioSource->Stop();
  audioSource->setTime(0);
  audioSource->Play();
}

void FuelGUI::normalColor() {
  // At or below the low limit the event is ignored, so a late one cannot turn a low gauge green.
  if (percentFuel <= lowPercentFuel) return;
  Substrate(normalSubstrate);
  if (battery) battery->SetGreenColor();
  ignoreNexSoundBatteryLow = false;
}

void FuelGUI::middleColor() {
  if (percentFuel <= lowPercentFuel) return;
  Substrate(yellowSubstrate);
  if (battery) {
    battery->SetYellowColor();
    // The first bar goes dark; lowColor darkens the second as well.
    battery->DeactivateBar(0);
  }
  Sound();
}

void FuelGUI::lowColor() {
  // A hidden gauge drops the event and plays no warning.
  if (!gameObject()->activeInHierarchy()) return;
  Substrate(redSubstrate);
  if (battery) {
    battery->SetRedColor();
    battery->DeactivateBar(0);
    battery->DeactivateBar(1);
  }
  Sound();
}

void FuelGUI::mulctColor() {
  if (!gameObject()->activeInHierarchy()) return;
  Substrate(redSubstrate);
  // The penalty changes the background but not the bars, and the next middle or low warning stays
  // silent.
  ignoreNexSoundBatteryLow = true;
}

void FuelGUI::Select3BarsBattery() {
  if (battery4Bars) battery4Bars->gameObject()->SetActive(false);
  if (battery3Bars) {
    battery3Bars->gameObject()->SetActive(true);
    // Every numbered bar is relit green, whatever was dark before, until later events or fuel
    // values change it.
    battery3Bars->ActivateAllBars();
  }
  battery = battery3Bars;
}

void FuelGUI::Select4BarsBattery() {
  if (battery3Bars) battery3Bars->gameObject()->SetActive(false);
  if (battery4Bars) {
    battery4Bars->gameObject()->SetActive(true);
    battery4Bars->ActivateAllBars();
  }
  // Set even when null; the other methods check for that.
  battery = battery4Bars;
}

void FuelGUI::DeactivatePowerupBar() {
  if (battery) battery->DeactivateAdditionalBar();
}
