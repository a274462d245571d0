#include "services/ads/AdMobManager.h"

#include "engine/core/GameObject.h"

void AdMobManager::Awake() {
  if (instance && instance.get() != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void AdMobManager::ShowAd(const std::string&, Callback, Callback failed) {
  if (failed) failed();
}
