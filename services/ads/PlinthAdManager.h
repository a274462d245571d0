#pragma once
#include <memory>
#include <string>

#include "foundation/Delegates.h"
#include "services/backends/IFirstVideoNetwork.h"

// The first rewarded-video network behind the dispatcher. Each show answers once: a result
// that comes after the show was answered, or for an older show, is dropped.
class PlinthAdManager {
 public:
  using Callback = Utils::Delegates::Callback;
  using ShowResult = IFirstVideoNetwork::ShowResult;
  static constexpr const char* PLACEMENT = "rewardedVideo";

  static inline Callback Succes, Skip, Failed;
  static inline std::string IdAd;

  // Starts the network with the game's id there (a setting).
  static void Init();
  // False when the network raises.
  static bool IsReady();
  static void ShowAd(const std::string& idAd, Callback succes, Callback skip, Callback failed);
  static void HandleShowResult(ShowResult result);

  // The backend and its settings; nullptr is the null network.
  static void SetNetwork(std::shared_ptr<IFirstVideoNetwork> network);
  static bool HasNetwork();
  static void SetGameId(std::string gameId, bool testMode);
  static void ResetForTests();
};
