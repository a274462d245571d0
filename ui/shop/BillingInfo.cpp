/*
 * Shows the coin balance and rewrites it when the balance event arrives. Listening lasts from
 * OnEnable to OnDisable, and OnEnable also refreshes at once to catch changes missed while hidden.
 */
#include "ui/shop/BillingInfo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/widgets/Text.h"
#include "foundation/Balance.h"
#include "foundation/EventManager.h"
#include "ui/framework/MenuIcons.h"
#include "ui/framework/MenuLook.h"

void BillingInfo::OnEnable() {
  EventManager::AddEventListener(Balance::UPDATE_NUM_COINS, {this, &BillingInfo::updateInfo});
  updateInfo();
}

void BillingInfo::OnDisable() {
  // Removal passes the same object and method pair that was added.
  EventManager::RemoveEventListener(Balance::UPDATE_NUM_COINS, {this, &BillingInfo::updateInfo});
}

void BillingInfo::updateInfo() {
  if (label) label->setText(std::to_string(Balance::GetNumCoins()));
}

BillingInfo* BillingInfo::Build(engine::GameObject* parent, glm::vec2 pos, glm::vec2 anchor) {
  using glm::vec2;
  engine::GameObject* g = MenuLook::Panel(parent, "Coins", vec2(230, 70), pos, 0x1d3557e6, 0xffd166ff, anchor);
  // Inactive until the label is assigned, so the first OnEnable already has a text to fill.
  g->SetActive(false);
  MenuLook::Picture(g, "Coin", MenuIcons::Icon::Coin, vec2(50, 50), vec2(-78, 0));
  engine::Text* text = MenuLook::Caption(g, "Balance", vec2(150, 50), vec2(22, 0), 30);
  text->color = MenuLook::kGold;
  text->alignment = engine::TextAnchor::MiddleRight;
  MenuLook::ChildrenFollowReadingOrder(g);
  auto* info = g->AddComponent<BillingInfo>();
  info->label = text;
  g->SetActive(true);
  return info;
}
