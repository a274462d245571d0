/*
 * Puts both hints on the given canvas; from then on each manages its own showing and hiding.
 */
#include "level/hud/LevelHints.h"

#include "level/hud/HintAppears.h"
#include "level/hud/HintBoxFail.h"

void BuildLevelHints(engine::GameObject* canvas) {
  HintAppears::Create(canvas);
  HintBoxFail::Create(canvas);
}
