/*
 * Steps through a strip of items and scrolls it sideways until the selected one is in view. Init
 * listens to each item's selection, so SelectItem follows a selection wherever it came from,
 * records its index and starts a glide if the item is partly or wholly outside. Stepping changes
 * the index first and then selects that item.
 */
#include "ui/framework/ScrollViewForItemsGUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/RectTransform.h"
#include "ui/framework/ItemGUI.h"

namespace MyGUI::Controllers {

void ScrollViewForItemsGUI::Init() {
  for (ItemGUI* item : items)
    if (item) item->AddListenerSelect({this, &ScrollViewForItemsGUI::SelectItem});
}

void ScrollViewForItemsGUI::NextItem() {
  if (items.empty()) return;
  if (++curIndex >= static_cast<int>(items.size())) curIndex = 0;
  ActivateCurItem();
}

void ScrollViewForItemsGUI::LastItem() {
  if (items.empty()) return;
  if (--curIndex < 0) curIndex = static_cast<int>(items.size()) - 1;
  ActivateCurItem();
}

void ScrollViewForItemsGUI::ActivateCurItem() {
  HideActivateSubstrates();
  // The index is public and this can be called directly, so it is checked again here. There may be
  // fewer substrates than items.
  if (curIndex < 0 || curIndex >= static_cast<int>(items.size())) return;
  if (ItemGUI* item = items[curIndex]) item->selectThisItem();
  if (curIndex < static_cast<int>(activateSubstrates.size()) && activateSubstrates[curIndex])
    activateSubstrates[curIndex]->SetActive(true);
}

void ScrollViewForItemsGUI::HideActivateSubstrates() {
  for (engine::GameObject* g : activateSubstrates)
    if (g) g->SetActive(false);
}

// An object that is not in the list leaves the index as it was.
void ScrollViewForItemsGUI::CalculateCurrentIndex(engine::GameObject* go) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] && items[i]->gameObject() == go) {
      curIndex = static_cast<int>(i);
      return;
    }
}

void ScrollViewForItemsGUI::SelectItem(engine::GameObject* go) {
  CalculateCurrentIndex(go);
  if (!scrollview || !content || !go) return;
  const float W = scrollview->rect().width;
  width = W;
  defaultPosX = -W / 2;
  const float c = content->transform().localPosition().x;
  // How far the strip is scrolled from its rest position at -W/2. An item fits when its x lies
  // from s to s + W - w. With W 600, w 100 and the strip at -300, s is 0; an item at x 700 is 200
  // past the limit of 500, so the strip goes to -500.
  const float s = std::fabs(defaultPosX - c);
  auto* itemRect = go->GetComponent<engine::RectTransform>();
  const float w = itemRect ? itemRect->rect().width : 0;
  const float x = go->transform().localPosition().x;
  float target;
  if (x > s + W - w)
    target = c - (x - (s + W - w));
  else if (x < s)
    target = c - (x - s);
  else
    return;
  // Two glides at once would both write the strip's position, so the old one stops and the new one
  // starts from where the strip is now.
  if (moving_) StopRoutine(glide_);
  moving_ = true;
  glide_ = StartRoutine(Glide(c, target));
}

engine::Routine ScrollViewForItemsGUI::Glide(float from, float to) {
  const double start = engine::Time::realtimeSinceStartup();
  for (;;) {
    const float t = std::min(1.0f, static_cast<float>(engine::Time::realtimeSinceStartup() - start) / kGlideSeconds);
    // Cubic ease-out: halfway through the time the strip has covered 0.875 of the way.
    const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    glm::vec3 p = content->transform().localPosition();
    p.x = from + (to - from) * eased;
    content->transform().setLocalPosition(p);
    if (t >= 1) break;
    co_await engine::NextFrame();
  }
  moving_ = false;
}

}  // namespace MyGUI::Controllers
