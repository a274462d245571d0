#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// The drone-gun window, kept for the whole run: a drawn drone as its title and a close button.
// On Android the back key closes it, unless another window over it is open.
class WindowBuyGun : public engine::Component {
 public:
  static inline engine::Weak<WindowBuyGun> instance;

  static void Open();
  static bool Opened();
  void close();

  // The window on `parent`; its close button is named "Close".
  static WindowBuyGun* Build(engine::GameObject* parent);

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  // Whether a window over it was open as the last frame ended: the back press that closes such
  // a window in this frame must not close this one too.
  bool othersOpen_ = false;
};

// Opens the drone-gun window from its object's button.
class ButtonBuyGun : public engine::Component {
 public:
  BM_CLONEABLE(ButtonBuyGun)
  bool firstPush = true;
  void openShopGun() { WindowBuyGun::Open(); }
  void Awake() override;
  void OnEnable() override { firstPush = false; }
};

// Stands on the window's items and does nothing.
class ItemBuyGun : public engine::Component {
 public:
  BM_CLONEABLE(ItemBuyGun)
};
