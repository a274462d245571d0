/*
 * Moves a rect in hops around the position it had at Awake, for as long as the flag set by the two
 * walk methods is on.
 */
#include "ui/story/MongrassScene.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/RectTransform.h"

void MongrassScene::Awake() {
  rect_ = GetComponent<engine::RectTransform>();
  if (rect_) home_ = rect_->anchoredPosition();
}

void MongrassScene::MongrassWalkEnable() { walking_ = true; }
void MongrassScene::MongrassWalkDisable() { walking_ = false; }

// Hops along, to and fro; stopped, it stays where it is.
void MongrassScene::Update() {
  if (!walking_ || !rect_) return;
  // Advances only while walking, so a resumed walk goes on from the same point without a jump.
  phase_ += engine::Time::deltaTime();
  // The absolute value keeps the hop between 0 and 40 units above home, never below it.
  const float hop = std::fabs(std::sin(phase_ * 7.0f)) * 40;
  const float along = std::sin(phase_ * 1.2f) * walkReach;
  rect_->setAnchoredPosition(home_ + glm::vec2(along, hop));
}
