#pragma once
// Menus on a real canvas of a world driven by the test's clock, with the command bus, fresh
// stored progress and English texts: commands and clicks go through the same paths as in play.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer2D.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasSystem.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/LevelManager.h"
#include "foundation/PreloaderGame.h"
#include "foundation/StateItemForPlatform.h"
#include "level/input/ControlManager.h"
#include "level/input/CursorController.h"
#include "support/ProgressFixture.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/ManagerMenusController.h"
#include "ui/framework/MenuGUI.h"

class UiFixture : public ProgressFixture {
 protected:
  using Cmd = Controls::ControlManager::CommandType;
  using ItemGUI = MyGUI::Controllers::ItemGUI;
  using MenuGUI = MyGUI::Controllers::MenuGUI;

  void SetUp() override {
    ProgressFixture::SetUp();
    engine::Renderer2D::Instance().SetScreenSize({1280, 720});
    engine::CanvasSystem::Instance().Reset();
    engine::Input::Reset();
    StateItemForPlatform::PlatformInited = true;
    StateItemForPlatform::IsMobilePlatform = false;
    ASSERT_TRUE(MyGUI::Controllers::ManagerMenusController::MenusController().empty()) << "a menu outlived its test";
    Controls::ControlManager::Ensure();
    engine::GameObject* g = engine::GameObject::Create("Canvas");
    canvas = g->AddComponent<engine::Canvas>();
    Frame();  // the persistent parts start (the pointer hides until it is used)
  }

  void TearDown() override {
    LevelManager::ResetState();
    engine::Time::setTimeScale(1);
    StateItemForPlatform::PlatformInited = false;
    engine::Input::Reset();
    ProgressFixture::TearDown();
  }

  void Command(Cmd c) { Controls::ControlManager::DispatchCommand(c); }
  void Frame(double seconds = 1.0 / 60.0) { world().Frame(seconds); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Makes a level current as opening it would, without loading its scene.
  static void AtLevel(int number, const std::string& type = "Normal") {
    const bool loaded = PreloaderGame::LoadComplete;
    PreloaderGame::LoadComplete = false;  // the loader takes no request now
    LevelManager::OpenLevelNum(number, type);
    PreloaderGame::LoadComplete = loaded;
  }
  // The pointer hides while unused; hover selects only while it shows.
  void ShowPointer() {
    if (CursorController* c = CursorController::instance()) c->showCursor();
  }
  void Run(double seconds) { world().RunFor(seconds, 1.0 / 60.0); }

  // A button item named `name` under `parent` (the canvas when none), with a plain picture.
  ItemGUI* Item(const std::string& name, engine::GameObject* parent = nullptr, glm::vec2 pos = glm::vec2(0)) {
    engine::GameObject* g =
        engine::ui::Node(name, parent ? parent : canvas->gameObject(), glm::vec2(80, 40), pos, glm::vec2(0.5f));
    g->AddComponent<engine::UIImage>();
    g->AddComponent<engine::Button>();
    return g->AddComponent<ItemGUI>();
  }

  static std::string NameOf(const ItemGUI* item) { return item ? item->gameObject()->name() : "none"; }

  engine::Canvas* canvas = nullptr;
};
