#pragma once
#include <memory>

#include "foundation/TypeAdditionalSettings.h"

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine

// The abilities' looks, drawn in code: the button icons and the superhero's golden glow.
namespace AbilityIcons {

// The round button's picture of the ability; `second` is the detonator of the placed bomb.
std::shared_ptr<const engine::Sprite> Icon(TypeAdditionalSettings kind, bool second = false);
// A hidden golden glow round the mower, shown while the superhero is unhurt.
engine::GameObject* BuildSuperheroGlow(engine::GameObject& mower);

}  // namespace AbilityIcons
