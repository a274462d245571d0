#pragma once
#include <memory>

#include <glm/vec2.hpp>

#include "ui/framework/PixelCanvas.h"

namespace engine {
struct Sprite;
}

// The game's name on the home screen, drawn by code: block letters in mown lawn stripes with a
// dark rim, standing in front of a flowering hedge.
namespace TitleArt {
PixelCanvas Draw();
std::shared_ptr<const engine::Sprite> Get();
// The picture's size in pixels.
glm::vec2 Size();
}  // namespace TitleArt
