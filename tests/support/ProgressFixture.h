#pragma once
// A fresh stored progress for each test: its own progress file in the test output folder, a
// world with the scene's event bus, and the process-wide progress state back at its start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "engine/storage/Storage.h"
#include "foundation/EventManager.h"
#include "foundation/LevelManager.h"
#include "foundation/SceneSetup.h"
#include "foundation/StartsData.h"
#include "foundation/StatDevToDev.h"
#include "foundation/StoredProgress.h"
#include "text/Phrase.h"
#include "text/SystemLanguage.h"

class ProgressFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::path(BM_TEST_OUTPUT_DIR) / "progress" /
           (std::string(info->test_suite_name()) + "." + info->name() + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    ASSERT_TRUE(store_.OpenDataDir(dir_.string()));
    previous_ = engine::Storage::SetCurrent(&store_);
    // Caches of stored values start over with the fresh file.
    Data::StoredProgress::DeleteAll();
    StatDevToDev::SetLogPath("");
    StatDevToDev::SetEnabled(true);
    // Texts are checked in English whatever the machine's language.
    Phrase::ResetForTests();
    Phrase::SetLanguage(static_cast<int>(SystemLanguage::English));
    CreateSceneEventManager();
  }

  void TearDown() override {
    engine::Http::Reset();
    engine::Storage::SetCurrent(previous_);
    store_.Close();
    std::filesystem::remove_all(dir_);
  }

  // Counts the dispatches of `event` from now on.
  void Listen(const std::string& event) {
    counts_[event] = 0;
    EventManager::AddEventListener(event, Utils::Delegates::Callback([this, event] { ++counts_[event]; }));
  }
  int Dispatched(const std::string& event) { return counts_[event]; }

  engine::World& world() { return world_; }
  engine::Storage& store() { return store_; }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  engine::World world_;
  engine::Storage store_;
  engine::Storage* previous_ = nullptr;
  std::filesystem::path dir_;
  std::map<std::string, int> counts_;
};
