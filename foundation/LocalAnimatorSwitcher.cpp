/*
 * Looks up the object's animator once in Awake and switches it later; without a living animator
 * both switches do nothing.
 */
#include "foundation/LocalAnimatorSwitcher.h"

#include "engine/render/Animator.h"

void LocalAnimatorSwitcher::Awake() { animator = GetComponent<engine::Animator>(); }

void LocalAnimatorSwitcher::EnableAnimation() {
  if (engine::Animator* a = animator.get()) a->setEnabled(true);
}

void LocalAnimatorSwitcher::DisableAnimation() {
  if (engine::Animator* a = animator.get()) a->setEnabled(false);
}
