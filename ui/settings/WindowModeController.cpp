/*
 * Swaps the screen mode and redraws the two pictures from what the screen then reports. No mode is
 * kept here, so OnEnable reads it afresh and shows a change made elsewhere.
 */
#include "ui/settings/WindowModeController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/widgets/UIImage.h"

void WindowModeController::OnEnable() {
  SettingsRow::OnEnable();
  UpdatePictures();
}

void WindowModeController::ChangeState() {
  engine::Screen::setFullScreen(!engine::Screen::fullScreen());
  PlaySound();
  UpdatePictures();
}

void WindowModeController::UpdatePictures() {
  // A picture that is set must carry a UIImage.
  const bool full = engine::Screen::fullScreen();
  // The mode in use is bright, the other faint.
  if (fullScreenPicture) fullScreenPicture->GetComponent<engine::UIImage>()->color.a = full ? 1.0f : 0.3f;
  if (windowPicture) windowPicture->GetComponent<engine::UIImage>()->color.a = full ? 0.3f : 1.0f;
}
