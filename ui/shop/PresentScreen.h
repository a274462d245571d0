#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine

// The prize: the box that was grabbed, opened, and the won character turning above it.
class PresentScreen : public engine::Component {
 public:
  BM_CLONEABLE(PresentScreen)
  static constexpr float ANGULAR_VELOCITY = 2;  // radians a second about the upright
  // One opened box a kind, named as the kind.
  std::vector<engine::GameObject*> presents;
  engine::UIImage* lawnmower = nullptr;
  engine::Text* labelName = nullptr;
  std::string idMower;

  void ShowScreen(const std::string& namePresent, const std::string& id);
  void SelectPresent(const std::string& namePresent);

  void Update() override;

 private:
  float angle_ = 0;
};
