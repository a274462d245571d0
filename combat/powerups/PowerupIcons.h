#pragma once
#include <memory>

#include "foundation/PowerupsData.h"

namespace engine {
struct Sprite;
}

// Pictures of the arsenal's buttons and boxes, drawn in code on first use and kept.
namespace PowerupIcons {

// A consumable's round button: a coloured disc with its picture.
std::shared_ptr<const engine::Sprite> Button(Powerups::PowerupsData::TypePowerup type);
// The glowing gun on a pickup box's lid.
std::shared_ptr<const engine::Sprite> Gun();

}  // namespace PowerupIcons
