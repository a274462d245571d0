#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace MyGUI::Controllers {

class TabItemGUI;

// The tabs of one page set: exactly the last opened one shows its page.
class TabItemGUIManager : public engine::Component {
 public:
  BM_CLONEABLE(TabItemGUIManager)
  std::vector<TabItemGUI*> tabs;

  void InitTabs();
  void CloseOtherTabs(TabItemGUI* tab);
  void Awake() override { InitTabs(); }
};

}  // namespace MyGUI::Controllers
