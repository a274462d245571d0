#pragma once

namespace MyGUI::Controllers {

class IMenuGUIController;

// What a menu asks of one of its items.
class IItemInterface {
 public:
  virtual ~IItemInterface() = default;
  virtual void init(IMenuGUIController* menuGUI) = 0;
  virtual void select() = 0;
  virtual void unselect() = 0;
  virtual bool isSelected() const = 0;
  virtual void addEvents() = 0;
  virtual void dispatchSelect() = 0;
};

}  // namespace MyGUI::Controllers
