#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "level/input/ControlManager.h"

namespace engine {
class Text;
class UIImage;
struct Sprite;
}  // namespace engine

namespace Controls {

// A hint label naming the key or pad button that gives a command; follows the input source.
class ControlInfoLabel : public engine::Component {
 public:
  engine::Text* label = nullptr;
  ControlManager::CommandType command = ControlManager::CommandType::close;
  bool isUserInterfaceCommand = false;
  engine::UIImage* skin = nullptr;
  std::shared_ptr<const engine::Sprite> keyboardSkin, gamepadSkin;

  void changeControllerSkin();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Controls
