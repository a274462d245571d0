#pragma once
#include <memory>

namespace engine {
struct Sprite;
}

// The skill stickers, drawn by code and found at the sticker paths ("GUI/ScreenSkills/..."): a
// battery with its percentage for fuel, a gear with its multiplier for the bonus reward, and the
// three power-up symbols (battery, shield, blast wave). Also the drone of the drone-gun window.
namespace SkillStickers {
// Makes the sticker paths loadable; again after the resources were cleared.
void Register();
std::shared_ptr<const engine::Sprite> Drone();
}  // namespace SkillStickers
