/*
 * Fires animator triggers by name: starting needs an active object, while stopping asks only for
 * an animator.
 */
#include "ui/framework/FlashingObjectGUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

void FlashingObjectGUI::PlayAnimation() {
  if (animator && gameObject()->activeSelf()) animator->SetTrigger("Flash");
}

void FlashingObjectGUI::StopAnimation() {
  if (animator) animator->SetTrigger("Empty");
}
