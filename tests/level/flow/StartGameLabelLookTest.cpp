// The start help as drawn: the keys, and the pad once the pad is the input in use.
#include "engine/widgets/Canvas.h"
#include "foundation/EventManager.h"
#include "level/flow/StartGameLabel.h"
#include "level/input/ControlManager.h"
#include "support/OffscreenRenderTest.h"

namespace {

class StartHelpLook : public OffscreenRenderTest {
 protected:
  static void SetUpTestSuite() { OpenWindow(640, 360); }
  void SetUp() override {
    if (!window->hasGL()) GTEST_SKIP() << "no GL context offscreen";
    StartDrawing(true);
    AddMainCamera(glm::vec4(0.36f, 0.45f, 0.26f, 1));
  }
  // Yellow pixels: the lit stick and close button of the pad, the pause mark of the keys.
  static int Yellow(const engine::Image& img) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        const glm::u8vec4 p = img.At(x, y);
        n += p.r > 200 && p.g > 160 && p.b < 110;
      }
    return n;
  }
};

TEST_F(StartHelpLook, TheKeysAndThenThePadWithItsStickAndCloseButtonLit) {
  engine::GameObject::Create("events")->AddComponent<EventManager>();
  Controls::ControlManager::Ensure();
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* display = engine::GameObject::Create("StartGameGUI", &canvas->transform());
  display->AddComponent<engine::RectTransform>()->sizeDelta = {700, 210};
  StartGameLabel* label = StartGameLabel::Build(*display, nullptr);
  const engine::Image keys = Frame();
  keys.SavePNG(OutputPath("start_help_keys.png"));
  Controls::ControlManager::instance()->setActiveController(true);
  EXPECT_TRUE(label->joystickPC->activeSelf());
  const engine::Image pad = Frame();
  pad.SavePNG(OutputPath("start_help_pad.png"));
  // The pad lights far more than the keys' small pause mark.
  EXPECT_GT(Yellow(keys), 40);
  EXPECT_GT(Yellow(pad), 3 * Yellow(keys));
  Controls::ControlManager::instance()->setActiveController(false);
}

}  // namespace
