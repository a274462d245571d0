/*
 * Shows a text that slides in the direction chosen at creation. Show writes the text, activates
 * the object and fires the trigger matching that direction; Hide switches the object off. If a
 * parent is switched off instead, the label hides itself as well, so it takes another Show to
 * bring it back.
 */
#include "level/hud/HintMovingLabel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "level/hud/HintAnimations.h"

HintMovingLabel* HintMovingLabel::Create(engine::GameObject* canvas, VectorMovingHint vector) {
  engine::GameObject* g =
      engine::ui::Node("HintMovingLabel", canvas, glm::vec2(500, 80), glm::vec2(0, 60), glm::vec2(0.5f));
  // Switched off before the text and the component are added, so the empty label does not appear.
  g->SetActive(false);
  engine::Text* text = engine::ui::Label("Label", g, glm::vec2(500, 80), glm::vec2(0), 40);
  text->color = glm::vec4(1, 0.95f, 0.6f, 1);
  auto* hint = g->AddComponent<HintMovingLabel>();
  hint->label = text;
  hint->vector = vector;
  // The slides are measured from the object's position at this moment, so the node has to be
  // placed first.
  hint->animator = HintAnimations::Slides(*g);
  return hint;
}

void HintMovingLabel::Show(const std::string& value) {
  if (label) label->setText(value);
  gameObject()->SetActive(true);
  if (!animator) return;
  // The names must match the triggers made by HintAnimations::Slides.
  switch (vector) {
    case VectorMovingHint::up: animator->SetTrigger("Up"); break;
    case VectorMovingHint::down: animator->SetTrigger("Down"); break;
    case VectorMovingHint::right: animator->SetTrigger("Right"); break;
    case VectorMovingHint::left: animator->SetTrigger("Left"); break;
  }
}

void HintMovingLabel::Hide() { gameObject()->SetActive(false); }

void HintMovingLabel::OnDisable() {
  // activeSelf is still true when a parent caused the disabling. Clearing it keeps the label from
  // returning with the parent; after Hide it is already false, so nothing is repeated.
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}
