/*
 * Binds each component's Open to the button on its own object; only AchievementsButton's leads on
 * to the achievements screen.
 */
#include "services/platform/AchievementsButton.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "services/platform/PlatfromInitializer.h"

void AchievementsButton::Open() { PlatfromInitializer::ShowAchievementsUI(); }

void AchievementsButton::Awake() {
  // An object without a Button is left alone, with nothing bound.
  if (auto* b = GetComponent<engine::Button>())
    b->onClick.AddListener(engine::Delegate<void()>(this, &AchievementsButton::Open));
}

void Achievements::Awake() {
  if (auto* b = GetComponent<engine::Button>())
    b->onClick.AddListener(engine::Delegate<void()>(this, &Achievements::Open));
}
