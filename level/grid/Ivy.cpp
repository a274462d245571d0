/*
 * Switches a patch between grown and retracted by moving its collider's centre, leaving the
 * collider itself enabled. Start remembers the centre it was built with and then retracts the
 * patch.
 */
#include "level/grid/Ivy.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "foundation/GameElementsList.h"

void Ivy::Awake() {
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
  if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
}

void Ivy::Start() {
  type = GameElementsList::IVY;
  init();
  // Read before Hide moves the centre to y = -100, or Show would put it back there.
  if (boxCollider) colliderEnablePos = boxCollider->center;
  Hide();
}

void Ivy::EnableCollider() {
  if (boxCollider) boxCollider->center = colliderEnablePos;
}

void Ivy::DisableCollider() {
  if (boxCollider) boxCollider->center = colliderDisablePos;
}

void Ivy::Hide() {
  grown_ = false;
  DisableCollider();
  if (animator) animator->SetTrigger("Hide");
}

void Ivy::Show() {
  grown_ = true;
  EnableCollider();
  if (animator) animator->SetTrigger("Show");
}
