/*
 * Pays coins for a finished or skipped video and spaces the offers by a stored time stamp.
 * TimeToReward turns the stamp and the clock into the wait, and RewardAvailable also asks whether
 * a video is ready. ShowAd writes the stamp before it hands over to AdManager, whose callback
 * leads to GetReward. The amount travels in the static RewardForAd, so it has to be set before the
 * show starts.
 */
#include "services/ads/AdCoinsRewardManager.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "foundation/Balance.h"
#include "foundation/GuiAudio.h"
#include "foundation/TimeManager.h"
#include "services/ads/AdManager.h"

namespace {
// Seconds from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kEpochFromYearOne = 62135596800;

std::function<int64_t()>& Clock() {
  static std::function<int64_t()> clock;
  return clock;
}
}  // namespace

void AdCoinsRewardManager::SetClock(std::function<int64_t()> now) { Clock() = std::move(now); }

int64_t AdCoinsRewardManager::Now() {
  if (Clock()) return Clock()();
  const auto since = Bonus::TimeManager::GetCurrentTime().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(since).count() + kEpochFromYearOne;
}

int64_t AdCoinsRewardManager::LastTimeGetBonus() {
  engine::Storage& store = engine::Storage::Current();
  if (!store.HasKey(AD_COINS_REWARD)) return NO_STAMP;
  const std::string text = store.GetString(AD_COINS_REWARD);
  int64_t stamp = 0;
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(text.data(), end, stamp);
  // The whole text has to be a number: "123x" stops short of its end and counts as damaged, not as
  // 123.
  if (text.empty() || ec != std::errc() || at != end) {
    engine::Log::Warning(std::string("AdCoinsRewardManager: the stored \"") + AD_COINS_REWARD +
                         "\" is not a whole number; the coin video is offered at once");
    return NO_STAMP;
  }
  return stamp;
}

void AdCoinsRewardManager::SetLastTimeGetBonus(int64_t stamp) {
  engine::Storage::Current().SetString(AD_COINS_REWARD, std::to_string(stamp));
}

int64_t AdCoinsRewardManager::TimeToReward() {
  const int64_t stamp = LastTimeGetBonus();
  const int64_t now = Now();
  if (stamp == NO_STAMP) {
    // The first call stores a wait that is just over, so later calls find a real stamp.
    SetLastTimeGetBonus(now - DELAY_BETWEEN_REWARDS);
    return 0;
  }
  // Stamp 1000 and now 1060 leave 120; a clock set back to 500 would give 680, which is cut to
  // 180.
  return std::min(stamp + DELAY_BETWEEN_REWARDS - now, DELAY_BETWEEN_REWARDS);
}

bool AdCoinsRewardManager::RewardAvailable() { return TimeToReward() <= 0 && AdManager::IsReady(); }

void AdCoinsRewardManager::ShowAd(Callback succes, Callback failed, int rewardForAd) {
  RewardForAd = rewardForAd;
  if (!AdManager::IsReady()) {
    if (failed) failed();
    return;
  }
  // Stored before the show, since the outcome may come back inside ShowAd and its callback may ask
  // TimeToReward.
  SetLastTimeGetBonus(Now());
  const Callback paid = Utils::Delegates::Combine(succes, Callback(&GetReward));
  AdManager::ShowAd(AdManager::REWARDED_COINS_VIDEO, paid, paid, std::move(failed));
}

void AdCoinsRewardManager::GetReward() {
  Balance::AddCoins(RewardForAd == 0 ? REWARD_COINS : RewardForAd);
  GuiAudio::Cash();
}
