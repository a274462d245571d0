#pragma once
// Menus as a player sees them, drawn offscreen at 1280 x 720 over a green lawn colour and read
// back: pictures land in the test output folder, and tests check a few pixels where parts must
// show. English texts, the command bus, the kept windows and a memory-only store.
#include <string>

#include "engine/storage/Storage.h"
#include "engine/widgets/UIProbe.h"
#include "foundation/SceneSetup.h"
#include "level/input/ControlManager.h"
#include "support/OffscreenRenderTest.h"
#include "text/LabelFontIniter.h"
#include "text/Phrase.h"
#include "text/SystemLanguage.h"
#include "ui/KeptWindows.h"

class LookFixture : public OffscreenRenderTest {
 protected:
  static void SetUpTestSuite() { OpenWindow(1280, 720); }
  void SetUp() override {
    if (!window || !window->isOpen()) GTEST_SKIP() << "no GL";
    previous = engine::Storage::SetCurrent(&store);
    Phrase::ResetForTests();
    LabelFontIniter::ResetForTests();
    Phrase::SetLanguage(static_cast<int>(SystemLanguage::English));
    CreateSceneEventManager();
    Controls::ControlManager::Ensure();
    AddMainCamera(glm::vec4(0.3f, 0.55f, 0.3f, 1));
    KeptWindows::MakeNow();
    StartDrawing(true);
  }
  void TearDown() override {
    OffscreenRenderTest::TearDown();
    engine::Storage::SetCurrent(previous);
    Phrase::ResetForTests();
    LabelFontIniter::ResetForTests();
  }
  engine::Image Shot(const std::string& name, double seconds = 0) {
    world.RunFor(seconds, 1.0 / 60);
    engine::Image img = Frame();
    img.SavePNG(OutputPath(name));
    return img;
  }
  // The pixel at the centre of a shown node.
  glm::u8vec4 At(const engine::Image& img, const char* node) {
    engine::GameObject* g = engine::UIProbe::Find(node);
    EXPECT_NE(g, nullptr) << node;
    if (!g) return {};
    const glm::vec2 c = engine::UIProbe::Center(g);
    return img.At(static_cast<int>(c.x), static_cast<int>(c.y));
  }
  engine::Storage store;  // memory only
  engine::Storage* previous = nullptr;
};
