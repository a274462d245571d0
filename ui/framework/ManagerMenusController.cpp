/*
 * Keeps menus in one shared vector whose back is the active menu; removing that one unblocks the
 * menu beneath.
 */
#include "ui/framework/ManagerMenusController.h"

#include <algorithm>

namespace MyGUI::Controllers {

std::vector<MenuGUI*>& ManagerMenusController::MenusController() {
  // Built on first call, so it does not depend on static initialisation order.
  static std::vector<MenuGUI*> menus;
  return menus;
}

void ManagerMenusController::Reqister(MenuGUI* menu) { MenusController().push_back(menu); }

void ManagerMenusController::UnReqister(MenuGUI* menu) {
  auto& menus = MenusController();
  auto it = std::find(menus.begin(), menus.end(), menu);
  // A menu may leave from any position, and an unregistered one changes nothing.
  if (it != menus.end()) menus.erase(it);
}

bool ManagerMenusController::IsMenuBlock(const MenuGUI* menu) {
  const auto& menus = MenusController();
  return menus.empty() || menus.back() != menu;
}

}  // namespace MyGUI::Controllers
