#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace Controls {

class ControlPlayer;
class ControlJoystick;

// The command bus: every keyboard and pad input reaches the game as one of these commands.
// Listener tables are static, so listeners stay registered across scene loads until they
// remove themselves.
class ControlManager : public engine::Component {
 public:
  enum class CommandType : int32_t {
    up = 0,
    bottom = 1,
    left = 2,
    right = 3,
    close = 4,
    use = 5,
    useDroneGun = 6,
    useFreezeTime = 7,
    useBomb = 8,
    useBombWithDetonate = 9,
    useForceFieldBlue = 10,
    useExplosionWave = 11,
    useAdditionalOpportunityTurfer = 12,
    anyKey = 13,
  };
  static constexpr int kCommandCount = 14;
  using Callback = engine::Delegate<void()>;

  static constexpr const char* EVENT_CHANGE_CONTROLLER = "EventChangeController";

  static void AddListener(CommandType cmdType, Callback cmdControl);
  static void RemoveListener(CommandType cmdType, Callback cmdControl);
  // Injects a command as a keyboard command; nothing without a bus.
  static void DispatchCommand(CommandType cmdType);
  void DispatchCommand(CommandType cmdType, bool isGamepad);

  static bool CurrentControllerIsGamepad();
  static bool JoystickEnabled();
  static std::string GetKeyName(CommandType cmdType);
  static std::string GetKeyNameInterface(CommandType cmdType);
  static bool IsButtonActive(CommandType button);
  void setActiveController(bool isGamepad);

  static ControlManager* instance() { return instance_.get(); }
  ControlPlayer* cntrPlayer() const { return cntrPlayer_; }
  ControlJoystick* cntrJoystick() const { return cntrJoystick_; }
  bool gamepadActive() const { return gamepadActive_; }

  // The command's name as input timelines spell it ("up", "useDroneGun").
  static const char* CommandName(CommandType cmdType);
  static std::optional<CommandType> CommandFromName(std::string_view name);
  // Registered callbacks of a command (a duplicate counts twice).
  static int ListenerCount(CommandType cmdType);

  // Puts a bus object in the persistent scene when there is none yet; returns the bus.
  static ControlManager* Ensure();

  void Awake() override;
  void OnDestroy() override;

 private:
  struct Pending {
    bool add;
    CommandType cmd;
    Callback callback;
  };
  static std::vector<Callback>& List(CommandType cmdType);
  static void RemoveNow(CommandType cmdType, const Callback& cmdControl);
  static void ApplyPending();

  static inline engine::Weak<ControlManager> instance_;
  static inline std::vector<std::vector<Callback>> listeners_;
  // Changes asked for while a dispatch runs, in the order asked; applied when the outermost
  // dispatch ends, so no walk ever sees its list change under it.
  static inline std::vector<Pending> pending_;
  static inline int dispatchDepth_ = 0;

  ControlPlayer* cntrPlayer_ = nullptr;
  ControlJoystick* cntrJoystick_ = nullptr;
  bool gamepadActive_ = false;
};

}  // namespace Controls
