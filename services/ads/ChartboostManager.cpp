/*
 * Shows a cached video and turns the network's events into one answer per show. IsReady starts the
 * network through Init on its first call, so it has to come before ShowAd, or no listener is there
 * to hear the outcome. ShowAd stores the callbacks and sets g_showOpen; the event handlers and its
 * own failure paths clear it through Answer.
 */
#include "services/ads/ChartboostManager.h"

#include "foundation/StatDevToDev.h"
#include "services/ServiceGuard.h"

namespace {
// By value: the callback may replace the slot it was read from.
void Call(ChartboostManager::Callback c) {
  if (c) c();
}
std::shared_ptr<ISecondVideoNetwork>& Network() {
  static std::shared_ptr<ISecondVideoNetwork> network = std::make_shared<NullSecondVideoNetwork>();
  return network;
}
bool g_hasNetwork = false;
bool g_showOpen = false;  // a show was asked for and has not been answered

// Ends the open show with one of its callbacks.
void Answer(const ChartboostManager::Callback& c) {
  if (!g_showOpen) return;
  // Cleared before the callback, which may open a new show; clearing it afterwards would shut that
  // one.
  g_showOpen = false;
  Call(c);
}
}  // namespace

void ChartboostManager::SetNetwork(std::shared_ptr<ISecondVideoNetwork> network) {
  g_hasNetwork = network != nullptr;
  Network() = network ? std::move(network) : std::make_shared<NullSecondVideoNetwork>();
  // A new network needs its own listener, so the next IsReady has to run Init again.
  Inited = false;
  g_showOpen = false;
}

bool ChartboostManager::HasNetwork() { return g_hasNetwork; }

void ChartboostManager::Init() {
  if (Inited) return;
  Inited = true;
  ISecondVideoNetwork::Listener l;
  l.failedToLoad = &FailAdCallback;
  l.completed = &SuccesAdCallback;
  l.closed = &ClosedAdCallback;
  ServiceGuard::Run("Second video network: start", [&] { Network()->SetListener(std::move(l)); });
  CacheAdChartboost();
}

bool ChartboostManager::IsReady() {
  if (!Inited) {
    Init();
    return false;
  }
  bool has = false;
  ServiceGuard::Run("Second video network: is-ready", [&] { has = Network()->HasRewardedVideo(LOCATION); });
  if (!has) CacheAdChartboost();
  return has;
}

void ChartboostManager::ShowAd(const std::string& idAd, Callback succes, Callback failed, Callback closed) {
  IdAd = idAd;
  Succes = std::move(succes);
  // Copies failed before the next line moves from it; in the other order Closed could end up
  // without a callback.
  Closed = closed ? std::move(closed) : failed;
  Failed = std::move(failed);
  bool has = false;
  ServiceGuard::Run("Second video network: is-ready", [&] { has = Network()->HasRewardedVideo(LOCATION); });
  // Set before anything can answer, because Answer ignores a closed show and the network may send
  // events inside the show call.
  g_showOpen = true;
  if (!has) {
    // Nothing cached: load one for later, and the caller hears now rather than never.
    CacheAdChartboost();
    Answer(Failed);
    return;
  }
  if (!ServiceGuard::Run("Second video network: show", [] { Network()->ShowRewardedVideo(LOCATION); })) Answer(Failed);
}

void ChartboostManager::CacheAdChartboost() {
  ServiceGuard::Run("Second video network: cache", [] { Network()->CacheRewardedVideo(LOCATION); });
}

void ChartboostManager::SuccesAdCallback(const std::string&, int) {
  if (!g_showOpen) return;
  Answer(Succes);
  StatDevToDev::AdSuccesShowed(IdAd, NETWORK_NAME, false);
}

void ChartboostManager::FailAdCallback(const std::string&, const std::string&) {
  if (!g_showOpen) return;
  Answer(Failed);
  StatDevToDev::AdFailedShowed(IdAd, NETWORK_NAME);
}

void ChartboostManager::ClosedAdCallback(const std::string&) {
  // A close that follows completed finds the show already answered and is ignored; only an early
  // close gets through.
  if (!g_showOpen) return;
  Answer(Closed);
  StatDevToDev::AdFailedShowed(IdAd, NETWORK_NAME);
}

void ChartboostManager::ResetForTests() {
  SetNetwork(nullptr);
  Succes = Failed = Closed = {};
  IdAd.clear();
}
