#pragma once
// The level's end screens built alone, over the kept windows, with no video network unless a test
// plugs in a ready fake one.
#include <memory>
#include <string>

#include "engine/widgets/UIProbe.h"
#include "level/layout/LevelDynamic.h"
#include "services/ads/AdManager.h"
#include "services/fakes/FakeFirstVideoNetwork.h"
#include "ui/KeptWindows.h"
#include "ui/UiFixture.h"
#include "ui/levelend/GameOverGUI.h"
#include "ui/levelend/LevelEndScreens.h"

class LevelEndFixture : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    AdManager::ResetForTests();
    KeptWindows::MakeNow();
  }
  void TearDown() override {
    LevelDynamic::ResetRun();
    AdManager::ResetForTests();
    UiFixture::TearDown();
  }
  void Build() { gui = LevelEndScreens::Build({}); }
  std::shared_ptr<FakeFirstVideoNetwork> ReadyVideo() {
    auto net = std::make_shared<FakeFirstVideoNetwork>();
    AdManager::SetNetworks(net, nullptr);
    return net;
  }
  static bool Shown(const std::string& node) { return engine::UIProbe::Find(node) != nullptr; }

  GameOverGUI* gui = nullptr;
};
