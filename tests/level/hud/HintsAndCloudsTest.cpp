// Hints and speech bubbles of the level: the bubbles over switches and buttons.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/TextMesh.h"
#include "level/hud/CloudGameObject.h"
#include "support/OffscreenRenderTest.h"

namespace {

class Clouds : public ::testing::Test {
 protected:
  void SetUp() override { CloudGameObject::ResetForTests(); }
  engine::World world;
};

TEST_F(Clouds, BubblesStartHiddenShowTheirTextAndShareOneFont) {
  engine::GameObject* button = engine::GameObject::Create("Button");
  CloudGameObject* a = CloudGameObject::Create(&button->transform(), glm::vec3(0, 1, 0));
  CloudGameObject* b = CloudGameObject::Create(&button->transform(), glm::vec3(1, 1, 0));
  CloudGameObject* c = CloudGameObject::Create(nullptr, glm::vec3(2, 1, 0));
  for (CloudGameObject* cloud : {a, b, c}) {
    EXPECT_FALSE(cloud->gameObject()->activeSelf());
    ASSERT_NE(cloud->label, nullptr);
    EXPECT_EQ(cloud->label->font(), CloudGameObject::font);
  }
  ASSERT_NE(CloudGameObject::font, nullptr);
  EXPECT_EQ(CloudGameObject::font, engine::Resources::Load<engine::Font>("Fonts/PixelMillennium"));

  a->ShowText("5");
  a->Enable();
  EXPECT_TRUE(a->gameObject()->activeInHierarchy());
  EXPECT_EQ(a->label->text(), "5");
  a->ShowText("4");
  EXPECT_EQ(a->label->text(), "4");
  a->Disable();
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_FALSE(b->gameObject()->activeSelf());
}

class CloudLook : public OffscreenRenderTest {
 protected:
  static void SetUpTestSuite() { OpenWindow(320, 240); }
  void SetUp() override {
    if (!window->hasGL()) GTEST_SKIP() << "no GL context offscreen";
    StartDrawing(true);  // world text is drawn with the interface
    CloudGameObject::ResetForTests();
  }
};

TEST_F(CloudLook, AWhitePanelWithDarkTextFacesTheLevelCamera) {
  engine::Camera* cam = AddMainCamera(glm::vec4(0.36f, 0.45f, 0.26f, 1));
  cam->fieldOfView = 30;
  // Where the level camera looks from: above and behind, 60 degrees down.
  cam->transform().setEulerAngles(glm::vec3(60, 0, 0));
  cam->transform().setPosition(glm::vec3(0, 0.5f, 0) - cam->transform().forward() * 3.0f);
  CloudGameObject* cloud = CloudGameObject::Create(nullptr, glm::vec3(0, 0, 0));
  cloud->ShowText("10");
  cloud->Enable();
  engine::Image img = Frame();
  img.SavePNG(OutputPath("cloud.png"));
  // The middle of the panel: white around the dark digits.
  int white = 0, ink = 0;
  for (int y = 70; y < 110; ++y)
    for (int x = 120; x < 200; ++x) {
      const glm::u8vec4 p = img.At(x, y);
      white += p.r > 230 && p.g > 230 && p.b > 220;
      ink += p.r < 90 && p.g < 90 && p.b < 110;
    }
  EXPECT_GT(white, 1000);
  EXPECT_GT(ink, 100);
}

}  // namespace
