#pragma once
#include <memory>
#include <string>

namespace engine {
struct Sprite;
}

// The shop's pictures of the characters, drawn once from each model's look (body colour,
// stripes, the design on top; animals as animals) in a three-quarter view, and the dark
// silhouettes of the ones not owned yet.
namespace MowerPictures {

std::shared_ptr<const engine::Sprite> Preview(const std::string& id);
std::shared_ptr<const engine::Sprite> Silhouette(bool animal);

}  // namespace MowerPictures
