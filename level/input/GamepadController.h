#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// The touch-control scheme the player chose (the name is older than the touch controls).
class GamepadController {
 public:
  enum class TypeController { classic = 0, recomended = 1, none = 2 };

  static constexpr const char* UPDATE_CONTROLLER = "UPDATE_CONTROLLER";
  static constexpr const char* TYPE_CONTROLLER_KEY = "TYPE_CONTROLLER";
  static constexpr const char* FIRST_INITED_CONTROLLER_KEY = "FIRST_INITED_CONTROLLER";

  // Loaded from storage on first use.
  static TypeController typeController();
  // Loads the stored scheme once per run.
  static void InitController();
  // Stores the scheme and announces it on the scene's event bus.
  static void SetController(TypeController type);
  static bool FirstInited();
  static void SetFirstInited(bool value);
  // "CLASSIC" or "ORIGINAL" in the player's language; reads the field as it stands.
  static std::string GetLabelCurrentType();
  // Back to the start of a run (tests).
  static void ResetState();

  static inline TypeController _typeController = TypeController::none;
  static inline bool Inited = false;

 private:
  static void Load();
};

// Shows its object only while its scheme is the chosen one.
class ControllerSelector : public engine::Component {
 public:
  GamepadController::TypeController typeController = GamepadController::TypeController::recomended;

  void UpdateState();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
};

// The small window with the two schemes; one kept across scene loads.
class WindowSelectController : public engine::Component {
 public:
  engine::GameObject* iconSelectClassic = nullptr;
  engine::GameObject* iconSelectRecomended = nullptr;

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

// A button that opens the scheme window.
class ButtonSelectController : public engine::Component {
 public:
  void Awake() override;
};
