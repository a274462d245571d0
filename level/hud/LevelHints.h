#pragma once

namespace engine {
class GameObject;
}

// The hints every level's display carries: the level hint (HintAppears) and the lost-box sign
// (HintBoxFail).
void BuildLevelHints(engine::GameObject* canvas);
