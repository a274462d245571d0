/*
 * Runs the claw machine's belt. StartConveyor starts the stream, the sounds and the belt; Update
 * counts down to the next box and to the running sound; PushHand sends the claw, which stops the
 * stream itself once it holds a box and later calls SelectThisPresent. Disabling the screen resets
 * it all and returns the boxes to the pool.
 */
#include "ui/shop/ConveyorScreen.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/widgets/UIImage.h"
#include "foundation/DifficultyController.h"
#include "foundation/ObjectsPool.h"
#include "foundation/VolumeManager.h"
#include "ui/framework/ItemGUI.h"
#include "ui/shop/ConveyorHand.h"
#include "ui/shop/PresentFromConveyorScreen.h"
#include "ui/shop/WindowPresent.h"

// Real-time waits are measured in game-speed seconds; a speed of 0 (or less) counts as 1.
float ConveyorScreen::Wait(float seconds) {
  const float scale = DifficultyController::GetCurrentTimeScale();
  // At game speed 2 a wait of 1.3 becomes 0.65 real seconds, which suits Update's unscaled time.
  return seconds / (scale > 0 ? scale : 1.0f);
}

void ConveyorScreen::OnEnable() {
  wait1_3Sec_ = Wait(1.3f);
  wait1Sec_ = Wait(1.0f);
}

void ConveyorScreen::OnDisable() { ResetState(); }

void ConveyorScreen::Show(engine::GameObject* sound, bool on) {
  if (!sound) return;
  if (on)
    if (auto* s = sound->GetComponent<engine::AudioSource>())
      VolumeManager::InitLevelVolume(s, VolumeManager::TypeVolume::SOUND);
  sound->SetActive(on);
}

void ConveyorScreen::StartConveyor(const std::string& id) {
  idPack = id;
  if (buttonStart) buttonStart->SetActive(false);
  buttonHand->SetActive(true);
  selectHand_ = true;
  workState = true;
  Show(SoundFinish, false);
  Show(SoundStart, true);
  // The running sound follows the start sound after this delay, while a box wait of 0 brings the
  // first box on the next Update.
  untilRun_ = wait1_3Sec_;
  untilPresent_ = 0;
  PlayAnimations();
}

void ConveyorScreen::PushHand() {
  // The button's visibility is the guard: hiding it makes a second press do nothing. Only the
  // sounds stop here; boxes keep coming until the claw catches one.
  if (!buttonHand->activeSelf()) return;
  buttonHand->SetActive(false);
  conveyorHand->MoveDown();
  StopSoundsStart();
}

void ConveyorScreen::StopSoundsStart() {
  // Cancels a pending running sound, which would otherwise begin after the stop.
  untilRun_ = -1;
  Show(SoundStart, false);
  Show(Sound, false);
  Show(SoundFinish, true);
}

void ConveyorScreen::SelectThisPresent(const std::string& namePresent) {
  if (windowPresent) windowPresent->OpenPresentScreen(namePresent, idPack);
}

void ConveyorScreen::CreatePresent() {
  if (presentsExample.empty()) return;
  const int i = engine::Random::Range(0, static_cast<int>(presentsExample.size()));
  engine::GameObject* g = ObjectsPool().createObject(*presentsExample[static_cast<size_t>(i)]);
  if (!g) return;
  auto* box = g->GetComponent<PresentFromConveyorScreen>();
  box->parent = holder;
  box->ResetState();
  box->SetPosition(pointToCreatePresent);
  box->Move();
  // The pool may return a box already listed, and a second entry would make Presents report it
  // twice.
  for (const auto& w : made_)
    if (w.get() == box) return;
  made_.emplace_back(box);
}

std::vector<PresentFromConveyorScreen*> ConveyorScreen::Presents() const {
  std::vector<PresentFromConveyorScreen*> out;
  for (const auto& w : made_)
    if (PresentFromConveyorScreen* p = w.get(); p && p->gameObject()->activeSelf() && !p->given) out.push_back(p);
  return out;
}

void ConveyorScreen::ResetState() {
  workState = false;
  if (buttonStart) buttonStart->SetActive(true);
  if (buttonHand) buttonHand->SetActive(false);
  StopAnimations();
  untilRun_ = -1;
  selectHand_ = false;
  // Every box goes back to the pool with the screen, the one in the claw too.
  for (const auto& w : made_)
    if (PresentFromConveyorScreen* p = w.get(); p && p->gameObject()->activeSelf()) p->Distr();
  Show(SoundStart, false);
  Show(Sound, false);
}

void ConveyorScreen::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  if (selectHand_) {
    selectHand_ = false;
    if (auto* item = buttonHand->GetComponent<MyGUI::Controllers::ItemGUI>()) item->selectThisItem();
  }
  if (untilRun_ >= 0) {
    untilRun_ -= dt;
    if (untilRun_ < 0 && buttonHand->activeSelf()) Show(Sound, true);
  }
  if (workState) {
    untilPresent_ -= dt;
    if (untilPresent_ <= 0) {
      CreatePresent();
      // Adding keeps the overshoot: at -0.1 with a wait of 1 the next box comes after 0.9, so the
      // rhythm does not drift.
      untilPresent_ += wait1Sec_;
    }
  }
  if (beltRunning_ && belt) {
    beltShift_ += dt * -PresentFromConveyorScreen::kSpeed * PresentFromConveyorScreen::kUnit;
    beltShift_ = std::fmod(beltShift_, 64.0f);
    belt->setLocalPosition(glm::vec3(-beltShift_, belt->localPosition().y, 0));
  }
}
