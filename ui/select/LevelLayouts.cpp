/*
 * Looks for a prefab under the same path that Game gives for the layout.
 */
#include "ui/select/LevelLayouts.h"

#include "engine/resources/Resources.h"
#include "level/flow/Game.h"

namespace LevelLayouts {

bool Exists(const std::string& type, int level) { return engine::Resources::HasPrefab(Game::LayoutPath(type, level)); }

}  // namespace LevelLayouts
