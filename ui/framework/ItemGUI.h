#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/widgets/PointerEvents.h"
#include "foundation/Delegates.h"
#include "ui/framework/IItemInterface.h"

namespace engine {
class GameObject;
}

namespace MyGUI::Controllers {

// A selectable entry of a menu: shows its selected or unselected look, tells its listeners,
// selects itself when hovered or clicked, and presses its button on the menu's `use`.
class ItemGUI : public engine::Component, public IItemInterface, public engine::PointerEnterHandler {
 public:
  BM_CLONEABLE(ItemGUI)

  engine::GameObject* SelectedSkin = nullptr;
  engine::GameObject* UnselectedSkin = nullptr;
  bool ignorePointerEnter = false;
  std::vector<engine::GameObject*> AdditionalSelectedSkin;
  std::vector<engine::GameObject*> AdditionalUnselectedSkin;

  // Frames after an enable during which a resting pointer selects nothing.
  static constexpr int kHoverBlockFrames = 10;

  void init(IMenuGUIController* menuGUI) override { menuGUI_ = menuGUI; }
  void select() override;
  void unselect() override;
  bool isSelected() const override { return selected_; }
  void addEvents() override;
  void dispatchSelect() override;

  bool selected() const { return selected_; }
  void setSelected(bool on);
  void selectThisItem();
  IMenuGUIController* menuGUI() const { return menuGUI_; }
  bool blockOnPointerEnter() const { return blockOnPointerEnter_; }

  void AddListenerSelect(Utils::Delegates::CallbackGO listener);
  void AddListenerUnselect(Utils::Delegates::CallbackGO listener);
  void setSelectedSkin(engine::GameObject* obj) { SelectedSkin = obj; }
  void setUnselectedSkin(engine::GameObject* obj) { UnselectedSkin = obj; }
  void ActivateSelectedSkin();
  void DeactivateSelectedSkin();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerEnter(const engine::PointerEventData& e) override;

 private:
  void setSkin(bool showSelect);
  engine::Routine UnblockHover();

  bool selected_ = false;
  bool blockOnPointerEnter_ = true;
  IMenuGUIController* menuGUI_ = nullptr;
  std::vector<Utils::Delegates::CallbackGO> selectListeners_;
  std::vector<Utils::Delegates::CallbackGO> unselectListeners_;
};

}  // namespace MyGUI::Controllers
