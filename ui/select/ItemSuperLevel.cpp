/*
 * Shows a bonus level's cell as open or locked and starts its level on a click. OnEnable runs init
 * again each time the cell is shown, so a level unlocked meanwhile appears open. Playable decides
 * both the look and whether a click counts, and openLevel asks it anew instead of relying on what
 * is drawn.
 */
#include "ui/select/ItemSuperLevel.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "foundation/LevelData.h"
#include "foundation/LevelManager.h"
#include "foundation/StartsData.h"
#include "foundation/SuperPackData.h"
#include "foundation/TimeConverter.h"
#include "ui/framework/Star.h"
#include "ui/select/LevelLayouts.h"

void ItemSuperLevel::Awake() {
  if (labelTime) labelTime->gameObject()->SetActive(false);
  if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener({this, &ItemSuperLevel::openLevel});
}

void ItemSuperLevel::OnEnable() { init(); }

bool ItemSuperLevel::Playable() const {
  return Data::SuperPackData::IsLevelUnlock(numLevel, typeLevel()) && LevelLayouts::Exists(typeLevel(), numLevel);
}

void ItemSuperLevel::init() {
  if (Playable()) {
    unblockState();
  } else {
    setState(blockGUI, true);
    setState(unblockGUI, false);
  }
}

void ItemSuperLevel::unblockState() {
  setState(blockGUI, false);
  setState(unblockGUI, true);
  if (labelNumLevel) labelNumLevel->setText(std::to_string(numLevel));
  if (labelTime)
    labelTime->setText(Utils::TimeConverter::SecondToMinSecPoints(LevelData::GetTimeLevelComplete(numLevel, typeLevel())));
  initStars();
}

void ItemSuperLevel::blockState() {
  setState(blockGUI, true);
  setState(unblockGUI, false);
}

void ItemSuperLevel::setState(const std::vector<engine::GameObject*>& objects, bool stateActive) {
  for (engine::GameObject* g : objects)
    if (g) g->SetActive(stateActive);
}

// Every star is put out first, so a repeated init leaves none lit from before. The stored count is
// then capped by the stars the cell has: a count of 2 with three stars lights the first two, and
// an empty list lights nothing.
void ItemSuperLevel::initStars() {
  for (Star* s : stars)
    if (s) s->disable();
  const int n = Data::StartsData::GetNumStarsToLevel(typeLevel(), numLevel);
  for (int i = 0; i < n && i < static_cast<int>(stars.size()); ++i)
    if (Star* s = stars[static_cast<size_t>(i)]) s->enable();
}

void ItemSuperLevel::openLevel() {
  if (!Playable()) return;
  LevelManager::OpenLevel(numLevel, typeLevel(), false);
}
