/*
 * Builds the rank badge and fills it from the player's star total. Build lays out the panel and
 * hands its parts to the component; each enable then starts a routine that waits for the end of
 * the frame and calls Refresh, which reads the rank data and writes it into the widgets. A click
 * on the panel's button ends in openWindowRanks. Awake registers the badge art, so the rank icon
 * paths are known before Refresh asks for sprites.
 */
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
  // Runs for each badge that wakes while the player holds the top rank, so the same action can be
  // registered repeatedly.
  if (Data::RankData::GetCurrentIndexRank() == Data::RankData::MAX_RANK)
    AchievementsGame::AchievementsManager::RegisterAction("LEVEL_GOD");
  if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener({this, &ItemUserLevel::openWindowRanks});
}

void ItemUserLevel::OnEnable() { StartRoutine(RefreshAtFrameEnd()); }

engine::Routine ItemUserLevel::RefreshAtFrameEnd() {
  // The wait lets Build assign the widget pointers after AddComponent; a refresh straight from
  // OnEnable could find them still null and fill nothing.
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
  // The next rank's icon and the bar depend on this text too: without it neither is updated.
  if (!starsToNextLevel) return;
  // The top rank has no successor, so this must return before cur + 1 is looked up below. The icon
  // and bar are hidden here, and Refresh does not show them again.
  if (cur == RankData::MAX_RANK) {
    starsToNextLevel->setText(MAXIMAL_RANK);
    if (iconNextRank) iconNextRank->gameObject()->SetActive(false);
    if (progressbarToNextRank) progressbarToNextRank->gameObject()->SetActive(false);
    return;
  }
  // The bar measures progress inside the current rank, not from zero. If the rank starts at 10
  // stars, the next at 25 and the player has 18, the text gets 7 and the bar 8 of 15.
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
  // Must be on the object before ItemUserLevel is added, because Awake looks the button up there
  // to attach the click.
  g->AddComponent<engine::Button>();
  g->AddComponent<ButtonAudio>();
  auto* icon =
      engine::ui::Image("Icon", g, vec2(110, 110), vec2(-155, 0), glm::vec4(1))->GetComponent<engine::UIImage>();
  // Beside the icon, one column from its left edge: the total and the rank's name, what is left,
  // the bar and the next rank's icon.
  constexpr float left = -96;
  auto leftAligned = [](engine::Text* t) {
    t->alignment = engine::TextAnchor::MiddleLeft;
    return t;
  };
  // Each x is the column edge plus an offset and half the part's width: the 32-wide star sits at
  // left + 16, the 226-wide bar at left + 113, so both start at -96. A changed width needs a
  // changed x.
  MenuLook::Picture(g, "Star", MenuIcons::Icon::StarGold, vec2(32, 32), vec2(left + 16, 38));
  engine::Text* total = leftAligned(MenuLook::Caption(g, "Total", vec2(60, 40), vec2(left + 66, 38), 30));
  total->color = MenuLook::kGold;
  engine::Text* name = leftAligned(MenuLook::Caption(g, "RankName", vec2(214, 36), vec2(left + 201, 38), 20));
  engine::Text* next = leftAligned(MenuLook::Caption(g, "StarsToNext", vec2(300, 36), vec2(left + 150, 2), 16));
  ProgressbarStrip* strip = MenuLook::Bar(g, vec2(226, 16), vec2(left + 113, -36), MenuLook::kGold);
  auto* nextIcon =
      engine::ui::Image("NextIcon", g, vec2(56, 56), vec2(172, -26), glm::vec4(1))->GetComponent<engine::UIImage>();
  MenuLook::ChildrenFollowReadingOrder(g);
  auto* badge = g->AddComponent<ItemUserLevel>();
  badge->label = total;
  badge->labelRang = name;
  badge->starsToNextLevel = next;
  badge->iconRank = icon;
  badge->iconNextRank = nextIcon;
  badge->progressbarToNextRank = strip;
  return badge;
}
