/*
 * Turns a press on a phone into a reward and hides the object. Awake hooks ShowAd to the button,
 * and InitState sets the visibility again on each enable.
 */
#include "services/ads/ButtonAd.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "foundation/Balance.h"
#include "foundation/GuiAudio.h"
#include "foundation/StateItemForPlatform.h"

void ButtonAd::Awake() {
  InitState();
  if (!StateItemForPlatform::IsMobile()) return;
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.AddListener(engine::Delegate<void()>(this, &ButtonAd::ShowAd));
}

void ButtonAd::InitState() { gameObject()->SetActive(StateItemForPlatform::IsMobile()); }

void ButtonAd::ShowAd() {
  GetReward();
  gameObject()->SetActive(false);
}

void ButtonAd::GetReward() {
  // Other kinds add nothing, yet the button still hides and the sound plays.
  if (typeReward == TypeReward::Gear) Balance::AddCoins(1);
  gameObject()->SetActive(false);
  GuiAudio::Cash();
}
