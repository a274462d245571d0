#include "level/flow/LayoutProblemLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/widgets/Text.h"
#include "level/flow/Game.h"

namespace {
// A moment before a key counts, so a key still held from before does not skip the line.
constexpr double kKeyGuard = 1.0;
}  // namespace

void LayoutProblemLine::Start() {
  const Game* game = Game::Instance();
  if (!game || game->layoutProblem().empty()) return;
  shown_ = true;
  shownAt_ = engine::Time::realtimeSinceStartup();
  if (text) {
    text->setText("This level cannot be played: " + game->layoutProblem() + ". Any key: home");
    text->gameObject()->SetActive(true);
  }
}

void LayoutProblemLine::Update() {
  if (!shown_ || engine::Time::realtimeSinceStartup() - shownAt_ < kKeyGuard || !engine::Input::anyKeyDown()) return;
  shown_ = false;
  if (text) text->gameObject()->SetActive(false);
  if (Game* game = Game::Instance()) game->OpenHomeScreen();
}
