#pragma once
#include <memory>
#include <string>

#include "foundation/Delegates.h"

class IFirstVideoNetwork;
class ISecondVideoNetwork;

// The one entry for rewarded videos.
//
// ShowAd runs exactly one of the caller's callbacks, inside the call (nothing could show) or
// frames later (the network's answer):
//   succes: the video was watched to the end;
//   skip:   the player skipped it (the game's callers pay as for succes);
//   failed: nothing could be shown, the video broke off or was closed early. No reward.
// Each callback is followed by the music coming back: the music is silent while a video runs,
// the stored music volume is never touched. While one show runs, a further ShowAd runs its
// own failure callback at once and leaves the running show alone.
//
// The preferred network alternates from one show to the next (the first show of a run prefers
// the first network) and the other one is tried when it cannot show. Without any network (the
// desktop build) IsReady() is false and a show fails at once; offers of a video should stay
// hidden then.
//
// Tests and platform ports plug networks in with SetNetworks (see services/fakes/ for
// scriptable ones) and start each test with ResetForTests().
class AdManager {
 public:
  using Callback = Utils::Delegates::Callback;

  // Ad ids: they choose no video; the networks' wrappers keep them for their reports.
  static constexpr const char* REWARDED_COINS_VIDEO = "CoinsRewarded";
  static constexpr const char* REWARDED_HP_VIDEO = "HpRewarded";
  static constexpr const char* REWARDED_BONUS_VIDEO = "BonusRewarded";
  static constexpr const char* REWARDED_ADDITIONAL_ENERGY = "AdditionalEnergyRewarded";
  static constexpr const char* REWARDED_TRY_FREE_MOWER = "TryFreeMowerRewarded";

  static bool IsReady();
  static void ShowAd(const std::string& idAd, Callback succes, Callback skip, Callback failed);
  static void ShowAd(const std::string& idAd) { ShowAd(idAd, {}, {}, {}); }
  static void ShowAd(const std::string& idAd, Callback succes) { ShowAd(idAd, std::move(succes), {}, {}); }
  static void ShowAd(const std::string& idAd, Callback succes, Callback failed) {
    ShowAd(idAd, std::move(succes), {}, std::move(failed));
  }
  // Starts the first network, once per run (again after a start that failed).
  static void InitAds();
  // A show was asked for and has not ended yet.
  static bool ShowInProgress();

  // The backends; nullptr is "no such network here".
  static void SetNetworks(std::shared_ptr<IFirstVideoNetwork> first, std::shared_ptr<ISecondVideoNetwork> second);
  // A new run without networks: no show running, the first network preferred next.
  static void ResetForTests();

  // The steps of a show.
  static void Mute();
  static void Unmute();
  static void SelectPlinthOrChartboost();
  static void ShowAdChartboost();
  static void ShowAdPlinth();

  static inline std::string IdAd;
  static inline bool plinthPriority = false;
  static inline bool Inited = false;

 private:
  // The running show's callbacks, each ending the show, then lifting the music.
  static inline Callback Succes, Skip, Failed;
};
