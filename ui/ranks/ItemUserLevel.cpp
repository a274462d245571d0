#include "ui/ranks/ItemUserLevel.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/ButtonAudio.h"
#include "foundation/NumbersToString.h"
#include "foundation/RankData.h"
#include "foundation/StartsData.h"
#include "services/achievements/AchievementsManager.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/PhraseFormat.h"
#include "ui/framework/ProgressbarStrip.h"
#include "ui/ranks/RankBadges.h"
#include "ui/ranks/WindowCurrentRank.h"

namespace {
constexpr int kStarsToNextRankPhrase = 21;
}  // namespace

void ItemUserLevel::Awake() {
  RankBadges::Register();
  if (Data::RankData::GetCurrentIndexRank() == Data::RankData::MAX_RANK)
    AchievementsGame::AchievementsManager::RegisterAction("LEVEL_GOD");
  if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener({this, &ItemUserLevel::openWindowRanks});
}

void ItemUserLevel::OnEnable() { StartRoutine(RefreshAtFrameEnd()); }

engine::Routine ItemUserLevel::RefreshAtFrameEnd() {
  co_await engine::EndOfFrame();
  Refresh();
}

void ItemUserLevel::Refresh() {
  using Data::RankData;
  const int total = Data::StartsData::TotalStars();
  const int cur = RankData::GetCurrentIndexRank();
  if (label) label->setText(Utils::NumbersToString::Min2Symbols(total));
  if (labelRang) labelRang->setText(RankData::GetCurrentNameRank());
  if (iconRank) iconRank->sprite = RankData::GetSpriteCurrentRank<engine::Sprite>(isSmallIconRank);
  if (!starsToNextLevel) return;
  if (cur == RankData::MAX_RANK) {
    starsToNextLevel->setText(MAXIMAL_RANK);
    if (iconNextRank) iconNextRank->gameObject()->SetActive(false);
    if (progressbarToNextRank) progressbarToNextRank->gameObject()->SetActive(false);
    return;
  }
  const int from = RankData::GetNumStarsAtIndex(cur), to = RankData::GetNumStarsAtIndex(cur + 1);
  starsToNextLevel->setText(PhraseFormat::With(kStarsToNextRankPhrase, to - total));
  if (iconNextRank) iconNextRank->sprite = RankData::GetSpriteRank<engine::Sprite>(cur + 1, isSmallIconNextRank);
  if (progressbarToNextRank) progressbarToNextRank->progress(total - from, to - from);
}

void ItemUserLevel::openWindowRanks() { WindowCurrentRank::Open(); }

ItemUserLevel* ItemUserLevel::Build(engine::GameObject* parent, glm::vec2 pos, glm::vec2 anchor) {
  using glm::vec2;
  engine::GameObject* g = MenuLook::Panel(parent, "RankBadge", vec2(440, 140), pos, 0x1d3557e6, 0xffd166ff, anchor);
  g->GetComponent<engine::UIImage>()->raycastTarget = true;
  g->AddComponent<engine::Button>();
  g->AddComponent<ButtonAudio>();
  auto* icon =
      engine::ui::Image("Icon", g, vec2(110, 110), vec2(-150, 0), glm::vec4(1))->GetComponent<engine::UIImage>();
  MenuLook::Picture(g, "Star", MenuIcons::Icon::StarGold, vec2(36, 36), vec2(-60, 34));
  engine::Text* total = MenuLook::Caption(g, "Total", vec2(70, 40), vec2(-10, 34), 30);
  total->color = MenuLook::kGold;
  engine::Text* name = MenuLook::Caption(g, "RankName", vec2(290, 36), vec2(90, 34), 22);
  name->alignment = engine::TextAnchor::MiddleLeft;
  engine::Text* next = MenuLook::Caption(g, "StarsToNext", vec2(280, 30), vec2(20, -6), 16);
  ProgressbarStrip* strip = MenuLook::Bar(g, vec2(220, 16), vec2(-10, -40), MenuLook::kGold);
  auto* nextIcon =
      engine::ui::Image("NextIcon", g, vec2(56, 56), vec2(160, -30), glm::vec4(1))->GetComponent<engine::UIImage>();
  auto* badge = g->AddComponent<ItemUserLevel>();
  badge->label = total;
  badge->labelRang = name;
  badge->starsToNextLevel = next;
  badge->iconRank = icon;
  badge->iconNextRank = nextIcon;
  badge->progressbarToNextRank = strip;
  return badge;
}
