#pragma once
#include <memory>

#include <glm/vec4.hpp>

namespace engine {
struct Sprite;
}

// The claw machine's pictures, drawn by code once: gift boxes (closed, and opened for the prize
// screen), the two-pronged claw, the belt's stripes and the machine's cabinet.
namespace PrizePictures {

enum class Kind { Blue, Red, Green, Gold, Count };
inline constexpr const char* kNames[] = {"BluePresent", "RedPresent", "GreenPresent", "GoldPresent"};

std::shared_ptr<const engine::Sprite> Present(Kind kind);
std::shared_ptr<const engine::Sprite> OpenPresent(Kind kind);
std::shared_ptr<const engine::Sprite> Claw();
std::shared_ptr<const engine::Sprite> Belt();
// Rays of light behind the prize.
std::shared_ptr<const engine::Sprite> Rays();

}  // namespace PrizePictures
