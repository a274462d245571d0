#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
struct Prefab;
struct PointerEventData;
}  // namespace engine
namespace MyGUI::Controllers {
class ItemGUI;
class MenuGUI;
}  // namespace MyGUI::Controllers
class ItemSelectCommics;
class ItemSelectLevel;
class PageViewer;

// The campaign's 108 cells on nine pages of 4 x 3 that glide sideways: turned by the arrows, a
// drag, or by selecting a cell on another page. At the start the highest open level is selected
// and the strip glides to its page. `close` goes home unless a window is open.
class ScreenSelectLevel : public engine::Component {
 public:
  BM_CLONEABLE(ScreenSelectLevel)

  static constexpr float distX = 206;
  static constexpr float distY = 204;
  static constexpr int MAX_PAGE = 9;
  static constexpr int MAX_ELEMENTS_IN_LINE = 4;
  static constexpr int MAX_ELEMENTS_IN_ROW = 3;
  static constexpr int MAX_ELEMENTS_ON_PAGE = MAX_ELEMENTS_IN_LINE * MAX_ELEMENTS_IN_ROW;
  static constexpr float DIST_BETWEEN_SCREEN = 1250;
  static constexpr double kGlideSeconds = 1.0;
  // A comic's badge from the centre of its level's cell: inside the page, clear of the neighbours.
  static constexpr glm::vec2 kComicCorner{60, 62};

  MyGUI::Controllers::MenuGUI* menuGUI = nullptr;
  engine::ScrollRect* scrollRect = nullptr;
  engine::RectTransform* scrollItems = nullptr;
  engine::RectTransform* substrateItems = nullptr;
  const engine::Prefab* exampleItem = nullptr;
  // The comics' cells, each at a corner of its level's cell; none without a template.
  const engine::Prefab* exampleComic = nullptr;
  PageViewer* pageViewer = nullptr;
  std::vector<MyGUI::Controllers::ItemGUI*> bottomElements;
  // The bottom elements' menu row: below the rows of every page the scene holds, so moving down
  // from any page's last line reaches them.
  int bottomRow = 4;
  engine::GameObject* buttonLast = nullptr;
  engine::GameObject* buttonNext = nullptr;
  // The page of the endless mode: `close` is its own while it shows.
  engine::GameObject* dynamicalScreen = nullptr;

  uint8_t CurrentPage = 0;
  float mouseXDown = 0;
  bool mouseUpActivate = true;
  bool isFinishPage = false;
  engine::Weak<ItemSelectLevel> finishItemGUILevel;
  int oldInitPage = 0;
  int curInitPage = 0;
  int indexItemInitPage = 0;

  void NextPage();
  void LastPage();
  void OnBeginDrag(const engine::PointerEventData& data);
  void OnEndDrag(const engine::PointerEventData& data);
  void SetPosSubstrate();
  void UpdateNumberPageAfterSelesctItem(engine::GameObject* item);
  void openStartScreen();
  void openHomeScreen();
  float GetXDefPos() const { return static_cast<float>(curInitPage) * DIST_BETWEEN_SCREEN + 100; }
  void SelectPageWithDelay(uint8_t numberPage, float delay);

  // The strip's x for a page.
  float PageX(int page) const;
  // The cells in level order.
  const std::vector<ItemSelectLevel*>& cells() const { return cells_; }
  const std::vector<ItemSelectCommics*>& comics() const { return comics_; }
  bool gliding() const { return IsRunning(glide_); }

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void initItems();
  void initComics();
  ItemSelectLevel* InstanceItemSelectLevel(int n, float x, float y);
  void calcNewPositionsItems(int n, int built, float& x, float& y, int& row, ItemSelectLevel* cell);
  engine::Routine Glide(float from, float to);
  engine::Routine PageAfter(uint8_t page, float delay);
  engine::RoutineHandle glide_;
  std::vector<ItemSelectLevel*> cells_;
  std::vector<ItemSelectCommics*> comics_;
  bool closeListening_ = false;
};
