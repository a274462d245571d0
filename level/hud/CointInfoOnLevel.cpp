#include "level/hud/CointInfoOnLevel.h"
#include "level/hud/LabelFlyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextMesh.h"
#include "foundation/Balance.h"
#include "foundation/EventManager.h"
#include "foundation/KelvoTween.h"
#include "foundation/NumbersToString.h"

void CointInfoOnLevel::Awake() {
  EventManager::AddEventListener(Balance::UPDATE_NUM_COINS,
                                 engine::Delegate<void()>(this, &CointInfoOnLevel::UpdateInfoCoins));
  listening_ = true;
  Hide();
}

// Shown again after the pause screen hid it, it hears the balance again: a hide that ends the
// listening must not leave it stale for the rest of the level.
void CointInfoOnLevel::OnEnable() {
  if (!shown_ || listening_) return;
  EventManager::AddEventListener(Balance::UPDATE_NUM_COINS,
                                 engine::Delegate<void()>(this, &CointInfoOnLevel::UpdateInfoCoins));
  listening_ = true;
  UpdateInfoCoins();
}

void CointInfoOnLevel::OnDisable() {
  // The hiding at creation keeps the listener; a hide after the first show ends it.
  if (shown_) RemoveListener();
}

void CointInfoOnLevel::OnDestroy() { RemoveListener(); }

void CointInfoOnLevel::RemoveListener() {
  if (!listening_) return;
  listening_ = false;
  EventManager::RemoveEventListener(Balance::UPDATE_NUM_COINS,
                                    engine::Delegate<void()>(this, &CointInfoOnLevel::UpdateInfoCoins));
}

void CointInfoOnLevel::UpdateInfoCoins() {
  const int b = Balance::NumCoins();
  if (label) label->setText(Utils::NumbersToString::Min2Symbols(b));
  if (oldCoinLabel) oldCoinLabel->setText(Utils::NumbersToString::Min2Symbols(b - 1));
  gameObject()->SetActive(true);
  shown_ = true;
  if (animator && gameObject()->activeInHierarchy()) StartRoutine(RestartLabelAnimation(animator));
}

void CointInfoOnLevel::Hide() { gameObject()->SetActive(false); }
