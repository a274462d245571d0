/*
 * Spends its single start on the first enable, even if no animator is found.
 */
#include "combat/walkers/AnimalStartAnimation.h"

#include "combat/walkers/AnimalAnimator.h"

void AnimalStartAnimation::OnEnable() {
  if (done_) return;
  done_ = true;
  if (auto* a = GetComponent<AnimalAnimator>()) a->startAnimate();
}
