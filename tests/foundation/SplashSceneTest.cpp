// The splash: its title picture is on the very first frame drawn, and goes with the scene.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer2D.h"
#include "engine/widgets/UIImage.h"
#include "foundation/GameScenes.h"
#include "foundation/ScenesList.h"
#include "support/OffscreenRenderTest.h"

namespace {

class SplashPicture : public OffscreenRenderTest {
 protected:
  static void SetUpTestSuite() { OpenWindow(1280, 720); }
  void SetUp() override {
    if (!window->hasGL()) GTEST_SKIP() << "no GL context offscreen";
    StartDrawing(true);
  }
};

// Pixels of a part of the picture that look like `want` (a rough colour test).
template <class Want>
int Count(const engine::Image& img, int x0, int y0, int x1, int y1, Want want) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += want(img.At(x, y));
  return n;
}

TEST_F(SplashPicture, IsOnTheFirstFrameAndGoesWithTheScene) {
  RegisterGameScenes();
  ASSERT_TRUE(world.LoadSceneNow(ScenesList::SPLASH_SCREEN_KELVO));
  const engine::Image first = Frame();
  engine::Image copy = first;
  copy.SavePNG(OutputPath("splash_first_frame.png"));
  // Sky above, the name's warm letters across the upper third, grass below.
  auto sky = [](glm::u8vec4 p) { return p.b > 180 && p.b > p.r + 40; };
  auto letters = [](glm::u8vec4 p) { return p.r > 220 && p.g > 130 && p.b < 160; };
  auto grass = [](glm::u8vec4 p) { return p.g > p.r + 30 && p.g > p.b + 30; };
  EXPECT_GT(Count(first, 0, 0, 100, 100, sky), 9000);
  EXPECT_GT(Count(first, 160, 150, 1120, 260, letters), 30000);
  EXPECT_GT(Count(first, 0, 650, 1280, 720, grass), 80000);

  // It hands over to home through the preloader; the picture is freed with its scene.
  engine::GameObject* title = engine::GameObject::Find("Title");
  ASSERT_NE(title, nullptr);
  const engine::TextureId art = title->GetComponent<engine::UIImage>()->sprite->texture;
  EXPECT_TRUE(engine::Renderer2D::Instance().HasTexture(art));
  while (engine::SceneManager::ActiveSceneIndex() != ScenesList::MAIN_SCENE &&
         engine::Time::realtimeSinceStartup() < 10)
    world.Frame(1.0 / 60);
  EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), ScenesList::MAIN_SCENE);
  EXPECT_FALSE(engine::Renderer2D::Instance().HasTexture(art));
}

}  // namespace
