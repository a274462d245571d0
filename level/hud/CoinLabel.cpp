/*
 * Shows flying labels over the lawn and keeps the coin balance texts up to date. A label request
 * goes through the scene's manager, which takes a label from its pool, styles it and lets it rise
 * until it hides itself. The balance texts listen for the coin event, read the stored balance and
 * restart their animation through a shared routine.
 */
#include "level/hud/CoinLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextMesh.h"
#include "foundation/Balance.h"
#include "foundation/EventManager.h"
#include "foundation/KelvoTween.h"
#include "foundation/NumbersToString.h"

// ---- LabelFly ----

void LabelFly::Awake() {
  textMesh = GetComponentInChildren<engine::TextMesh>(true);
  // A label without a text mesh gets one, so a bare object can serve as the example.
  if (!textMesh) textMesh = gameObject()->AddComponent<engine::TextMesh>();
  tween = gameObject()->AddComponent<KelvoTween>();
}

void LabelFly::Start() { pool = GetComponent<ObjectAddedInPool>(); }

void LabelFly::init(const glm::vec4& color, int fontSize) {
  if (!textMesh) return;
  textMesh->color = color;
  textMesh->fontSize = fontSize;
}

void LabelFly::show(const std::string& value, const glm::vec3& position, bool activatEenergyIcon) {
  if (iconEnergy) iconEnergy->SetActive(activatEenergyIcon);
  if (textMesh) textMesh->setText(value);
  transform().setPosition(position);
  gameObject()->SetActive(true);
  if (!tween) tween = KelvoTween::Of(gameObject());
  // The goal is relative to the start: from y = 1.5 the label rises to 4.5, which takes 1 second
  // at 3 units a second, and then hide runs.
  tween->MoveTo(KelvoTween::Hash("y", position.y + HEIGHT_FLY, "velocity", VELOCITY_FLY),
                KelvoTween::CompleteAnimation(this, &LabelFly::hide));
}

void LabelFly::hide() {
  // Looked up again in case Start has not run or found no pool part.
  if (!pool) pool = GetComponent<ObjectAddedInPool>();
  if (pool)
    pool->destroy();
  else
    gameObject()->SetActive(false);
}

// ---- LabelFlyManager ----

void LabelFlyManager::Awake() {
  root_ = this;
  if (!exampleLabelFly) {
    engine::GameObject* g = engine::GameObject::Create("LabelFly", &transform());
    // Made inactive first, so the example itself is never seen on the lawn.
    g->SetActive(false);
    exampleLabelFly = g->AddComponent<LabelFly>();
  }
}

void LabelFlyManager::OnDestroy() {
  // Clears the reference only if it still points here, so a manager that has since taken over
  // stays registered.
  if (root_.get() == this) root_.reset();
}

void LabelFlyManager::ShowLabel(const std::string& value, const glm::vec3& position, const glm::vec4& colorLabel,
                                int fontSize, bool activatEenergyIcon) {
  LabelFlyManager* m = root();
  if (!m) {
    engine::Log::Error("Add LabelFlyManager On Scene");
    return;
  }
  m->showLabel(value, position, colorLabel, fontSize, activatEenergyIcon);
}

void LabelFlyManager::showLabel(const std::string& value, const glm::vec3& position, const glm::vec4& colorLabel,
                                int fontSize, bool activatEenergyIcon) {
  LabelFly* label = exampleLabelFly ? pool.createObject(*exampleLabelFly) : nullptr;
  // No example or no pooled label means nothing is shown or counted.
  if (!label) return;
  ++shownCount;
  label->init(colorLabel, fontSize);
  // Always at the same height over the lawn, whatever the mower stands on.
  label->show(value, glm::vec3(position.x, 1.5f, position.z), activatEenergyIcon);
}

// ---- balance labels ----

engine::Routine RestartLabelAnimation(engine::Weak<engine::Animator> animator) {
  // The animator is fetched from the weak reference again after the wait, because it may be
  // destroyed before the frame ends.
  if (engine::Animator* a = animator.get()) a->setEnabled(false);
  co_await engine::EndOfFrame();
  if (engine::Animator* a = animator.get()) {
    a->setEnabled(true);
    a->SetTrigger("Play");
  }
}

void CoinsInfo::OnEnable() {
  EventManager::AddEventListener(Balance::UPDATE_NUM_COINS, engine::Delegate<void()>(this, &CoinsInfo::UpdateInfoCoins));
  // Changes made while disabled were not heard, so the text is refreshed at once.
  UpdateInfoCoins();
}

void CoinsInfo::OnDisable() {
  EventManager::RemoveEventListener(Balance::UPDATE_NUM_COINS, engine::Delegate<void()>(this, &CoinsInfo::UpdateInfoCoins));
}

void CoinsInfo::UpdateInfoCoins() {
  if (label) label->setText(Utils::NumbersToString::Min2Symbols(Balance::NumCoins()));
  if (animator && gameObject()->activeInHierarchy()) StartRoutine(RestartLabelAnimation(animator));
}

void CointInfoOnLevel::Awake() {
  // Registered here, before hiding, because the hidden object must still hear the first balance
  // change in order to appear.
  EventManager::AddEventListener(Balance::UPDATE_NUM_COINS,
                                 engine::Delegate<void()>(this, &CointInfoOnLevel::UpdateInfoCoins));
  listening_ = true;
  Hide();
}

void CointInfoOnLevel::OnEnable() {}

void CointInfoOnLevel::OnDisable() {
  // The hiding at creation keeps the listener; a hide after the first show ends it.
  if (shown_) RemoveListener();
}

void CointInfoOnLevel::OnDestroy() { RemoveListener(); }

void CointInfoOnLevel::RemoveListener() {
  // The flag makes a second call harmless, as when OnDestroy follows OnDisable.
  if (!listening_) return;
  listening_ = false;
  EventManager::RemoveEventListener(Balance::UPDATE_NUM_COINS,
                                    engine::Delegate<void()>(this, &CointInfoOnLevel::UpdateInfoCoins));
}

void CointInfoOnLevel::UpdateInfoCoins() {
  const int b = Balance::NumCoins();
  if (label) label->setText(Utils::NumbersToString::Min2Symbols(b));
  // The old text assumes a gain of one coin: a balance of 12 is paired with 11.
  if (oldCoinLabel) oldCoinLabel->setText(Utils::NumbersToString::Min2Symbols(b - 1));
  // Activated before the animation check below, which needs an active object to start the routine.
  gameObject()->SetActive(true);
  shown_ = true;
  if (animator && gameObject()->activeInHierarchy()) StartRoutine(RestartLabelAnimation(animator));
}

void CointInfoOnLevel::Hide() { gameObject()->SetActive(false); }
