#include "ui/KeptWindows.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/widgets/Canvas.h"
#include "foundation/CanvasForever.h"
#include "ui/framework/SpriteOnShow.h"
#include "ui/framework/WindowMessage.h"
#include "ui/ranks/WindowBuyGun.h"
#include "ui/ranks/WindowCurrentRank.h"
#include "ui/ranks/WindowNewRank.h"
#include "ui/ranks/WindowNewSkill.h"
#include "ui/ranks/WindowSkills.h"
#include "ui/shop/WindowPresent.h"
#include "ui/shop/WundowUnblock.h"

namespace KeptWindows {
namespace {

// Wakes when the scene's build is over, makes the windows, and goes.
class KeptWindowsMaker : public engine::Component {
 public:
  void Awake() override {
    MakeNow();
    engine::GameObject::Destroy(gameObject());
  }
};

template <class Window>
void Make(engine::GameObject* canvas) {
  if (Window::instance) return;
  // Awake now, so it hears what shows it, but hidden: its pictures are drawn when it first shows.
  SpriteOnShow::Hold hold;
  engine::World& w = engine::World::Current();
  w.BeginBuild();
  Window* window = Window::Build(canvas);
  w.EndBuild();
  window->gameObject()->SetActive(false);
}

}  // namespace

void Ensure() {
  if (WindowMessage::instance && WindowNewRank::instance && WindowCurrentRank::instance && WindowNewSkill::instance &&
      WindowSkills::instance && WindowBuyGun::instance && WindowPresent::instance && WundowUnblock::instance)
    return;
  engine::GameObject::Create("KeptWindowsMaker")->AddComponent<KeptWindowsMaker>();
}

void MakeNow() {
  engine::GameObject* canvas =
      CanvasForever::instance ? CanvasForever::instance->gameObject() : engine::Canvas::Persistent()->gameObject();
  // Drawn in this order: the message window over the others.
  Make<WindowCurrentRank>(canvas);
  Make<WindowSkills>(canvas);
  Make<WindowBuyGun>(canvas);
  Make<WindowPresent>(canvas);
  Make<WundowUnblock>(canvas);
  Make<WindowNewRank>(canvas);
  Make<WindowNewSkill>(canvas);
  Make<WindowMessage>(canvas);
}

}  // namespace KeptWindows
