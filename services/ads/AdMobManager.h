#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/Delegates.h"

// The mobile-services plug-in's ads client, meant to keep one rewarded video loaded. Nothing in
// the game shows a video through it and this build has no plug-in, so it stays inert: never
// ready, and a show fails at once.
class AdMobManager : public engine::Component {
 public:
  using Callback = Utils::Delegates::Callback;
  static inline engine::Weak<AdMobManager> instance;

  BM_CLONEABLE(AdMobManager)

  static void ShowAd(const std::string& idAd, Callback succes, Callback failed);
  static bool IsReady() { return false; }

  void Awake() override;
};
