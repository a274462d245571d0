/*
 * Starts the hops of the listed walkers' animators and enables the listed engine animators,
 * skipping null entries.
 */
#include "combat/animals/GrassMonsterAnimPusher.h"

#include "combat/walkers/AnimalAnimator.h"
#include "engine/render/Animator.h"

void GrassMonsterAnimPusher::StartAnimationTrf() {
  for (AnimalAnimator* a : animalAnimtors)
    if (a) a->startAnimate();
  for (engine::Animator* a : animators)
    if (a) a->setEnabled(true);
}
