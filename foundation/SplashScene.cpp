#include <cmath>
#include <future>
#include <mutex>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Window.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UIImage.h"
#include "foundation/GameScenes.h"
#include "foundation/SceneSetup.h"
#include "foundation/SceneSwitcher.h"
#include "foundation/ScenesList.h"
#include "foundation/SplashArt.h"

namespace {

constexpr double kShowSeconds = 1.0;

// The title picture, painted on a worker while the window and GL start.
struct PreparedArt {
  std::mutex mutex;
  std::optional<std::future<engine::Image>> painting;
  int width = 0, height = 0;
};
PreparedArt& Prepared() {
  static PreparedArt p;
  return p;
}

engine::Image TakeArt(int width, int height) {
  PreparedArt& p = Prepared();
  std::unique_lock lock(p.mutex);
  if (p.painting) {
    engine::Image art = p.painting->get();
    p.painting.reset();
    // Drawn scaled when the screen has the same shape.
    const float want = static_cast<float>(width) / static_cast<float>(height);
    const float got = static_cast<float>(p.width) / static_cast<float>(std::max(p.height, 1));
    if (std::fabs(want / got - 1) < 0.02f) return art;
  }
  lock.unlock();
  engine::Image art;
  SplashArt::PaintSplash(art, width, height);
  return art;
}

// The title picture from the first frame on. The rest of what the game needs (the persistent
// objects, the stored progress they read, the fonts) is made behind it, then it hands over.
class SplashScreen : public engine::Component {
 public:
  engine::TextureId art = 0;

  void Start() override { StartRoutine(Show()); }
  void OnDestroy() override {
    if (art) engine::Renderer2D::Instance().DestroyTexture(art);
  }

 private:
  engine::Routine Show() {
    const double shown = engine::Time::realtimeSinceStartup();
    co_await engine::NextFrame();  // the picture is on the screen
    SetUpScene();
    (void)engine::Font::Default()->file();  // found now, while the splash shows
    // Without a window nobody sees the picture, so a headless run moves on at once.
    if (art) co_await engine::WaitRealSeconds(kShowSeconds - (engine::Time::realtimeSinceStartup() - shown));
    if (auto* switcher = GetComponent<SceneSwitcher>()) switcher->LoadNextScene();
  }
};

// A full-screen picture on a canvas of its own.
engine::TextureId ShowArt(engine::GameObject* splash) {
  const engine::Window* window = engine::Window::Current();
  if (!window || !window->hasGL()) return 0;  // nothing is drawn: no picture to make
  const glm::ivec2 size = glm::max(window->drawableSize(), glm::ivec2(1));
  const engine::Image picture = TakeArt(size.x, size.y);
  // Shown pixel for pixel unless the screen is another size (the interface's own filter, so the
  // GL driver makes no program of its own for it).
  const bool scaled = picture.width != size.x || picture.height != size.y;
  const engine::TextureId texture = engine::Renderer2D::Instance().CreateTexture(
      picture.width, picture.height, picture.rgba.data(),
      scaled ? engine::TextureFilter::Linear : engine::TextureFilter::Nearest);
  splash->AddComponent<engine::Canvas>();
  splash->AddComponent<engine::RectTransform>();
  engine::GameObject* g = engine::GameObject::Create("Title", &splash->transform());
  auto* rect = g->AddComponent<engine::RectTransform>();
  rect->anchorMin = glm::vec2(0);
  rect->anchorMax = glm::vec2(1);
  rect->sizeDelta = glm::vec2(0);
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "Title";
  sprite->texture = texture;
  sprite->size = glm::vec2(picture.width, picture.height);
  g->AddComponent<engine::UIImage>()->sprite = sprite;
  return texture;
}

}  // namespace

void PrepareSplashArt(int width, int height) {
  PreparedArt& p = Prepared();
  std::lock_guard lock(p.mutex);
  if (p.painting) return;
  p.width = width;
  p.height = height;
  p.painting = std::async(std::launch::async, [width, height] {
    engine::Image art;
    SplashArt::PaintSplash(art, width, height);
    return art;
  });
}

void BuildSplashScene(engine::Scene&) {
  engine::GameObject* g = engine::GameObject::Create("Splash");
  g->AddComponent<SceneSwitcher>()->indexScene = ScenesList::MAIN_SCENE;
  const engine::TextureId art = ShowArt(g);
  g->AddComponent<SplashScreen>()->art = art;
}
