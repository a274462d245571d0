#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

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
