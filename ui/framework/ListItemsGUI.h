#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace MyGUI::Controllers {

class ItemGUI;

// One row of a menu. An entry may be none (or an item since destroyed, which reads as none).
struct ListItemsGUI {
  std::vector<engine::Weak<ItemGUI>> items;
  bool resetIndexInLine = false;         // leaving this row up or down starts the next at column 0
  bool resetIndexInCurrentLine = false;  // entering this row up or down starts at column 0
  bool skipLine = false;                 // up and down never stop here
  bool isRememberLine = false;           // the row keeps the column it was left at
  int indexRemeberElement = 0;
};

}  // namespace MyGUI::Controllers
