/*
 * Plays the clear screen as a timed sequence, then as a chain of windows. Show stores the result
 * and resets the display; completeAnimation starts the labels, which lead to the stars and their
 * coin counts. These counts are display only: the balance already holds the reward. CheckRank then
 * releases the buttons and starts the chain of rank, battery, energy, bonus reward, power-ups and
 * review, where each step either opens a window that continues through its callback or passes
 * straight on.
 */
#include "ui/levelend/LevelClearGUI.h"

#include <cmath>
#include <string>

#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Text.h"
#include "foundation/Balance.h"
#include "foundation/BonusRewardData.h"
#include "foundation/EventManager.h"
#include "foundation/FuelData.h"
#include "foundation/LevelManager.h"
#include "foundation/PowerupsData.h"
#include "foundation/SkillsData.h"
#include "foundation/StartsData.h"
#include "foundation/TimeConverter.h"
#include "level/flow/Game.h"
#include "level/grid/LevelSetting.h"
#include "level/mower/FuelController.h"
#include "services/ads/ButtonAdCoinsReward.h"
#include "services/platform/WindowReview.h"
#include "ui/framework/IWindwow.h"
#include "ui/framework/PhraseFormat.h"
#include "ui/framework/Shown.h"
#include "ui/framework/Star.h"
#include "ui/levelend/ItemsShowedByTime.h"
#include "ui/ranks/WindowNewRank.h"
#include "ui/ranks/WindowNewSkill.h"

namespace {
// Halves go to the even neighbour.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }
// The lowest campaign level whose clear ends with the review window.
constexpr int kReviewFromLevel = 26;
}  // namespace

void LevelClearGUI::OnEnable() {
  // Listening only while enabled lets the total follow balance changes on the open screen, such as
  // coins added after the count.
  EventManager::AddEventListener(Balance::UPDATE_NUM_COINS, {this, &LevelClearGUI::UpdateInfoTotalCoins});
}
void LevelClearGUI::OnDisable() {
  EventManager::RemoveEventListener(Balance::UPDATE_NUM_COINS, {this, &LevelClearGUI::UpdateInfoTotalCoins});
}

void LevelClearGUI::UpdateInfoTotalCoins() {
  if (labelTotalCoins) labelTotalCoins->setText(std::to_string(Balance::GetNumCoins()));
}

void LevelClearGUI::Show(int nLevel, int time, int timeRec, bool record, bool rewardUpgraded, bool energyUpgraded,
                         bool hpUpgraded, uint8_t numStars, int oldNumCoins, bool isFirstReward, bool powerupUpgrade) {
  // Leftovers of an earlier showing are cleared before the object becomes active.
  HideElements();
  DisableStars();
  nLevel_ = nLevel;
  time_ = time;
  timeRec_ = timeRec;
  record_ = record;
  rewardUpgraded_ = rewardUpgraded;
  energyUpgraded_ = energyUpgraded;
  hpUpgraded_ = hpUpgraded;
  numStars_ = numStars;
  oldNumCoins_ = oldNumCoins;
  isFirstReward_ = isFirstReward;
  powerupUpgrade_ = powerupUpgrade;
  // Blocked until CheckRank, so the player cannot leave in the middle of the reward sequence.
  if (buttonsToNormalLevel) buttonsToNormalLevel->BlockButtons();
  if (labelLevel) labelLevel->setText(PhraseFormat::With(kLevelPhrase, nLevel));
  if (labelTime) labelTime->setText(Utils::TimeConverter::SecondToMinSecPoints(time));
  gameObject()->SetActive(true);
  // The balance before this clear's reward: the total counts up from there.
  totalCoins_ = Balance::GetNumCoins() -
                numStars * Data::BonusRewardData::GetRewardStar(LevelManager::CurrentType(), nLevel) -
                (isFirstReward ? Balance::NUM_BONUS_FOR_FIRST_COMPLETE() : 0);
  // With a balance of 1000, three stars worth 50 each and a first-clear bonus of 100, the total
  // starts at 1000 - 150 - 100 = 750.
  if (labelTotalCoins) labelTotalCoins->setText(std::to_string(totalCoins_));
}

void LevelClearGUI::HideElements() {
  SetShown(labelNewRecord, false);
  if (buttonsToNormalLevel) SetShown(buttonsToNormalLevel->gameObject(), false);
  SetShown(coinsInfo, false);
  SetShown(firstReward, false);
  if (buttonAd) SetShown(buttonAd->gameObject(), false);
}

// Stars the level had before this play show as earned before; the rest as empty.
void LevelClearGUI::DisableStars() {
  for (size_t i = 0; i < stars.size(); ++i) {
    if (!stars[i]) continue;
    // The chime is made when a screen first needs it, not with every level scene.
    if (!stars[i]->audio) stars[i]->audio = engine::SoundBank::Get(kStarSound);
    // With two old stars, indexes 0 and 1 show as earned before and index 2 as empty.
    if (static_cast<int>(i) < Game::OldNumStars())
      stars[i]->unlockState();
    else
      stars[i]->disable();
  }
}

// Uses the record flag stored by Show, so Show has to run first.
void LevelClearGUI::completeAnimation() { StartRoutine(ShowLabels(record_)); }

void LevelClearGUI::DisapatchGideLevel() { EventManager::DispatchEvent(LevelSetting::HIDE_LEVEL); }

void LevelClearGUI::showButtons() {
  if (buttonsToNormalLevel) buttonsToNormalLevel->StartShowed();
}

void LevelClearGUI::InitCoins() {
  // The star count restarts at zero for each showing, as AddCoins builds on the value left by the
  // previous star.
  coins_ = 0;
  if (labelNumCoins) labelNumCoins->setText(PhraseFormat::Plus(0));
  SetShown(coinsInfo, true);
}

engine::Routine LevelClearGUI::ShowLabels(bool withRecord) {
  // A record adds a second: its label appears after 0.5 seconds and the coins after another 0.5.
  if (withRecord) {
    co_await engine::WaitForSeconds(0.5);
    SetShown(labelNewRecord, true);
    co_await engine::WaitForSeconds(0.5);
    InitCoins();
    co_await engine::WaitForSeconds(0.5);
  } else {
    InitCoins();
    co_await engine::WaitForSeconds(0.5);
  }
  StartRoutine(ShowStars());
}

engine::Routine LevelClearGUI::ShowStars() {
  auto perStar = [this] { return Data::BonusRewardData::GetRewardStar(LevelManager::CurrentType(), nLevel_); };
  co_await engine::WaitForSeconds(0.25);
  // Bounded by both the stars earned and the star objects present.
  for (int i = 0; i < numStars_ && i < static_cast<int>(stars.size()); ++i) {
    co_await engine::WaitForSeconds(0.5);
    if (stars[i]) stars[i]->enable();
    // The count runs alongside this loop. Its five steps of 0.05 seconds fit into the 0.5 seconds
    // before the next star, so coins_ is up to date when the next count reads it.
    StartRoutine(AddCoins(perStar(), true));
  }
  // The last star's count ends on the level's whole star reward; set now, the count would jump
  // ahead and back.
  int reward = perStar() * numStars_;
  co_await engine::WaitForSeconds(1.0);
  if (isFirstReward_) {
    SetShown(firstReward, true);
    const int bonus = Balance::NUM_BONUS_FOR_FIRST_COMPLETE();
    reward += bonus;
    // Twenty steps of 0.05 seconds take about the second waited for below.
    StartRoutine(ShowCoinsFirstReward(bonus, true));
    co_await engine::WaitForSeconds(1.0);
    co_await engine::WaitForSeconds(0.25);
  }
  // Whatever the animated count reached, the total ends on the real balance.
  if (labelTotalCoins) labelTotalCoins->setText(std::to_string(Balance::GetNumCoins()));
  // No coin-video offer on the first four campaign levels.
  if (nLevel_ > 4 || LevelManager::CurrentType() != LevelManager::NORMAL_TYPE) {
    if (buttonAd) {
      // The offer is based on stars and first-clear bonus together: 3 x 50 + 100 = 250.
      buttonAd->SetReward(reward);
      SetShown(buttonAd->gameObject(), true);
    }
    co_await engine::WaitForSeconds(0.25);
  }
  CheckRank();
}

engine::Routine LevelClearGUI::AddCoins(int numNewCoins, bool animateTotalCoins) {
  double value = coins_;
  const double target = coins_ + numNewCoins;
  // Fractional steps are rounded only for display, so errors do not add up: 12 coins show as 2, 5,
  // 7, 10 and 12.
  const double step = numNewCoins / 5.0;
  for (int i = 0; i < 5; ++i) {
    value += step;
    if (labelNumCoins) labelNumCoins->setText(PhraseFormat::Plus(Round(value)));
    if (animateTotalCoins && labelTotalCoins) labelTotalCoins->setText(std::to_string(Round(totalCoins_ + value)));
    co_await engine::WaitForSeconds(0.05);
  }
  // Stored only after the last step, so a second count started before this point would begin from
  // the old value.
  coins_ = Round(target);
  if (animateTotalCoins && labelTotalCoins) labelTotalCoins->setText(std::to_string(Round(totalCoins_ + target)));
  if (labelNumCoins) labelNumCoins->setText(PhraseFormat::Plus(coins_));
}

engine::Routine LevelClearGUI::ShowCoinsFirstReward(int bonus, bool animateTotalCoins) {
  if (labelFirstReward) labelFirstReward->setText(PhraseFormat::Plus(0));
  double value = 0;
  const double step = bonus / 20.0;
  for (int i = 0; i < 20; ++i) {
    value += step;
    if (labelFirstReward) labelFirstReward->setText(PhraseFormat::Plus(Round(value)));
    if (animateTotalCoins && labelTotalCoins)
      labelTotalCoins->setText(std::to_string(Round(value + coins_ + totalCoins_)));
    co_await engine::WaitForSeconds(0.05);
  }
  if (labelFirstReward) labelFirstReward->setText(PhraseFormat::Plus(bonus));
  if (animateTotalCoins && labelTotalCoins) labelTotalCoins->setText(std::to_string(bonus + coins_ + totalCoins_));
}

Utils::Delegates::Callback LevelClearGUI::Link(void (LevelClearGUI::*next)()) {
  // The callback holds the screen weakly: if the screen is gone when a window closes, the chain
  // simply ends.
  engine::Weak<LevelClearGUI> self(this);
  return Utils::Delegates::Callback([self, next] {
    if (LevelClearGUI* s = self.get()) (s->*next)();
  });
}

void LevelClearGUI::UnblockButtons() {
  // Only the first call acts; later ones leave the buttons as they are.
  if (unblockButtons_) return;
  unblockButtons_ = true;
  if (buttonsToNormalLevel) buttonsToNormalLevel->UnblockButtons();
}

void LevelClearGUI::CheckRank() {
  // The buttons are released before any window opens, so they do not depend on the chain being
  // finished.
  showButtons();
  UnblockButtons();
  // A rank can only have changed if this clear raised the total; replaying a level for no more
  // stars skips the window.
  if (Data::StartsData::TotalStars() > Game::OldTotalStars())
    WindowNewRank::Open(Link(&LevelClearGUI::CheckBatteryUnblock));
  else
    CheckBatteryUnblock();
}

void LevelClearGUI::CheckBatteryUnblock() {
  using Turfers::Controllers::FuelController;
  if (LevelManager::CurrentType() == LevelManager::NORMAL_TYPE && LevelManager::CurrentLevel() == 8 &&
      !FuelController::NormalBatteryUnlocked()) {
    // Unlocked before the window opens, so the unlock holds even without a window, and the check
    // above fails next time.
    FuelController::UnlockNormalBattery();
    if (windowUnblockBattery) {
      windowUnblockBattery->callback = Link(&LevelClearGUI::CheckEnergyUpgraded);
      windowUnblockBattery->open();
      return;
    }
  }
  CheckEnergyUpgraded();
}

void LevelClearGUI::CheckEnergyUpgraded() {
  if (!energyUpgraded_) return CheckBonusRewardUpgraded();
  // Cleared before opening, so the same upgrade is not announced twice for one clear.
  energyUpgraded_ = false;
  WindowNewSkill::Open(Data::SkillsData::TypeSkill::energy, Data::FuelData::CurrentLevel(),
                       Link(&LevelClearGUI::CheckBonusRewardUpgraded));
}

void LevelClearGUI::CheckBonusRewardUpgraded() {
  // Also reached directly when there was no energy upgrade, so one clear can announce several
  // upgrades, one after another.
  if (!rewardUpgraded_) return CheckPowerupsUpgraded();
  rewardUpgraded_ = false;
  WindowNewSkill::Open(Data::SkillsData::TypeSkill::bonusReward, Data::BonusRewardData::CurrentLevel(),
                       Link(&LevelClearGUI::CheckPowerupsUpgraded));
}

void LevelClearGUI::CheckPowerupsUpgraded() {
  if (!powerupUpgrade_) return CheckRateUs();
  powerupUpgrade_ = false;
  WindowNewSkill::Open(Data::SkillsData::TypeSkill::powerups, Powerups::PowerupsData::CurrentLevel(),
                       Link(&LevelClearGUI::CheckRateUs));
}

void LevelClearGUI::CheckRateUs() {
  // The end of the chain: from campaign level 26 on the review window is requested, otherwise
  // nothing more opens.
  if (LevelManager::CurrentLevel() >= kReviewFromLevel && LevelManager::CurrentType() == LevelManager::NORMAL_TYPE) {
    WindowReview::Open();
  }
}
