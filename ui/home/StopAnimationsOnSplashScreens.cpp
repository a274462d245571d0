/*
 * Passes each stop request straight on to the animation behind the matching weak reference.
 */
#include "ui/home/StopAnimationsOnSplashScreens.h"

#include "combat/walkers/AnimalAnimator.h"
#include "level/mower/AnimLawnMover.h"

void StopAnimationsOnSplashScreens::stopAnimalAnimator() { cowAnimator->stopAnimate(); }

void StopAnimationsOnSplashScreens::stopAnimLawnMover() { animLawnMover->manualStop(); }
