/*
 * Builds the touch steering as a tree of UI nodes: a stretched root and under it one group per
 * scheme, each with a ControllerSelector that switches the whole group. Both groups are built at
 * once, so a change of scheme needs no rebuild. Build returns before making anything when the
 * platform is not mobile. The MoveController passed in goes to both pads; if it is null, a pad
 * looks one up when it has a direction to send.
 */
#include "level/input/TouchControlsHud.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/StateItemForPlatform.h"
#include "level/input/ButtonOnlySelectState.h"
#include "level/input/ControllerSelector.h"
#include "level/input/GamepadController.h"
#include "level/input/VirtualJoystik.h"
#include "level/input/VirtualJoystikSwipe.h"
#include "level/input/VirtualJoystikWithButtons.h"

namespace {

using glm::vec2;
using glm::vec4;

// Two images of the same size lie on each other, a faint white one for rest and a stronger yellow
// one for a tap. ResetState comes last, once both are assigned.
ButtonOnlySelectState* Arrow(engine::GameObject* parent, const char* name, vec2 pos) {
  engine::GameObject* g = engine::ui::Node(name, parent, vec2(56), pos, vec2(0.5f));
  auto* arrow = g->AddComponent<ButtonOnlySelectState>();
  arrow->normalState =
      engine::ui::Image("Normal", g, vec2(56), vec2(0), vec4(1, 1, 1, 0.35f))->GetComponent<engine::UIImage>();
  arrow->tapState =
      engine::ui::Image("Tap", g, vec2(56), vec2(0), vec4(1, 0.85f, 0.2f, 0.9f))->GetComponent<engine::UIImage>();
  arrow->ResetState();
  return arrow;
}

// Classic: a stick with four arrows in the lower left corner.
void Classic(engine::GameObject* root, MoveController* moves) {
  engine::GameObject* group = engine::ui::Node("ClassicControls", root, vec2(0), vec2(0), vec2(0.5f));
  group->GetComponent<engine::RectTransform>()->Stretch();
  // Sits on the group, not on the pad, so hiding it takes the stick, arrows and knob along.
  group->AddComponent<ControllerSelector>()->typeController = GamepadController::TypeController::classic;

  engine::GameObject* pad = engine::ui::Node("StickWithArrows", group, vec2(320), vec2(200, 200), vec2(0));
  auto* back = pad->AddComponent<engine::UIImage>();
  back->color = vec4(0, 0, 0, 0.2f);
  auto* stick = pad->AddComponent<VirtualJoystikWithButtons>();
  stick->moveController = moves;
  stick->upButton = Arrow(pad, "Up", vec2(0, 110));
  stick->bottomButton = Arrow(pad, "Bottom", vec2(0, -110));
  stick->leftButton = Arrow(pad, "Left", vec2(-110, 0));
  stick->rightButton = Arrow(pad, "Right", vec2(110, 0));
  // Added after the arrows, so it is drawn over them when the finger drags it there.
  engine::GameObject* knob = engine::ui::Image("Knob", pad, vec2(90), vec2(0), vec4(1, 1, 1, 0.6f));
  // The stick's Start reads the knob's place as home, so point has to be set before Start runs.
  stick->point = knob->GetComponent<engine::RectTransform>();
}

// Recommended: swipes anywhere on the screen, with a marker under the finger.
void Recommended(engine::GameObject* root, MoveController* moves) {
  engine::GameObject* group = engine::ui::Node("RecommendedControls", root, vec2(0), vec2(0), vec2(0.5f));
  group->GetComponent<engine::RectTransform>()->Stretch();
  group->AddComponent<ControllerSelector>()->typeController = GamepadController::TypeController::recomended;

  engine::GameObject* area = engine::ui::Node("SwipeArea", group, vec2(0), vec2(0), vec2(0.5f));
  // The pad measures touches in its own rectangle, so this stretch is what lets a swipe begin
  // anywhere on the screen.
  area->GetComponent<engine::RectTransform>()->Stretch();
  // Takes the touches though nothing is drawn.
  area->AddComponent<engine::UIImage>()->color = vec4(0);
  auto* swipe = area->AddComponent<VirtualJoystikSwipe>();
  swipe->moveController = moves;
  swipe->moveTrailObj =
      engine::ui::Image("Trail", area, vec2(60), vec2(0), vec4(1, 1, 1, 0.4f))->GetComponent<engine::RectTransform>();
  swipe->animationSwipe = engine::ui::Image("SwipeHint", area, vec2(160, 16), vec2(0, -150), vec4(1, 1, 1, 0.5f));
}

}  // namespace

engine::GameObject* TouchControlsHud::Build(engine::GameObject* canvas, MoveController* moves) {
  if (!StateItemForPlatform::IsMobile()) return nullptr;
  engine::GameObject* root = engine::ui::Node("TouchControls", canvas, vec2(0), vec2(0), vec2(0.5f));
  root->GetComponent<engine::RectTransform>()->Stretch();
  // Drawn first, so the display's other nodes stay on top.
  root->transform().SetAsFirstSibling();
  Classic(root, moves);
  Recommended(root, moves);
  return root;
}
