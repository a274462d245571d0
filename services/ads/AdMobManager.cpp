/*
 * Refuses a show by running its failure callback inside the call; succes never runs.
 */
#include "services/ads/AdMobManager.h"

#include "engine/core/GameObject.h"
#include "foundation/KeepFirst.h"

void AdMobManager::Awake() {
  if (!KeepFirst(this, instance)) return;
}

void AdMobManager::ShowAd(const std::string&, Callback, Callback failed) {
  if (failed) failed();
}
