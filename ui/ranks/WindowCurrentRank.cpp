/*
 * Lists the ranks in a window that Open shows and close hides by switching its root object. Build
 * creates a row per rank and gives each an ItemInfoRank holding the rank's index and the widgets
 * it works on; no names or star counts are written here. While enabled, the window also listens
 * for the close command, so that command and the close button end in the same method.
 */
#include "ui/ranks/WindowCurrentRank.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/RankData.h"
#include "level/input/ControlManager.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/KeptWindow.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/SpriteOnShow.h"
#include "ui/ranks/ItemInfoRank.h"
#include "ui/ranks/RankBadges.h"

using Controls::ControlManager;

void WindowCurrentRank::Awake() {
  if (!KeepFirstWindow(this, instance)) return;
}

void WindowCurrentRank::Open() {
  // A no-op when the window has not been built or is gone.
  if (WindowCurrentRank* w = instance.get()) w->gameObject()->SetActive(true);
}

bool WindowCurrentRank::Opened() {
  WindowCurrentRank* w = instance.get();
  return w && w->gameObject()->activeInHierarchy();
}

void WindowCurrentRank::OnEnable() {
  // Paired with OnDisable, so a hidden window does not react to the close command. Both calls must
  // name the same object and method for the removal to match what was added.
  ControlManager::AddListener(ControlManager::CommandType::close, {this, &WindowCurrentRank::close});
}
void WindowCurrentRank::OnDisable() {
  ControlManager::RemoveListener(ControlManager::CommandType::close, {this, &WindowCurrentRank::close});
}

void WindowCurrentRank::close() { gameObject()->SetActive(false); }

WindowCurrentRank* WindowCurrentRank::Build(engine::GameObject* parent) {
  using glm::vec2;
  // Makes the icon paths known before the rows ask for their sprites.
  RankBadges::Register();
  engine::GameObject* root = engine::ui::Node("WindowCurrentRank", parent, vec2(0), vec2(0), vec2(0.5f));
  root->GetComponent<engine::RectTransform>()->Stretch();
  MenuLook::Veil(root, 0.7f);
  engine::GameObject* panel = MenuLook::Panel(root, "Panel", vec2(1040, 660), vec2(0, 0));
  // Two columns of eight rows, lowest rank first.
  for (int i = 0; i < 16; ++i) {
    // Ranks 0 to 7 fill the left column and 8 to 15 the right, 66 apart. Rank 9 lands at x = 255,
    // y = 169, and the last row of a column at y = -227, which still fits the panel's half height
    // of 330.
    const float x = i < 8 ? -255.0f : 255.0f;
    const float y = 235.0f - 66.0f * static_cast<float>(i % 8);
    engine::GameObject* row =
        engine::ui::Node("Rank" + std::to_string(i), panel, vec2(480, 60), vec2(x, y), vec2(0.5f));
    // The highlight spans the whole row and is made first, so that the icon and texts lie over it.
    engine::GameObject* mark =
        engine::ui::Image("Current", row, vec2(480, 60), vec2(0), glm::vec4(1.0f, 0.84f, 0.25f, 0.28f));
    SpriteOnShow::On(engine::ui::Image("Icon", row, vec2(56, 56), vec2(-200, 0), glm::vec4(1)),
                     [i] { return Data::RankData::GetSpriteRank<engine::Sprite>(i, true); });
    engine::Text* name = MenuLook::Caption(row, "Name", vec2(300, 50), vec2(-10, 0), 22);
    name->alignment = engine::TextAnchor::MiddleLeft;
    MenuLook::Picture(row, "Star", MenuIcons::Icon::StarGold, vec2(30, 30), vec2(166, 0));
    engine::Text* stars = MenuLook::Caption(row, "Stars", vec2(70, 50), vec2(212, 0), 22);
    stars->color = MenuLook::kGold;
    // In Arabic the lowest rank heads the right column and each row reads from its icon leftwards.
    MenuLook::FollowReadingOrder({row});
    MenuLook::ChildrenFollowReadingOrder(row);
    auto* info = row->AddComponent<ItemInfoRank>();
    // The index ties the row to its rank; it must agree with the one the icon uses above, or a row
    // would mix two ranks.
    info->indexStatus = i;
    info->labelRank = name;
    info->labelNumStar = stars;
    // Hands over the highlight as the row's only current-rank object.
    info->stateCurrentObj = {mark};
  }
  MyGUI::Controllers::ItemGUI* closeButton =
      MenuLook::IconButton(panel, "Close", MenuIcons::Icon::Close, vec2(500, 310), MenuLook::kRed, 84);
  auto* window = root->AddComponent<WindowCurrentRank>();
  // The listener needs the component's pointer, so the window is added to the root first.
  closeButton->GetComponent<engine::Button>()->onClick.AddListener({window, &WindowCurrentRank::close});
  MenuLook::Menu(root, {closeButton});
  return window;
}
