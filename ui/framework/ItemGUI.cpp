/*
 * Keeps a menu entry's selected flag, skins and listeners in step. A click or hover does not set
 * the flag directly: it asks the owning menu through selectThisItem, and the menu unselects its
 * items and calls select() back on this one. The menu's press command arrives at dispatchSelect
 * and goes on to the button, whose click leads to selectThisItem again. Until init() has supplied
 * the menu, clicks and hovers select nothing.
 */
#include "ui/framework/ItemGUI.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "foundation/StateItemForPlatform.h"
#include "level/input/CursorController.h"
#include "ui/framework/IMenuGUIController.h"
#include "ui/framework/Shown.h"

namespace MyGUI::Controllers {

namespace {
void Run(const std::vector<Utils::Delegates::CallbackGO>& listeners, engine::GameObject* g) {
  // By index: a listener may add another, which then runs from the next change on.
  const size_t n = listeners.size();
  // The second bound covers a listener that shortens the list while it is being run.
  for (size_t i = 0; i < n && i < listeners.size(); ++i) listeners[i](g);
}
}  // namespace

void ItemGUI::Awake() { addEvents(); }

void ItemGUI::OnEnable() {
  // Blocked anew on each enable, so a menu opening under a resting pointer keeps its start item.
  blockOnPointerEnter_ = true;
  StartRoutine(UnblockHover());
}

void ItemGUI::OnDisable() { blockOnPointerEnter_ = true; }

void ItemGUI::OnDestroy() {
  selectListeners_.clear();
  unselectListeners_.clear();
}

engine::Routine ItemGUI::UnblockHover() {
  for (int i = 0; i < kHoverBlockFrames; ++i) co_await engine::EndOfFrame();
  blockOnPointerEnter_ = false;
}

void ItemGUI::select() {
  selected_ = true;
  setSkin(true);
  Run(selectListeners_, gameObject());
}

void ItemGUI::unselect() {
  selected_ = false;
  setSkin(false);
  Run(unselectListeners_, gameObject());
}

// Changes the flag and the look without running the listeners, unlike select() and unselect().
void ItemGUI::setSelected(bool on) {
  selected_ = on;
  setSkin(on);
}

void ItemGUI::addEvents() {
  if (auto* b = GetComponent<engine::Button>())
    b->onClick.AddListener(engine::Delegate<void()>(this, &ItemGUI::selectThisItem));
}

void ItemGUI::dispatchSelect() {
  // A button that is not interactable ignores the menu's press command too.
  if (auto* b = GetComponent<engine::Button>(); b && b->interactable()) b->Press();
}

void ItemGUI::selectThisItem() {
  if (menuGUI_) menuGUI_->selectThisItem(this);
}

void ItemGUI::AddListenerSelect(Utils::Delegates::CallbackGO listener) {
  selectListeners_.push_back(std::move(listener));
}
void ItemGUI::AddListenerUnselect(Utils::Delegates::CallbackGO listener) {
  unselectListeners_.push_back(std::move(listener));
}

// These two touch SelectedSkin alone: the flag, the unselected look, the additional skins and the
// phone rule are all bypassed.
void ItemGUI::ActivateSelectedSkin() { SetShown(SelectedSkin, true); }
void ItemGUI::DeactivateSelectedSkin() { SetShown(SelectedSkin, false); }

void ItemGUI::setSkin(bool showSelect) {
  // Phones have no pointer to follow: the selected look never shows there.
  const bool lit = showSelect && !StateItemForPlatform::IsMobile();
  // Additional skins depend on their main one: with no SelectedSkin, its extra objects are left as
  // they are.
  if (SelectedSkin) {
    SetShown(SelectedSkin, lit);
    for (engine::GameObject* g : AdditionalSelectedSkin) SetShown(g, lit);
  }
  if (UnselectedSkin) {
    SetShown(UnselectedSkin, !lit);
    for (engine::GameObject* g : AdditionalUnselectedSkin) SetShown(g, !lit);
  }
}

void ItemGUI::OnPointerEnter(const engine::PointerEventData&) {
  // The selected_ test keeps a hover over the current item from running its unselect and select
  // listeners again.
  if (ignorePointerEnter || StateItemForPlatform::IsMobile() || blockOnPointerEnter_ || !CursorController::visible() ||
      selected_)
    return;
  selectThisItem();
}

}  // namespace MyGUI::Controllers
