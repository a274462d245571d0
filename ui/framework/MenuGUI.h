#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/framework/IMenuGUIController.h"
#include "ui/framework/ListItemsGUI.h"

namespace engine {
class RectTransform;
}

namespace MyGUI::Controllers {

class ItemGUI;

// A screen's buttons as rows of items: the direction commands move the selection (wrapping,
// skipping rows and items that are hidden), `use` presses the selected item. Enabled, it goes on
// top of the menu stack and only the top menu hears the commands.
class MenuGUI : public engine::Component, public IMenuGUIController {
 public:
  BM_CLONEABLE(MenuGUI)

  std::vector<ListItemsGUI> itemsGUI;
  engine::Weak<ItemGUI> startItem;
  engine::Weak<ItemGUI> defaultItem;
  engine::RectTransform* rectTransform = nullptr;
  int currElemtRow = 0;
  int currElemtLine = 0;

  void initElements() override;
  void nextElement(int numAttempt) override;
  void lastElement(int numAttempt) override;
  void leftElement(int numAttempt) override;
  void rightElement(int numAttempt) override;
  void unselectElements() override;
  IItemInterface* selectCurrentItem() override;
  void selectThisItem(IItemInterface* itemGUI) override;
  // A row past the last is made, with empty rows up to it.
  void addItem(IItemInterface* itemGUI, int numRow, bool rememberElement) override;
  void setStartItem(IItemInterface* itemGUI) override;
  bool getStateBlock() const override;
  void registerMenu() override;
  void unregisterMenu() override;
  int GetLayerIndex() const override;

  // The command handlers.
  void nextElement() { nextElement(0); }
  void lastElement() { lastElement(0); }
  void leftElement() { leftElement(0); }
  void rightElement() { rightElement(0); }
  void clickItem();
  void registerActions();
  void unregisterActions();
  void selectFirstItem();
  void resetIndexInLine() { currElemtLine = 0; }
  void SetResetIndexInCurrentLine(int numRow);
  void searchNeighBoorsInRow();
  bool activeElement(int row, int line) const;
  ItemGUI* currentItem() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Vertical(int numAttempt, int direction);
  void Horizontal(int numAttempt, int direction);
  bool actionsRegistered_ = false;
};

}  // namespace MyGUI::Controllers
