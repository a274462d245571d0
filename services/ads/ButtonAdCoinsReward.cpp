/*
 * Keeps a video offer hidden, enabled or counting down. UpdateState picks the state on enable, on
 * regained focus and after a timed show; SetDisableState starts StartCounter, which ends in
 * SetEnableState. ShowAd passes the click to AdCoinsRewardManager together with the callbacks that
 * set the button's look afterwards. enableState decides whether a click counts, and counter holds
 * the running countdown.
 */
#include "services/ads/ButtonAdCoinsReward.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "foundation/TimeConverter.h"
#include "services/ads/AdCoinsRewardManager.h"
#include "services/ads/AdManager.h"

namespace {
void Show(const engine::Weak<engine::GameObject>& g, bool on) {
  if (engine::GameObject* o = g.get()) o->SetActive(on);
}
}  // namespace

void ButtonAdCoinsReward::Awake() {
  if (!customReward)
    if (engine::Text* t = labelReward.get()) t->setText(std::string("+").append(std::to_string(rewardForAd)));
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.AddListener(engine::Delegate<void()>(this, &ButtonAdCoinsReward::ShowAd));
}

void ButtonAdCoinsReward::OnEnable() { UpdateState(); }

void ButtonAdCoinsReward::OnApplicationFocus(bool focused) {
  if (focused) {
    UpdateState();
  } else if (counter) {
    // The countdown does not run on without focus; UpdateState reads the remaining time afresh on
    // return.
    StopRoutine(counter);
    counter = {};
  }
}

void ButtonAdCoinsReward::UpdateState() {
  const bool ready = AdManager::IsReady();
  gameObject()->SetActive(ready);
  if (!ready) return;
  if (alwaysAvailable || AdCoinsRewardManager::RewardAvailable())
    SetEnableState();
  else
    SetDisableState();
}

// Writes the labels even when customReward is set, which only holds Awake back.
void ButtonAdCoinsReward::SetReward(int value) {
  rewardForAd = value;
  const std::string text = std::string("+").append(std::to_string(value));
  if (engine::Text* t = labelReward.get()) t->setText(text);
  if (engine::Text* t = labelReward2.get()) t->setText(text);
}

void ButtonAdCoinsReward::SetEnableState() {
  Show(enableSkin, true);
  Show(disableSkin, false);
  if (engine::Text* t = labelTime.get()) t->setText("");
  enableState = true;
  counter = {};
}

void ButtonAdCoinsReward::SetDisableState() {
  enableState = false;
  Show(disableSkin, true);
  Show(enableSkin, false);
  timeToReward = AdCoinsRewardManager::TimeToReward();
  // At most one countdown may run, since two would each take seconds off timeToReward.
  StopAllRoutines();
  counter = {};
  if (gameObject()->activeInHierarchy()) counter = StartRoutine(StartCounter());
}

engine::Routine ButtonAdCoinsReward::StartCounter() {
  while (gameObject()->activeInHierarchy() && timeToReward > 0) {
    if (engine::Text* t = labelTime.get())
      t->setText(Utils::TimeConverter::SecondToMinSecPoints(static_cast<long>(timeToReward)));
    co_await engine::WaitRealSeconds(1.0);
    // At zero the clock is asked again: if 3 seconds are still left, the count goes on from 3; a
    // negative answer becomes 0 and ends the loop.
    if (--timeToReward <= 0) timeToReward = std::max<int64_t>(AdCoinsRewardManager::TimeToReward(), 0);
  }
  SetEnableState();
}

void ButtonAdCoinsReward::ShowAd() {
  // The click listener stays attached during the wait, so this check is what stops a show.
  if (!enableState) return;
  using Callback = Utils::Delegates::Callback;
  // A timed offer ends both outcomes in UpdateState, which reads the new stamp and starts the
  // countdown, or hides the button when no video is ready.
  if (alwaysAvailable)
    AdCoinsRewardManager::ShowAd(Callback(this, &ButtonAdCoinsReward::ShowStateAfterReward),
                                 Callback(this, &ButtonAdCoinsReward::HideButton), rewardForAd);
  else
    AdCoinsRewardManager::ShowAd(Callback(this, &ButtonAdCoinsReward::UpdateState),
                                 Callback(this, &ButtonAdCoinsReward::UpdateState), rewardForAd);
}

void ButtonAdCoinsReward::ShowStateAfterReward() {
  if (Succes) Succes();
  Show(disableSkin, true);
  Show(enableSkin, false);
}

void ButtonAdCoinsReward::HideButton() { gameObject()->SetActive(false); }
