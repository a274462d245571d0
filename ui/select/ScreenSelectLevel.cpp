/*
 * Lays out the campaign's cells and comic badges on one long strip and moves that strip to show a
 * page. Awake builds everything once; after that the arrows, a drag, a selected cell or a delayed
 * request change CurrentPage, update the page viewer and call SetPosSubstrate, which glides the
 * strip and sets the arrows. CurrentPage is thus the target, which the strip may still be moving
 * towards.
 */
#include "ui/select/ScreenSelectLevel.h"

#include "ui/shop/WindowPresent.h"
#include "ui/shop/WindowShopCharacter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/RectTransform.h"
#include "foundation/CommicsToLevelState.h"
#include "foundation/LevelData.h"
#include "foundation/LevelManager.h"
#include "foundation/PreloaderGame.h"
#include "foundation/ScenesList.h"
#include "level/input/ControlManager.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/PageViewer.h"
#include "ui/framework/WindowMessage.h"
#include "ui/ranks/WindowCurrentRank.h"
#include "ui/select/ItemSelectCommics.h"
#include "ui/select/ItemSelectLevel.h"
#include "ui/select/LevelLayouts.h"

using Controls::ControlManager;
using MyGUI::Controllers::ItemGUI;

void ScreenSelectLevel::Awake() { initItems(); }

void ScreenSelectLevel::OnEnable() {
  // The listener outlives a disable and goes only in OnDestroy, so a repeated enable must not add
  // it again.
  if (closeListening_) return;
  closeListening_ = true;
  ControlManager::AddListener(ControlManager::CommandType::close, {this, &ScreenSelectLevel::openHomeScreen});
}

void ScreenSelectLevel::OnDestroy() {
  if (!closeListening_) return;
  closeListening_ = false;
  ControlManager::RemoveListener(ControlManager::CommandType::close, {this, &ScreenSelectLevel::openHomeScreen});
}

// Gives null when the template, the strip or the cell component is absent, and initItems then goes
// on without that cell. The cell is filled in before it is activated.
ItemSelectLevel* ScreenSelectLevel::InstanceItemSelectLevel(int n, float x, float y) {
  if (!exampleItem || !substrateItems) return nullptr;
  engine::GameObject* g = engine::GameObject::Instantiate(*exampleItem, &substrateItems->transform());
  auto* cell = g->GetComponent<ItemSelectLevel>();
  if (!cell) return nullptr;
  cell->typeLevel = LevelManager::NORMAL_TYPE;
  cell->init(n, LevelData::GetStatus(n, LevelManager::NORMAL_TYPE),
             LevelData::GetTimeLevelComplete(n, LevelManager::NORMAL_TYPE));
  g->SetActive(true);
  auto* rt = g->GetComponent<engine::RectTransform>();
  // Cells stand on the strip from its top-left corner.
  rt->anchorMin = rt->anchorMax = glm::vec2(0, 1);
  rt->setAnchoredPosition(glm::vec2(x, y));
  g->transform().setLocalScale(glm::vec3(1));
  return cell;
}

// Called after cell n is placed, to work out the place of cell n + 1. After n = 3, x is 100 + 3 *
// 206 = 718; after n = 4 a new line starts at x = 100, y = -387, row 2; after n = 12 a new page
// starts at x = 1350, y = -183, row 1.
void ScreenSelectLevel::calcNewPositionsItems(int n, int built, float& x, float& y, int& row, ItemSelectLevel* cell) {
  curInitPage = built / MAX_ELEMENTS_ON_PAGE;
  // The cell just placed belongs to the old page: for n = 12 curInitPage is already 1, while the
  // cell is still on page 0. So this has to come before oldInitPage is updated.
  if (cell) cell->setNumberPage(static_cast<uint8_t>(oldInitPage));
  if (n % MAX_ELEMENTS_IN_LINE == 0) {
    if (curInitPage == oldInitPage) {
      y -= distY;
      ++row;
    } else {  // a new page begins
      y = -183;
      oldInitPage = curInitPage;
      row = 1;
    }
    x = GetXDefPos();
    indexItemInitPage = 0;
  } else {
    ++indexItemInitPage;
    x = GetXDefPos() + static_cast<float>(indexItemInitPage) * distX;
  }
}

void ScreenSelectLevel::initItems() {
  float x = 100, y = -183;
  int row = 1;
  ItemSelectLevel* start = nullptr;
  oldInitPage = curInitPage = indexItemInitPage = 0;
  cells_.clear();
  for (int n = 1; n <= LevelData::NUM_LEVELS; ++n) {
    ItemSelectLevel* cell = InstanceItemSelectLevel(n, x, y);
    if (cell) {
      cells_.push_back(cell);
      cell->gameObject()->setName(std::to_string(n));
      if (auto* item = cell->GetComponent<ItemGUI>()) {
        if (menuGUI) menuGUI->addItem(item, row, true);
        item->AddListenerSelect({this, &ScreenSelectLevel::UpdateNumberPageAfterSelesctItem});
      }
    }
    // Runs even when no cell was made, so a gap does not shift the cells after it.
    calcNewPositionsItems(n, n, x, y, row, cell);
    // The highest open level, among the lawns laid out.
    if (cell && LevelData::GetStatus(n, LevelManager::NORMAL_TYPE) == LevelData::Status::unblock &&
        LevelLayouts::Exists(LevelManager::NORMAL_TYPE, n))
      start = cell;
    finishItemGUILevel = cell;
  }
  initComics();
  if (substrateItems)
    substrateItems->sizeDelta = glm::vec2(MAX_PAGE * DIST_BETWEEN_SCREEN - 266, substrateItems->sizeDelta.y);
  // The selection waits until all cells have their page number and their select listener, because
  // the listener reads that number to turn to the right page.
  if (start) {
    if (auto* item = start->GetComponent<ItemGUI>()) {
      if (menuGUI) menuGUI->setStartItem(item);
      item->selectThisItem();
    }
  }
  if (menuGUI) {
    for (ItemGUI* b : bottomElements) menuGUI->addItem(b, bottomRow, false);
    menuGUI->SetResetIndexInCurrentLine(bottomRow);
  }
}

// A comic stands at the top-left corner of the cell of the level it comes before, the ending's at
// the top-right corner of the last cell; each is open once the level before it is cleared. Made
// after the cells, so the badges lie over them.
void ScreenSelectLevel::initComics() {
  comics_.clear();
  if (!exampleComic || !substrateItems) return;
  const auto place = [this](int scene, int level, bool after) {
    const int k = level - 1, page = k / MAX_ELEMENTS_ON_PAGE;
    const int line = (k % MAX_ELEMENTS_ON_PAGE) / MAX_ELEMENTS_IN_LINE, column = k % MAX_ELEMENTS_IN_LINE;
    engine::GameObject* g = engine::GameObject::Instantiate(*exampleComic, &substrateItems->transform());
    auto* comic = g->GetComponent<ItemSelectCommics>();
    if (!comic) return;
    g->setName((scene < 10 ? "Comic0" : "Comic") + std::to_string(scene));
    comic->setNumberPage(static_cast<uint8_t>(page));
    // A comic before level 10 asks whether 9 is complete; the ending, placed after its level, asks
    // about that level itself.
    comic->init(scene, LevelData::LevelComplete(after ? level : level - 1, LevelManager::NORMAL_TYPE));
    auto* rt = g->GetComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = glm::vec2(0, 1);
    rt->setAnchoredPosition(glm::vec2(100 + DIST_BETWEEN_SCREEN * static_cast<float>(page) +
                                          distX * static_cast<float>(column) +
                                          (after ? kComicCorner.x : -kComicCorner.x),
                                      -183 - distY * static_cast<float>(line) + kComicCorner.y));
    comics_.push_back(comic);
  };
  for (const auto& [level, scene] : CommicsToLevelState::LEVELS()) place(scene, level, false);
  place(ScenesList::COMMICS_BEFORE_LEVEL_108, LevelData::NUM_LEVELS, true);
}

// With a view 1000 wide, page 0 is at -500 and page 2 at -500 - 2500 = -3000. Higher pages lie
// further left because the strip moves, not the view.
float ScreenSelectLevel::PageX(int page) const {
  const float width = scrollItems ? scrollItems->rect().width : 0;
  return -0.5f * width - DIST_BETWEEN_SCREEN * static_cast<float>(page);
}

void ScreenSelectLevel::NextPage() {
  if (CurrentPage + 1 >= MAX_PAGE) return;
  ++CurrentPage;
  if (pageViewer) pageViewer->SelectPage(CurrentPage);
  SetPosSubstrate();
}

void ScreenSelectLevel::LastPage() {
  // CurrentPage is unsigned, so going below 0 would wrap to 255.
  if (CurrentPage == 0) return;
  --CurrentPage;
  if (pageViewer) pageViewer->SelectPage(CurrentPage);
  SetPosSubstrate();
}

void ScreenSelectLevel::SetPosSubstrate() {
  // The running glide is stopped first, or two routines would write the strip's x in turn. The new
  // one starts from wherever the strip is now, so a quick second turn does not jump.
  StopRoutine(glide_);
  if (substrateItems) glide_ = StartRoutine(Glide(substrateItems->transform().localPosition().x, PageX(CurrentPage)));
  if (buttonLast) buttonLast->SetActive(CurrentPage > 0);
  isFinishPage = CurrentPage + 1 == MAX_PAGE;
  if (buttonNext) buttonNext->SetActive(!isFinishPage);
}

// An exponential ease-out over a second of real time, whatever the game's speed.
engine::Routine ScreenSelectLevel::Glide(float from, float to) {
  const double start = engine::Time::realtimeSinceStartup();
  for (;;) {
    const float t = std::min(1.0f, static_cast<float>((engine::Time::realtimeSinceStartup() - start) / kGlideSeconds));
    glm::vec3 p = substrateItems->transform().localPosition();
    // Half the time covers 1 - 2^-5, about 97% of the way. At the end the curve would still be
    // about 0.1% short, some 1.2 units on a page's 1250, so the last step sets the target exactly.
    // Only x is changed.
    p.x = t >= 1 ? to : from + (to - from) * (1 - std::exp2(-10 * t));
    substrateItems->transform().setLocalPosition(p);
    if (t >= 1) break;
    co_await engine::NextFrame();
  }
}

void ScreenSelectLevel::OnBeginDrag(const engine::PointerEventData&) {
  // A glide still running would pull the strip away from the drag.
  StopRoutine(glide_);
  mouseXDown = substrateItems ? substrateItems->transform().localPosition().x : 0;
  mouseUpActivate = false;
}

void ScreenSelectLevel::OnEndDrag(const engine::PointerEventData&) {
  // Each drag is handled once; OnBeginDrag clears the flag for the next.
  if (mouseUpActivate) return;
  mouseUpActivate = true;
  const float d = (substrateItems ? substrateItems->transform().localPosition().x : 0) - mouseXDown;
  const uint8_t before = CurrentPage;
  // The strip has to move at least 100 units to turn a page. Moved left, d is negative and the
  // next page comes; moved right, the one before. However long the drag, it turns one page.
  if (std::fabs(d) >= 100) {
    if (d < 0)
      NextPage();
    else
      LastPage();
  }
  // A short drag, or a long one past the first or last page, goes back to where it was.
  if (CurrentPage == before) SetPosSubstrate();
}

void ScreenSelectLevel::UpdateNumberPageAfterSelesctItem(engine::GameObject* item) {
  const auto* info = item ? item->GetComponent<ItemSelectLevel>() : nullptr;
  // Moving the selection within a page leaves the strip alone. An item that is not a level cell,
  // such as a bottom button, does not turn the page either.
  if (!info || info->NumberPage() == CurrentPage) return;
  CurrentPage = info->NumberPage();
  if (pageViewer) pageViewer->SelectPage(CurrentPage);
  SetPosSubstrate();
}

// The wait's handle is not kept, so turning a page meanwhile does not cancel it: the requested
// page is still set when the delay ends.
void ScreenSelectLevel::SelectPageWithDelay(uint8_t numberPage, float delay) {
  StartRoutine(PageAfter(numberPage, delay));
}

engine::Routine ScreenSelectLevel::PageAfter(uint8_t page, float delay) {
  co_await engine::WaitRealSeconds(delay);
  // Pages count from 0, so a request for 20 ends on the last one, 8.
  CurrentPage = std::min<uint8_t>(page, MAX_PAGE - 1);
  if (pageViewer) pageViewer->SelectPage(CurrentPage);
  SetPosSubstrate();
}

void ScreenSelectLevel::openStartScreen() { PreloaderGame::ShowAndLoadScene(ScenesList::MAIN_SCENE); }

void ScreenSelectLevel::openHomeScreen() {
  if (WindowCurrentRank::Opened() || WindowMessage::Opened() || WindowShopCharacter::Opened || WindowPresent::Opened())
    return;
  // The endless page listens to the same command, so without this check one close could start two
  // scene loads.
  if (dynamicalScreen && dynamicalScreen->activeInHierarchy()) return;
  openStartScreen();
}
