#include "level/layout/SetLook.h"

#include <map>
#include <string>

#include "engine/render/Material.h"
#include "foundation/LevelManager.h"

namespace {

// Hedges on green fields; steel walls on a grey factory floor; turquoise hedges in a turquoise
// sea; pink icing walls on a pink sugar floor.
const SetLook kUsual{{0.18f, 0.36f, 0.16f, 1}, {0.36f, 0.45f, 0.26f, 1}};
const SetLook kTerminator{{0.46f, 0.49f, 0.54f, 1}, {0.26f, 0.28f, 0.32f, 1}};
const SetLook kParadise{{0.1f, 0.48f, 0.44f, 1}, {0.15f, 0.62f, 0.66f, 1}};
const SetLook kSweet{{0.88f, 0.46f, 0.64f, 1}, {0.95f, 0.74f, 0.84f, 1}};

}  // namespace

const SetLook& SetLook::Of(std::string_view set) {
  if (set == LevelManager::TERMINATOR_TYPE) return kTerminator;
  if (set == LevelManager::PARADISE_TYPE) return kParadise;
  if (set == LevelManager::SWEET_TYPE) return kSweet;
  return kUsual;
}

std::shared_ptr<engine::Material> SetLook::Walls(std::string_view set) {
  const SetLook& look = Of(set);
  if (&look == &kUsual) return nullptr;
  static std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> made;
  auto it = made.find(set);
  if (it == made.end()) it = made.emplace(std::string(set), engine::Material::Create(look.walls, "Hedge")).first;
  return it->second;
}
