/*
 * Moves a selection, held as a row and a column, over rows of items. Enabling puts the menu on the
 * stack before selecting the start item, because a menu that is not on top refuses to select.
 * Direction commands step the indexes in Vertical or Horizontal until they land on a shown item,
 * and selectCurrentItem then updates the looks. Clicks and hovers come in from the items through
 * selectThisItem and end in that same step.
 */
#include "ui/framework/MenuGUI.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/RectTransform.h"
#include "level/input/ControlManager.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/ManagerMenusController.h"

namespace MyGUI::Controllers {

using Controls::ControlManager;
using Cmd = ControlManager::CommandType;

void MenuGUI::Awake() {
  if (startItem) defaultItem = startItem;
  rectTransform = GetComponent<engine::RectTransform>();
  initElements();
}

void MenuGUI::OnEnable() {
  // The start item reads as none if it was cleared or destroyed; the one remembered in Awake then
  // takes its place.
  if (!startItem && defaultItem) startItem = defaultItem;
  registerMenu();
  // With no start item, this selects whatever the current row and column point at.
  selectThisItem(startItem.get());
  registerActions();
}

void MenuGUI::OnDisable() {
  unregisterMenu();
  unregisterActions();
}

namespace {
// The commands a menu hears while it is enabled, and their handlers.
struct Action {
  Cmd command;
  // Having no parameters, this type picks nextElement() over nextElement(int) in the table below.
  void (MenuGUI::*handler)();
};
// Adding and removing listeners both walk this table, so a new command needs only one entry. Here
// "last" means up and "next" means down.
constexpr Action kActions[] = {
    {Cmd::up, &MenuGUI::lastElement},     {Cmd::bottom, &MenuGUI::nextElement}, {Cmd::left, &MenuGUI::leftElement},
    {Cmd::right, &MenuGUI::rightElement}, {Cmd::use, &MenuGUI::clickItem},
};
}  // namespace

void MenuGUI::registerActions() {
  // A second subscription would make one command move the selection twice.
  if (actionsRegistered_) return;
  actionsRegistered_ = true;
  for (const Action& a : kActions) ControlManager::AddListener(a.command, {this, a.handler});
}

void MenuGUI::unregisterActions() {
  if (!actionsRegistered_) return;
  actionsRegistered_ = false;
  for (const Action& a : kActions) ControlManager::RemoveListener(a.command, {this, a.handler});
}

void MenuGUI::initElements() {
  for (auto& row : itemsGUI)
    for (auto& item : row.items)
      if (ItemGUI* i = item.get()) i->init(this);
}

bool MenuGUI::getStateBlock() const { return ManagerMenusController::IsMenuBlock(this); }
void MenuGUI::registerMenu() { ManagerMenusController::Reqister(this); }
void MenuGUI::unregisterMenu() { ManagerMenusController::UnReqister(this); }

// Position among the parent's children; an object without a parent gives 0, the same as a first
// child.
int MenuGUI::GetLayerIndex() const {
  const engine::Transform* parent = transform().parent();
  if (!parent) return 0;
  const auto& siblings = parent->children();
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i] == &transform()) return static_cast<int>(i);
  return 0;
}

// Null, or an item that is not an ItemGUI, clears the start item, and the next enable falls back
// to the default.
void MenuGUI::setStartItem(IItemInterface* item) { startItem = dynamic_cast<ItemGUI*>(item); }

void MenuGUI::selectFirstItem() { selectThisItem(startItem.get()); }

void MenuGUI::SetResetIndexInCurrentLine(int numRow) {
  if (numRow >= 0 && numRow < static_cast<int>(itemsGUI.size())) itemsGUI[numRow].resetIndexInCurrentLine = true;
}

void MenuGUI::addItem(IItemInterface* item, int numRow, bool rememberElement) {
  auto* gui = dynamic_cast<ItemGUI*>(item);
  if (numRow < 0) return;
  while (static_cast<int>(itemsGUI.size()) <= numRow) itemsGUI.emplace_back();
  // A null item still takes up a column, as an entry that reads as none.
  itemsGUI[numRow].items.emplace_back(gui);
  // The flag belongs to the row, so the last item added decides it for the whole row.
  itemsGUI[numRow].isRememberLine = rememberElement;
  if (item) item->init(this);
}

ItemGUI* MenuGUI::currentItem() const {
  if (currElemtRow < 0 || currElemtRow >= static_cast<int>(itemsGUI.size())) return nullptr;
  const auto& items = itemsGUI[currElemtRow].items;
  if (currElemtLine < 0 || currElemtLine >= static_cast<int>(items.size())) return nullptr;
  return items[currElemtLine].get();
}

// Out-of-range indexes give false, so callers may probe a column left over from a longer row.
bool MenuGUI::activeElement(int row, int line) const {
  if (row < 0 || row >= static_cast<int>(itemsGUI.size())) return false;
  const auto& items = itemsGUI[row].items;
  if (line < 0 || line >= static_cast<int>(items.size())) return false;
  const ItemGUI* item = items[line].get();
  return item && item->gameObject()->activeInHierarchy();
}

void MenuGUI::searchNeighBoorsInRow() {
  if (activeElement(currElemtRow, currElemtLine)) return;
  // The left side is searched to its end before the right: from column 2 with only 0 and 3 shown,
  // this picks 0. Coming from a longer row, column 4 in a row of two shown items ends at 1. With
  // nothing shown, the column stays.
  for (int c = currElemtLine - 1; c >= 0; --c)
    if (activeElement(currElemtRow, c)) {
      currElemtLine = c;
      return;
    }
  const int count = currElemtRow >= 0 && currElemtRow < static_cast<int>(itemsGUI.size())
                        ? static_cast<int>(itemsGUI[currElemtRow].items.size())
                        : 0;
  for (int c = currElemtLine + 1; c < count; ++c)
    if (activeElement(currElemtRow, c)) {
      currElemtLine = c;
      return;
    }
}

void MenuGUI::unselectElements() {
  if (getStateBlock()) return;
  for (auto& row : itemsGUI)
    for (auto& item : row.items)
      if (ItemGUI* i = item.get()) i->unselect();
}

IItemInterface* MenuGUI::selectCurrentItem() {
  if (getStateBlock() || itemsGUI.empty()) return nullptr;
  // The current item is unselected as well, so selecting it again runs both its unselect and
  // select listeners.
  unselectElements();
  ItemGUI* item = currentItem();
  if (item) item->select();
  return item;
}

void MenuGUI::selectThisItem(IItemInterface* item) {
  if (getStateBlock() || !gameObject()->activeInHierarchy()) return;
  // A null item, or one not in this menu, leaves the indexes alone, and the current item is
  // selected again.
  if (item) {
    for (size_t r = 0; r < itemsGUI.size(); ++r) {
      const auto& items = itemsGUI[r].items;
      for (size_t c = 0; c < items.size(); ++c)
        if (items[c].get() && static_cast<IItemInterface*>(items[c].get()) == item) {
          currElemtRow = static_cast<int>(r);
          currElemtLine = static_cast<int>(c);
          // Leaves only the inner loop, so an item listed in several rows resolves to the last of
          // them.
          break;
        }
    }
  }
  selectCurrentItem();
}

// Up (-1) and down (+1): one command tries at most row count + 1 rows, wrapping.
void MenuGUI::Vertical(int numAttempt, int direction) {
  for (int attempt = numAttempt;; ++attempt) {
    if (getStateBlock() || itemsGUI.empty()) return;
    const int rows = static_cast<int>(itemsGUI.size());
    if (currElemtRow < 0 || currElemtRow >= rows) currElemtRow = 0;
    ListItemsGUI& left = itemsGUI[currElemtRow];
    const bool leftRemembers = left.isRememberLine;
    // Saved before the resets and the neighbour search below can change the column.
    if (left.isRememberLine) left.indexRemeberElement = currElemtLine;
    if (left.resetIndexInLine) currElemtLine = 0;
    // Adding rows keeps the remainder from going negative: up from row 0 of 3 is (0 - 1 + 3) % 3 =
    // 2.
    currElemtRow = (currElemtRow + direction + rows) % rows;
    ListItemsGUI& entered = itemsGUI[currElemtRow];
    if (entered.resetIndexInCurrentLine) currElemtLine = 0;
    searchNeighBoorsInRow();
    if (!entered.skipLine && activeElement(currElemtRow, currElemtLine)) {
      // The stored column returns only on arrival from a row that does not remember; between two
      // remembering rows the column carries over. It also overrides a reset to column 0 made
      // above.
      if (!leftRemembers && entered.isRememberLine) {
        currElemtLine = entered.indexRemeberElement;
        // The remembered item may have been hidden since: its nearest shown neighbour instead.
        searchNeighBoorsInRow();
      }
      selectCurrentItem();
      return;
    }
    // Down from row 0 of 3, attempts 0 to 3 enter rows 1, 2, 0 and 1 before giving up.
    if (attempt >= rows) return;
  }
}

namespace {
// A row placed mirrored (right to left) steps the other way, so left still goes left.
bool RowMirrored(const ListItemsGUI& row) {
  // The first live item that has a RectTransform decides for the whole row.
  for (const auto& item : row.items)
    if (const ItemGUI* i = item.get())
      if (const auto* rt = i->gameObject()->GetComponent<engine::RectTransform>()) return rt->mirrored();
  return false;
}
}  // namespace

void MenuGUI::Horizontal(int numAttempt, int direction) {
  for (int attempt = numAttempt;; ++attempt) {
    if (getStateBlock() || itemsGUI.empty()) return;
    if (currElemtRow < 0 || currElemtRow >= static_cast<int>(itemsGUI.size())) return;
    const int count = static_cast<int>(itemsGUI[currElemtRow].items.size());
    if (count < 2) return;
    // Flipped on the first try only; flipping on each one would step back and forth between two
    // columns.
    if (attempt == numAttempt && RowMirrored(itemsGUI[currElemtRow])) direction = -direction;
    currElemtLine += direction;
    if (currElemtLine >= count) currElemtLine = 0;
    if (currElemtLine < 0) currElemtLine = count - 1;
    // If the current item is the only one shown, the walk comes round to it and selects it again.
    if (activeElement(currElemtRow, currElemtLine)) {
      selectCurrentItem();
      return;
    }
    if (attempt >= count) {
      nextElement(0);  // a row with nothing shown hands over to the row below, either way
      return;
    }
  }
}

void MenuGUI::nextElement(int numAttempt) { Vertical(numAttempt, 1); }
void MenuGUI::lastElement(int numAttempt) { Vertical(numAttempt, -1); }
void MenuGUI::rightElement(int numAttempt) { Horizontal(numAttempt, 1); }
void MenuGUI::leftElement(int numAttempt) { Horizontal(numAttempt, -1); }

// Goes by row and column, not by the items' selected flags, so setSelected() on an item does not
// change what gets pressed.
void MenuGUI::clickItem() {
  if (getStateBlock()) return;
  if (ItemGUI* item = currentItem()) item->dispatchSelect();
}

}  // namespace MyGUI::Controllers
