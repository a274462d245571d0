#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Window.h"
#include "engine/widgets/CanvasSystem.h"

// Drawing read back from a hidden GL window (SDL's offscreen driver needs no X server). The window
// outlives every world that draws into it: it is opened once and closed when the suite ends. Each
// test gets a fresh world whose render system keeps its frames for reading back instead of showing
// them.
class OffscreenRenderTest : public ::testing::Test {
 protected:
  // From SetUpTestSuite, or from the one test of a suite that draws.
  static void OpenWindow(int width, int height) {
    if (window && window->isOpen()) return;
    if (!window) window = new engine::Window();
    engine::WindowOptions o;
    o.width = width;
    o.height = height;
    o.headless = true;
    o.vsync = false;
    ASSERT_TRUE(window->Open(o));
  }
  static void TearDownTestSuite() {
    delete window;
    window = nullptr;
  }

  // This test's world draws into the window from its next frame. withInterface: the canvases are
  // queued before the frame is drawn. Needs GL (skip the test first when the window has none).
  void StartDrawing(bool withInterface) {
    engine::Renderer2D::Instance().Discard();
    if (withInterface) {
      engine::CanvasSystem::Attach(world);
      interface_ = true;
    }
    ASSERT_TRUE(render.Attach(window));
    render.swapBuffers = false;
    world.AddSystem(&render);
  }

  void TearDown() override {
    world.RemoveSystem(&render);
    if (interface_) world.RemoveSystem(&engine::CanvasSystem::Instance());
  }

  engine::Camera* AddMainCamera(glm::vec4 background) {
    engine::GameObject* g = engine::GameObject::Create("Camera");
    g->setTag("MainCamera");
    auto* c = g->AddComponent<engine::Camera>();
    c->backgroundColor = background;
    return c;
  }

  // One frame, read back.
  engine::Image Frame() {
    world.Frame(1.0 / 60);
    engine::Image img;
    EXPECT_TRUE(render.CaptureNow(img));
    return img;
  }

  // Where a test leaves its pictures for people to look at.
  static std::string OutputPath(const std::string& name) {
    std::filesystem::create_directories(BM_TEST_OUTPUT_DIR);
    return std::string(BM_TEST_OUTPUT_DIR) + "/" + name;
  }

  static inline engine::Window* window = nullptr;
  engine::World world;
  engine::RenderSystem render;

 private:
  bool interface_ = false;
};
