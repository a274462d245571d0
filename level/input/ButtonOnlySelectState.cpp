/*
 * Swaps two images by activating one object and deactivating the other, then sets the shown image
 * to full opacity; an image that is null is skipped.
 */
#include "level/input/ButtonOnlySelectState.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UIImage.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "level/flow/Game.h"
#include "level/mower/MoveController.h"

void ButtonOnlySelectState::SetAlphaState(float alpha, engine::UIImage* image) {
  if (image) image->setAlpha(alpha);
}

static void Show(engine::UIImage* image, bool on) {
  if (image) image->gameObject()->SetActive(on);
}

void ButtonOnlySelectState::Tap() {
  Show(tapState, true);
  Show(normalState, false);
  SetAlphaState(1, tapState);
}

void ButtonOnlySelectState::UnTap() {
  Show(normalState, true);
  Show(tapState, false);
  SetAlphaState(1, normalState);
}

// UnTap restores the opacity of the normal image alone, so the hidden lit image is set to 1 here
// too.
void ButtonOnlySelectState::ResetState() {
  UnTap();
  SetAlphaState(1, tapState);
}
