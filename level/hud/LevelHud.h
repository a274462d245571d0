#pragma once
#include <string>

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
};
