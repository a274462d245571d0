#pragma once
#include <cstdint>
#include <functional>

#include "foundation/Delegates.h"

// Coins for a rewarded video, at most one video every 180 seconds of the game clock. The wait
// starts when a video starts (whatever its outcome) and is kept in storage, so it survives a
// restart. "Now" is the game clock (Bonus::TimeManager) in whole seconds since 0001-01-01.
class AdCoinsRewardManager {
 public:
  using Callback = Utils::Delegates::Callback;

  static constexpr int REWARD_COINS = 25;
  static constexpr int64_t DELAY_BETWEEN_REWARDS = 180;
  static constexpr const char* AD_COINS_REWARD = "AdCoinsReward";
  // The stamp's reading when no coin video was ever started.
  static constexpr int64_t NO_STAMP = 100000000000;

  // Coins paid for the video in progress (0 pays REWARD_COINS).
  static inline int RewardForAd = REWARD_COINS;

  // The stamp: seconds of the clock when the last coin video started. Stored as its decimal
  // digits; an absent or damaged value (with a warning) reads NO_STAMP.
  static int64_t LastTimeGetBonus();
  static void SetLastTimeGetBonus(int64_t stamp);

  // Seconds left of the wait; 0 or less means none. Never more than the full wait, so a clock
  // set back cannot lengthen it; the stamp itself is left as stored.
  static int64_t TimeToReward();
  static bool RewardAvailable();

  // Starts a coin video; a finished or skipped one pays, then runs succes. Without a video
  // ready, failed runs at once and nothing is stored.
  static void ShowAd(Callback succes, Callback failed, int rewardForAd);
  static void GetReward();

  static int64_t Now();
  // The clock in seconds since 0001-01-01 (tests); nullptr: the game clock.
  static void SetClock(std::function<int64_t()> now);
};
