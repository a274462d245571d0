#pragma once
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class CounterToGamePlay;
class FuelGUI;

// The level's on-screen display, built in code: the battery gauge, the start help, and the
// plain text lines that stand for the pause and level-end screens.
struct LevelHud {
  engine::GameObject* canvas = nullptr;
  FuelGUI* fuel = nullptr;
  engine::GameObject* startLabel = nullptr;
  engine::Text* pauseText = nullptr;
  CounterToGamePlay* counter = nullptr;
  engine::Text* counterText = nullptr;
  engine::Text* endText = nullptr;

  static LevelHud Build();

  // Helpers for nodes of the display.
  static engine::GameObject* Node(const std::string& name, engine::GameObject* parent, glm::vec2 size,
                                  glm::vec2 pos, glm::vec2 anchor);
  static engine::GameObject* Image(const std::string& name, engine::GameObject* parent, glm::vec2 size, glm::vec2 pos,
                                   glm::vec4 colour, glm::vec2 anchor = glm::vec2(0.5f));
  static engine::Text* Label(const std::string& name, engine::GameObject* parent, glm::vec2 size, glm::vec2 pos,
                             int fontSize, glm::vec2 anchor = glm::vec2(0.5f));
};
