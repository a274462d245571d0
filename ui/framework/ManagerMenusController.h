#pragma once
#include <vector>

namespace MyGUI::Controllers {

class MenuGUI;

// The stack of enabled menus, in the order they were enabled, for the whole run: only the last
// one hears the commands.
class ManagerMenusController {
 public:
  static std::vector<MenuGUI*>& MenusController();
  static void Reqister(MenuGUI* menuGUIController);
  static void UnReqister(MenuGUI* menuGUIController);
  // False only for the top menu.
  static bool IsMenuBlock(const MenuGUI* curMenu);
};

}  // namespace MyGUI::Controllers
