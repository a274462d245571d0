/*
 * Keeps a template label and a pool, and turns requests for flying text into pooled labels. The
 * static call finds the manager that woke last and passes the request on; the label is then
 * coloured, placed and launched, and finds its own way back. A separate routine restarts an
 * animator over the end of a frame.
 */
#include "level/hud/LabelFlyManager.h"
#include "level/hud/LabelFly.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextMesh.h"
#include "foundation/Balance.h"
#include "foundation/EventManager.h"
#include "foundation/KelvoTween.h"
#include "foundation/NumbersToString.h"

// ---- LabelFlyManager ----

void LabelFlyManager::Awake() {
  root_ = this;
  if (!exampleLabelFly) {
    engine::GameObject* g = engine::GameObject::Create("LabelFly", &transform());
    // The template stays inactive, as it serves only to be copied by the pool.
    g->SetActive(false);
    exampleLabelFly = g->AddComponent<LabelFly>();
  }
}

void LabelFlyManager::OnDestroy() {
  // A manager that woke later keeps its place when an older one is destroyed.
  if (root_.get() == this) root_.reset();
}

void LabelFlyManager::ShowLabel(const std::string& value, const glm::vec3& position, const glm::vec4& colorLabel,
                                int fontSize, bool activatEenergyIcon) {
  LabelFlyManager* m = root();
  if (!m) {
    // Without a manager the label is lost and an error is logged; the caller carries on.
    engine::Log::Error("Add LabelFlyManager On Scene");
    return;
  }
  m->showLabel(value, position, colorLabel, fontSize, activatEenergyIcon);
}

void LabelFlyManager::showLabel(const std::string& value, const glm::vec3& position, const glm::vec4& colorLabel,
                                int fontSize, bool activatEenergyIcon) {
  LabelFly* label = exampleLabelFly ? pool.createObject(*exampleLabelFly) : nullptr;
  if (!label) return;
  // Counts labels really launched; a request for which the pool gave nothing is left out.
  ++shownCount;
  // The look is set before show, which makes the label visible.
  label->init(colorLabel, fontSize);
  // Always at the same height over the lawn, whatever the mower stands on.
  label->show(value, glm::vec3(position.x, 1.5f, position.z), activatEenergyIcon);
}

// ---- balance labels ----

engine::Routine RestartLabelAnimation(engine::Weak<engine::Animator> animator) {
  if (engine::Animator* a = animator.get()) a->setEnabled(false);
  co_await engine::EndOfFrame();
  // The animator may be destroyed during the wait, so the weak pointer is asked again and not
  // carried over from before.
  if (engine::Animator* a = animator.get()) {
    a->setEnabled(true);
    a->SetTrigger("Play");
  }
}
