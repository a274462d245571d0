/*
 * Launches the listed rockets in turn, with a pause after each; the fired flag makes further calls
 * of Fire do nothing.
 */
#include "level/scenery/Fireworkbox.h"

#include "engine/input/Input.h"
#include "level/scenery/FireworkRocket.h"

void Fireworkbox::Fire() {
  if (fired) return;
  fired = true;
  StartRoutine(Launch());
}

void Fireworkbox::Update() {
  if (engine::Input::GetKeyDown(SDLK_F11)) Fire();
}

engine::Routine Fireworkbox::Launch() {
  // The copy keeps the loop valid if rockets changes during a wait.
  const std::vector<FireworkRocket*> order = rockets;
  for (FireworkRocket* r : order) {
    r->Launch();
    co_await engine::WaitForSeconds(delay);
  }
}
