/*
 * Shows the won character above its opened box and keeps the picture turning. ShowScreen sets up
 * the whole screen before activating it, and Update then narrows and mirrors the flat picture to
 * suggest a turn.
 */
#include "ui/shop/PresentScreen.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIImage.h"
#include "foundation/CharactersData.h"
#include "services/achievements/AchievementsManager.h"
#include "ui/shop/MowerPictures.h"

void PresentScreen::SelectPresent(const std::string& namePresent) {
  // A name that matches no box hides them all.
  for (engine::GameObject* p : presents) p->SetActive(p->name() == namePresent);
}

void PresentScreen::ShowScreen(const std::string& namePresent, const std::string& id) {
  SelectPresent(namePresent);
  idMower = id;
  lawnmower->sprite = MowerPictures::Preview(id);
  angle_ = 0;
  if (labelName) labelName->setText(Data::CharactersData::GetName(id));
  gameObject()->SetActive(true);
  AchievementsGame::AchievementsManager::RegisterAction("PRESENT");
}

void PresentScreen::Update() {
  // The picture turns about the upright as the model would: its width follows the angle.
  angle_ = std::fmod(angle_ + ANGULAR_VELOCITY * engine::Time::deltaTime(), 6.2831853f);
  const float c = std::cos(angle_);
  // A negative cosine mirrors the picture for the back half of the turn. Near edge-on the width is
  // held at 0.08, so it never shrinks to nothing.
  lawnmower->transform().setLocalScale(glm::vec3(std::abs(c) < 0.08f ? 0.08f : c, 1, 1));
}
