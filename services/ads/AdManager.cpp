/*
 * Runs one rewarded video at a time and tries the other network when the preferred one fails.
 * ShowAd wraps the caller's callbacks with Ending, keeps them in static slots and lets
 * SelectPlinthOrChartboost pick the route. The network wrappers then run a slot, or a fallback
 * step that reads the slots again. g_showing and g_show tell a live answer from a late one.
 */
#include "services/ads/AdManager.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "foundation/MusicPlayer.h"
#include "services/ServiceGuard.h"
#include "services/ads/ChartboostManager.h"
#include "services/ads/PlinthAdManager.h"

namespace {
// By value: the callback may replace the slot it was read from.
void Call(AdManager::Callback c) {
  if (c) c();
}
bool g_showing = false;
uint64_t g_show = 0;
bool g_toldNoNetwork = false;

// Runs the caller's callback once for the show it was made for, then lifts the music unless
// the callback started a new show.
AdManager::Callback Ending(AdManager::Callback caller, uint64_t show) {
  return AdManager::Callback([caller, show] {
    if (!g_showing || show != g_show) return;
    // Cleared before the callback so that it can start a new show; the check after it then keeps
    // the music down for that show.
    g_showing = false;
    if (caller) caller();
    if (!g_showing) AdManager::Unmute();
  });
}
}  // namespace

void AdManager::SetNetworks(std::shared_ptr<IFirstVideoNetwork> first, std::shared_ptr<ISecondVideoNetwork> second) {
  PlinthAdManager::SetNetwork(std::move(first));
  ChartboostManager::SetNetwork(std::move(second));
  g_toldNoNetwork = false;
}

void AdManager::ResetForTests() {
  PlinthAdManager::ResetForTests();
  ChartboostManager::ResetForTests();
  if (g_showing) Unmute();
  // g_show keeps counting across resets, so a callback left from an earlier test cannot match a
  // new show.
  g_showing = false;
  g_toldNoNetwork = false;
  plinthPriority = false;
  Inited = false;
  IdAd.clear();
  Succes = Skip = Failed = {};
}

bool AdManager::IsReady() {
  if (PlinthAdManager::IsReady()) return true;
  // Asked only when the first network has nothing; the question also starts this network or has it
  // load a video.
  return ChartboostManager::IsReady();
}

bool AdManager::ShowInProgress() { return g_showing; }

void AdManager::ShowAd(const std::string& idAd, Callback succes, Callback skip, Callback failed) {
  if (g_showing) {
    engine::Log::Warning("AdManager: a video is already showing; \"" + idAd + "\" is not shown");
    if (failed) failed();
    return;
  }
  g_showing = true;
  const uint64_t show = ++g_show;
  Mute();
  // The slots are filled before the dispatch, because a network may answer inside it.
  Succes = Ending(std::move(succes), show);
  Skip = Ending(std::move(skip), show);
  Failed = Ending(std::move(failed), show);
  IdAd = idAd;
  // The caller must hear back even when the dispatch itself breaks.
  if (!ServiceGuard::Run("Rewarded video", &SelectPlinthOrChartboost)) Call(Failed);
}

void AdManager::Mute() { MusicPlayer::SetDucked(true); }

void AdManager::Unmute() { MusicPlayer::SetDucked(false); }

void AdManager::SelectPlinthOrChartboost() {
  // Flipped before use: false becomes true on the first show, so the first network leads.
  plinthPriority = !plinthPriority;
  if (plinthPriority) {
    if (PlinthAdManager::IsReady())
      PlinthAdManager::ShowAd(IdAd, Succes, Skip, Callback(&ShowAdChartboost));
    else
      ShowAdChartboost();
  } else {
    // An early close goes to Failed and ends the show; only a failure moves on to the first
    // network.
    if (ChartboostManager::IsReady())
      ChartboostManager::ShowAd(IdAd, Succes, Callback(&ShowAdPlinth), Failed);
    else
      ShowAdPlinth();
  }
}

// As a fallback this is the last step: its failure ends the show, so the networks cannot hand it
// back and forth.
void AdManager::ShowAdChartboost() {
  if (ChartboostManager::IsReady())
    ChartboostManager::ShowAd(IdAd, Succes, Failed);
  else
    Call(Failed);
}

void AdManager::ShowAdPlinth() {
  if (PlinthAdManager::IsReady())
    PlinthAdManager::ShowAd(IdAd, Succes, Skip, Failed);
  else
    Call(Failed);
}

void AdManager::InitAds() {
  if (!PlinthAdManager::HasNetwork() && !ChartboostManager::HasNetwork()) {
    if (!g_toldNoNetwork) engine::Log::Info("Rewarded videos: no ad network on this platform");
    g_toldNoNetwork = true;
  }
  if (Inited) return;
  Inited = true;
  if (!ServiceGuard::Run("First video network: start", &PlinthAdManager::Init)) Inited = false;
}
