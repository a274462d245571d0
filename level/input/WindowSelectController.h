/*
 * Declares a window component reached through a static weak instance, so other code can open it or
 * ask whether it is shown without holding a pointer.
 */
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "level/input/GamepadController.h"

namespace engine {
class GameObject;
}  // namespace engine

// The small window with the two schemes; one kept across scene loads.
class WindowSelectController : public engine::Component {
 public:
  engine::GameObject* iconSelectClassic = nullptr;
  engine::GameObject* iconSelectRecomended = nullptr;

  // Null until a window has woken, so callers must test the result.
  static WindowSelectController* instance() { return instance_.get(); }
  static bool Opened();
  static void Open();

  void open();
  void UpdateStateIcons();
  void Close();
  void SelectClassicController();
  void SelectRecommendedController();

  void Awake() override;

 private:
  void Select(GamepadController::TypeController type);
  static inline engine::Weak<WindowSelectController> instance_;
};
