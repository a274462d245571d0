#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace MyGUI::Controllers {

class ItemGUI;

// Keeps the selected item of a sideways strip inside the visible part of its view (the strip
// glides 0.25 s of real time, easing out), and lets buttons step through the strip.
class ScrollViewForItemsGUI : public engine::Component {
 public:
  BM_CLONEABLE(ScrollViewForItemsGUI)
  static constexpr float kGlideSeconds = 0.25f;

  engine::RectTransform* scrollview = nullptr;
  engine::RectTransform* content = nullptr;
  std::vector<ItemGUI*> items;
  std::vector<engine::GameObject*> activateSubstrates;
  float width = 0;
  float defaultPosX = 0;
  int curIndex = 0;

  void Init();
  // Nothing on an empty strip.
  void NextItem();
  void LastItem();
  void ActivateCurItem();
  void HideActivateSubstrates();
  void CalculateCurrentIndex(engine::GameObject* go);
  void SelectItem(engine::GameObject* go);
  bool moving() const { return moving_; }

  void Awake() override { Init(); }

 private:
  engine::Routine Glide(float from, float to);
  engine::RoutineHandle glide_;
  bool moving_ = false;
};

}  // namespace MyGUI::Controllers
