/*
 * Lets items and other callers drive a menu without knowing its concrete class; the item interface
 * is only forward-declared, so the two headers need not include each other.
 */
#pragma once

namespace MyGUI::Controllers {

class IItemInterface;

// What an item asks of the menu it belongs to.
class IMenuGUIController {
 public:
  virtual ~IMenuGUIController() = default;
  virtual void initElements() = 0;
  // numAttempt is where the count of tries starts: 0 for a fresh command, and a higher value
  // leaves fewer.
  virtual void nextElement(int numAttempt) = 0;
  virtual void lastElement(int numAttempt) = 0;
  virtual void leftElement(int numAttempt) = 0;
  virtual void rightElement(int numAttempt) = 0;
  virtual void unselectElements() = 0;
  virtual IItemInterface* selectCurrentItem() = 0;
  virtual void selectThisItem(IItemInterface* itemGUI) = 0;
  virtual void addItem(IItemInterface* itemGUI, int numRow, bool rememberElement) = 0;
  virtual void setStartItem(IItemInterface* itemGUI) = 0;
  virtual bool getStateBlock() const = 0;
  virtual void registerMenu() = 0;
  virtual void unregisterMenu() = 0;
  virtual int GetLayerIndex() const = 0;
};

}  // namespace MyGUI::Controllers
