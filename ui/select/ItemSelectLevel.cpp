/*
 * Fills a level's cell with its number, stars and time, and opens the level on a click. typeLevel
 * has to be set before init, since the layout, boss and star lookups all use it. The click checks
 * the conditions for playing again and does not rely on the status the cell was drawn with.
 */
#include "ui/select/ItemSelectLevel.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIImage.h"
#include "foundation/LevelManager.h"
#include "foundation/StartsData.h"
#include "foundation/TimeConverter.h"
#include "ui/framework/Star.h"
#include "ui/select/LevelLayouts.h"

namespace {
void Show(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void ItemSelectLevel::init(int numLevel, LevelData::Status status, int timeComplete) {
  if (timeLabel) timeLabel->gameObject()->SetActive(false);
  level = static_cast<uint8_t>(numLevel);
  // A level without a layout is shown as locked, whatever its stored status says.
  if (!LevelLayouts::Exists(typeLevel, level)) status = LevelData::Status::block;
  setState(status == LevelData::Status::block);
  if (status == LevelData::Status::unblock) {
    setTimeLabel(timeComplete);
    setLabelLevel();
    initStars();
  }
  // Locked cells get the listener too, because openLevel decides for itself whether the level may
  // start.
  initAsButton();
}

void ItemSelectLevel::setState(bool showBlock) {
  glm::vec4 disabled;
  // A boss cell has its own background and icon and hides its number, and its unlit stars take a
  // different colour.
  if (LevelData::IsBossLevel(level, typeLevel)) {
    Show(substrateBoss, true);
    Show(substrateUnlock, false);
    Show(substrateLock, false);
    Show(icoBlock, showBlock);
    Show(icoBoss, !showBlock);
    if (label) label->gameObject()->SetActive(false);
    disabled = colorBossDisableStars;
  } else {
    Show(substrateBoss, false);
    Show(substrateUnlock, !showBlock);
    Show(icoBlock, showBlock);
    Show(substrateLock, showBlock);
    Show(icoBoss, false);
    if (label) label->gameObject()->SetActive(true);
    disabled = colorNormalDisableStars;
  }
  Show(dataLevel, !showBlock);
  for (engine::UIImage* i : starsDisable)
    if (i) i->color = disabled;
  // A locked cell still shows its number, dimmed.
  if (label) label->color = showBlock ? glm::vec4(0.8f, 0.84f, 0.9f, 0.55f) : glm::vec4(1);
  // init writes the number only for open levels, so a locked cell has to get it here.
  if (label && showBlock) setLabelLevel();
}

void ItemSelectLevel::setTimeLabel(int timeComplete) {
  if (timeLabel) timeLabel->setText(Utils::TimeConverter::SecondToMinSecPoints(timeComplete));
}

void ItemSelectLevel::setLabelLevel() {
  if (label) label->setText(std::to_string(level));
}

void ItemSelectLevel::initStars() {
  // All stars are put out first, since the cell may be filled again with fewer of them.
  for (Star* s : stars)
    if (s) s->disable();
  const int n = Data::StartsData::GetNumStarsToLevel(typeLevel, level);
  // Bounded by both counts: 2 earned stars in a cell with 3 light the first two.
  for (int i = 0; i < n && i < static_cast<int>(stars.size()); ++i)
    if (stars[static_cast<size_t>(i)]) stars[static_cast<size_t>(i)]->enable();
  // A time is shown only with at least one star.
  if (timeLabel) timeLabel->gameObject()->SetActive(n > 0);
}

void ItemSelectLevel::initAsButton() {
  if (listening_) return;
  auto* b = GetComponent<engine::Button>();
  if (!b) return;
  listening_ = true;
  b->onClick.AddListener({this, &ItemSelectLevel::openLevel});
}

void ItemSelectLevel::openLevel() {
  if (!LevelLayouts::Exists(typeLevel, level)) return;
  // Level 1 has no predecessor to check. Level 4 opens only once level 3 is complete.
  if (level > 1 && !LevelData::LevelComplete(level - 1, typeLevel)) return;
  LevelManager::OpenLevel(level, typeLevel, false);
}
