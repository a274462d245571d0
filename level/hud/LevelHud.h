#pragma once
#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class CounterToGamePlay;
class FuelGUI;
class Label;

// The level's on-screen display, built in code: the battery gauge, the level timer, the place of
// the start help, the countdown, and the plain text line that stands for the level-end screens.
struct LevelHud {
  engine::GameObject* canvas = nullptr;
  FuelGUI* fuel = nullptr;
  engine::GameObject* startLabel = nullptr;
  CounterToGamePlay* counter = nullptr;
  engine::Text* counterText = nullptr;
  engine::Text* endText = nullptr;
  // The level timer's panel, top right: the running time over the best time.
  engine::GameObject* timer = nullptr;
  Label* timerLabel = nullptr;
  Label* recordLabel = nullptr;
  // The endless set's run: its grass count and record, top centre. Gone on every other set.
  engine::GameObject* endlessCount = nullptr;

  static LevelHud Build();
};
