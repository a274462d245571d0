/*
 * Keeps a balance text current while its component is enabled, by listening for the coin event and
 * reading the stored balance. Each update also restarts the label's animation.
 */
#include "level/hud/CoinsInfo.h"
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

void CoinsInfo::OnEnable() {
  EventManager::AddEventListener(Balance::UPDATE_NUM_COINS,
                                 engine::Delegate<void()>(this, &CoinsInfo::UpdateInfoCoins));
  // Catches up with changes made while nothing was listening.
  UpdateInfoCoins();
}

void CoinsInfo::OnDisable() {
  EventManager::RemoveEventListener(Balance::UPDATE_NUM_COINS,
                                    engine::Delegate<void()>(this, &CoinsInfo::UpdateInfoCoins));
}

void CoinsInfo::UpdateInfoCoins() {
  if (label) label->setText(Utils::NumbersToString::Min2Symbols(Balance::NumCoins()));
  // The routine is started only when the object is active in the scene; the text is updated either
  // way.
  if (animator && gameObject()->activeInHierarchy()) StartRoutine(RestartLabelAnimation(animator));
}
