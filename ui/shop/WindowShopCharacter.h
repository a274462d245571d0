#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "ui/framework/IWindwow.h"
#include "ui/shop/Pack.h"

namespace engine {
class GameObject;
}
class PageViewer;
class ScreenPack;

// The mower shop: a page a pack, paged by its arrows (wrapping), closed by `close` or its button.
// Each scene that offers it builds one; the last built is the one Open() opens.
class WindowShopCharacter : public IWindwow {
 public:
  BM_CLONEABLE(WindowShopCharacter)
  static inline engine::Weak<WindowShopCharacter> instance;
  static inline bool Opened = false;

  ScreenPack* screenPack = nullptr;
  PageViewer* pageViewer = nullptr;
  int currentPack = 0;
  std::vector<MySocial::Store::Pack> packs;

  static void Open();
  static void Close();
  void openShop();
  void closeShop();
  void InitScreen();
  void NextPack();
  void LastPack();

  // The shop on `parent`, hidden; its buttons are "Buy", "Last", "Next", "Close" and the cells
  // "Cell1" to "Cell12".
  static WindowShopCharacter* Build(engine::GameObject* parent);

  void Awake() override;
  void OnDestroy() override;
};
