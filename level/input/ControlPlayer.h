/*
 * Keeps the bindings in two forms: a flat list of key and command pairs for polling, and a map
 * from command to its keys and their names for hints. initCmd writes both, so new bindings should
 * go through it to keep them in step.
 */
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "level/input/ControlManager.h"

namespace Controls {

// The keyboard source of the command bus: a key pressed this frame sends its command.
class ControlPlayer : public engine::Component {
 public:
  using CommandType = ControlManager::CommandType;

  // Each slot holds one key, and a later binding replaces it. An empty AlternativeCommand means
  // there is no alternative.
  struct CommandsToKey {
    std::string MainCommand;
    engine::Key MainKeyCode = SDLK_UNKNOWN;
    std::string AlternativeCommand;
    engine::Key AlternativeKeyCode = SDLK_UNKNOWN;
  };

  // Storage key: 1 stands for the main set, 0 for the alternative one.
  static constexpr const char* MAIN_CONTROL_KEYBOARD = "MAIN_CONTROL_KEYBOARD";
  static constexpr const char* CHANGE_TYPE_CONTROL_TO_KEYBOARD = "CHANGE_TYPE_CONTROL_TO_KEYBOARD";

  std::string namePlayer = "p1";

  void init(ControlManager* controlManager) { controlManager_ = controlManager; }
  void initKeyboard();
  void initCmd(CommandType cmdType, engine::Key defaultKey, bool mainCommand);
  bool isButtonActive(CommandType button) const;
  std::string getKeyNameToCmd(CommandType cmdType) const;

  bool mainControl() const { return mainControl_; }
  const std::vector<std::pair<engine::Key, CommandType>>& keyBoardCommands() const { return keyBoardCommands_; }
  const CommandsToKey* commandsToKey(CommandType cmdType) const;

  void Awake() override;
  void Update() override;

 private:
  void KeyUsed(engine::Key key, CommandType cmdType);

  std::vector<std::pair<engine::Key, CommandType>> keyBoardCommands_;
  std::map<CommandType, CommandsToKey> commandsToKeyName_;
  bool mainControl_ = true;
  // Null until init is called; until then key presses send no command.
  ControlManager* controlManager_ = nullptr;
};

}  // namespace Controls
