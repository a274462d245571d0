#pragma once
#include <vector>

namespace engine {
class GameObject;
}
namespace GameControllers {
class GrassController;
}
class GameOverGUI;

// The level scene's own end screens, built in code on a canvas of their own: the level-clear
// screen with its battery window, the out-of-fuel and level-failed screens and the endless score
// window, and the dispatcher that opens them. Their buttons are named by action ("Next",
// "Replay", "Levels", "Home", "Continue", "Ok").
namespace LevelEndScreens {

struct Parts {
  std::vector<engine::GameObject*> gameGUI;  // the in-level display hidden at the end
  GameControllers::GrassController* grass = nullptr;
};

GameOverGUI* Build(const Parts& parts);

}  // namespace LevelEndScreens
