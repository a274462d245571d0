/*
 * Asks the network for a video and passes its result to one of three stored callbacks. ShowAd
 * numbers the show and marks it unanswered; HandleShowResult marks it answered and runs the
 * matching callback. Init sends the id kept by SetGameId, so that has to be set first.
 */
#include "services/ads/PlinthAdManager.h"

#include <cstdint>

#include "services/ServiceGuard.h"

namespace {
// By value: the callback may replace the slot it was read from.
void Call(PlinthAdManager::Callback c) {
  if (c) c();
}
std::shared_ptr<IFirstVideoNetwork>& Network() {
  static std::shared_ptr<IFirstVideoNetwork> network = std::make_shared<NullFirstVideoNetwork>();
  return network;
}
bool g_hasNetwork = false;
std::string g_gameId;
bool g_testMode = false;
uint64_t g_show = 0;  // the show whose answer is awaited
bool g_answered = true;
}  // namespace

void PlinthAdManager::SetNetwork(std::shared_ptr<IFirstVideoNetwork> network) {
  g_hasNetwork = network != nullptr;
  Network() = network ? std::move(network) : std::make_shared<NullFirstVideoNetwork>();
}

bool PlinthAdManager::HasNetwork() { return g_hasNetwork; }

void PlinthAdManager::SetGameId(std::string gameId, bool testMode) {
  g_gameId = std::move(gameId);
  g_testMode = testMode;
}

// Not guarded here: AdManager::InitAds runs it under ServiceGuard and allows a new try when it
// fails.
void PlinthAdManager::Init() { Network()->Initialize(g_gameId, g_testMode); }

bool PlinthAdManager::IsReady() {
  bool ready = false;
  ServiceGuard::Run("First video network: is-ready", [&] { ready = Network()->IsReady(PLACEMENT); });
  return ready;
}

void PlinthAdManager::ShowAd(const std::string& idAd, Callback succes, Callback skip, Callback failed) {
  IdAd = idAd;
  Succes = std::move(succes);
  Skip = std::move(skip);
  Failed = std::move(failed);
  const uint64_t show = ++g_show;
  g_answered = false;
  const bool asked = ServiceGuard::Run("First video network: show", [show] {
    Network()->Show(PLACEMENT, [show](ShowResult result) {
      // Once show 2 has started, a late result for show 1 fails this test and cannot answer for
      // show 2.
      if (show == g_show) HandleShowResult(result);
    });
  });
  if (!asked) HandleShowResult(ShowResult::Failed);
}

void PlinthAdManager::HandleShowResult(ShowResult result) {
  if (g_answered) return;
  // Set before the callback, which may start a new show; set after it, this would mark that show
  // as answered.
  g_answered = true;
  const Callback& c = result == ShowResult::Finished ? Succes : result == ShowResult::Skipped ? Skip : Failed;
  Call(c);
}

void PlinthAdManager::ResetForTests() {
  SetNetwork(nullptr);
  SetGameId("", false);
  Succes = Skip = Failed = {};
  IdAd.clear();
  // The show number stays as it is, so this flag is what drops a result still on its way.
  g_answered = true;
}
