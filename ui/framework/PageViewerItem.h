#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// One page dot: lit for the current page.
class PageViewerItem : public engine::Component {
 public:
  BM_CLONEABLE(PageViewerItem)
  engine::GameObject* selected = nullptr;
  engine::GameObject* unselected = nullptr;
  void Select();
  void Unselect();
};
