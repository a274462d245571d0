/*
 * Runs one floating label through its life: colour and size are set, show places and activates it,
 * a tween lifts it, and the tween's end calls hide. Hide gives the label back to its pool if it
 * has one, or just switches it off.
 */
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

// ---- LabelFly ----

void LabelFly::Awake() {
  // The search includes inactive children; a plain text mesh is added if none is found.
  textMesh = GetComponentInChildren<engine::TextMesh>(true);
  if (!textMesh) textMesh = gameObject()->AddComponent<engine::TextMesh>();
  tween = gameObject()->AddComponent<KelvoTween>();
}

void LabelFly::Start() { pool = GetComponent<ObjectAddedInPool>(); }

void LabelFly::init(const glm::vec4& color, int fontSize) {
  if (!textMesh) return;
  textMesh->color = color;
  textMesh->fontSize = fontSize;
}

void LabelFly::show(const std::string& value, const glm::vec3& position, bool activatEenergyIcon) {
  if (iconEnergy) iconEnergy->SetActive(activatEenergyIcon);
  if (textMesh) textMesh->setText(value);
  transform().setPosition(position);
  gameObject()->SetActive(true);
  if (!tween) tween = KelvoTween::Of(gameObject());
  // The target is an absolute height: a label shown at y 1.5 climbs to 4.5, and at 3 units a
  // second that takes one second.
  tween->MoveTo(KelvoTween::Hash("y", position.y + HEIGHT_FLY, "velocity", VELOCITY_FLY),
                KelvoTween::CompleteAnimation(this, &LabelFly::hide));
}

void LabelFly::hide() {
  // Start may not have run yet, or may have run before the pool component was there, so it is
  // looked for again.
  if (!pool) pool = GetComponent<ObjectAddedInPool>();
  if (pool)
    pool->destroy();
  else
    gameObject()->SetActive(false);
}
