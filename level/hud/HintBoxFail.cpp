/*
 * Draws a crossed-out crate and ties its visibility to two events: a failed box count shows it,
 * the end of the game hides it. The listeners are added on waking and stay until the object is
 * destroyed, because the sign must hear the first event while it is inactive.
 */
#include "level/hud/HintBoxFail.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "level/grid/BoxController.h"
#include "ui/framework/PixelCanvas.h"

namespace {

using glm::vec2;
using glm::vec4;

// The picture is drawn on the first call and shared by later ones. Drawing order matters, since
// later shapes cover earlier ones.
std::shared_ptr<const engine::Sprite> CrateWithCross() {
  static const std::shared_ptr<const engine::Sprite> sprite = [] {
    PixelCanvas c(96, 96);
    const vec4 wood(0.72f, 0.5f, 0.25f, 1), dark(0.45f, 0.28f, 0.12f, 1);
    c.RoundRect(10, 14, 86, 90, 6, dark);
    // The lighter wood is inset by 6 on each side, which leaves the dark shape as a frame.
    c.RoundRect(16, 20, 80, 84, 4, wood);
    for (float y : {38.0f, 58.0f}) c.Rect(16, y, 80, y + 4, dark);
    c.Line(vec2(20, 24), vec2(76, 80), 6, dark);
    // The red cross over it.
    const vec4 red(0.92f, 0.12f, 0.1f, 1);
    // The white strokes are 13 wide and the red ones over them 8, leaving a white edge of 2.5 on
    // either side. Both white strokes come first, so neither cuts across the red.
    c.Line(vec2(14, 10), vec2(82, 78), 13, vec4(1, 1, 1, 1));
    c.Line(vec2(82, 10), vec2(14, 78), 13, vec4(1, 1, 1, 1));
    c.Line(vec2(14, 10), vec2(82, 78), 8, red);
    c.Line(vec2(82, 10), vec2(14, 78), 8, red);
    return std::shared_ptr<const engine::Sprite>(c.ToSprite("HintBoxFail"));
  }();
  return sprite;
}

}  // namespace

HintBoxFail* HintBoxFail::Create(engine::GameObject* canvas) {
  engine::GameObject* g =
      engine::ui::Image("HintBoxFail", canvas, vec2(110, 110), vec2(0, -75), vec4(1), vec2(0.5f, 1));
  g->GetComponent<engine::UIImage>()->sprite = CrateWithCross();
  return g->AddComponent<HintBoxFail>();
}

void HintBoxFail::Awake() {
  EventManager::AddEventListener(GameControllers::BoxController::FAIL_LEVEL,
                                 Utils::Delegates::Callback(this, &HintBoxFail::Show));
  EventManager::AddEventListener(GameEvents::GAME_OVER, Utils::Delegates::Callback(this, &HintBoxFail::Hide));
  // Hiding comes after the listeners are added; from here on the events alone switch the sign,
  // unless other code calls Show or Hide.
  Hide();
}

// Removal belongs here and not in a disable handler: hiding the sign would otherwise also stop it
// from hearing the next FAIL_LEVEL.
void HintBoxFail::OnDestroy() {
  EventManager::RemoveEventListener(GameControllers::BoxController::FAIL_LEVEL,
                                    Utils::Delegates::Callback(this, &HintBoxFail::Show));
  EventManager::RemoveEventListener(GameEvents::GAME_OVER, Utils::Delegates::Callback(this, &HintBoxFail::Hide));
}
void HintBoxFail::Show() { gameObject()->SetActive(true); }
void HintBoxFail::Hide() { gameObject()->SetActive(false); }
