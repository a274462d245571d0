#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class ConveyorScreen;
class PresentScreen;

// The prize draw after a purchase, kept for the whole run: the claw machine, then the prize.
// The mower is drawn and stored with the payment; the draw only reveals it.
class WindowPresent : public engine::Component {
 public:
  BM_CLONEABLE(WindowPresent)
  static inline engine::Weak<WindowPresent> instance;
  ConveyorScreen* conveyorScreen = nullptr;
  PresentScreen* presentScreen = nullptr;
  std::string idMower;

  static void Open(const std::string& idPack, const std::string& idMower);
  static bool Opened();
  void Show(const std::string& idPack, const std::string& won);
  void OpenPresentScreen(const std::string& namePresent, const std::string& idPack);
  void Close();

  // The window on `parent`; its buttons are "Hand" and, on the prize screen, "Ok".
  static WindowPresent* Build(engine::GameObject* parent);

  void Awake() override;
};
