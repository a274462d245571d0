#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "engine/render/Renderer2D.h"

namespace engine {
struct Sprite;
}

// Pictures drawn in code for the scenery: the TV's slides and the pause screen's seasonal
// backdrops. Each is drawn once and kept for the run.
namespace ScenePictures {

inline constexpr std::array<std::string_view, 4> TV = {"Mower", "Lawn", "Monster", "Noise"};

bool IsTvPicture(std::string_view name);
// The TV picture's texture; 0 for an unknown name.
engine::TextureId Tv(std::string_view name);

// A garland wire's twist: green with light stripes, repeated along its length.
engine::TextureId WireStripes();

// Snowflakes on a winter sky (the "Christmas" backdrop) and a circuit board (the "Terminator" one).
std::shared_ptr<const engine::Sprite> Snowflakes();
std::shared_ptr<const engine::Sprite> Circuit();

}  // namespace ScenePictures
