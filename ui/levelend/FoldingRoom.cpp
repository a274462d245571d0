/*
 * Resizes a panel and shifts or shrinks its children as this part is hidden or shown.
 */
#include "ui/levelend/FoldingRoom.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/widgets/RectTransform.h"

void FoldingRoom::Fold(bool fold) {
  if (fold == folded_ || !panel) return;
  folded_ = fold;
  // Folding and unfolding share one signed amount: with a room of 100, a child at 120 moves to 70
  // and later back to 120.
  const float r = fold ? room : -room;
  if (auto* rect = panel->GetComponent<engine::RectTransform>()) rect->sizeDelta.y -= r;
  for (engine::Transform* child : panel->transform().children()) {
    if (child->gameObject() == gameObject()) continue;
    auto* rect = child->gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) continue;
    glm::vec2 at = rect->anchoredPosition();
    if (std::abs(at.y) < 0.5f) {
      rect->sizeDelta.y -= r;
    } else {
      at.y += at.y > 0 ? -r / 2 : r / 2;
      rect->setAnchoredPosition(at);
    }
  }
}
