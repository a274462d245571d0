#pragma once
#include <memory>
#include <string>

#include "foundation/Delegates.h"
#include "services/backends/ISecondVideoNetwork.h"

// The second rewarded-video network behind the dispatcher. Its outcome comes through network
// events, which count only while a show is open, and once: a load failure long after a show
// can neither pay again nor start an unasked show. A video closed before its end runs
// `closed` (the caller's failure: the player declined, so no other network is tried).
class ChartboostManager {
 public:
  using Callback = Utils::Delegates::Callback;
  static constexpr const char* NETWORK_NAME = "Chartboost";
  static constexpr const char* LOCATION = "Default";

  static inline bool Inited = false;
  static inline Callback Succes, Failed, Closed;
  static inline std::string IdAd;

  // Once: listens to the network's events and starts loading a video.
  static void Init();
  // The first call starts the network and answers false; later ones load a video when none
  // is cached.
  static bool IsReady();
  // Without `closed`, an early close runs `failed`.
  static void ShowAd(const std::string& idAd, Callback succes, Callback failed, Callback closed = {});
  static void CacheAdChartboost();
  static void FailAdCallback(const std::string& location, const std::string& error);
  static void SuccesAdCallback(const std::string& location, int reward);
  static void ClosedAdCallback(const std::string& location);

  static void SetNetwork(std::shared_ptr<ISecondVideoNetwork> network);
  static bool HasNetwork();
  static void ResetForTests();
};
