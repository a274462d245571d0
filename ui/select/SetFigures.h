#pragma once
#include <memory>

namespace engine {
struct Sprite;
}

// The figures beside the level sets, drawn by code in flat colours with thick dark lines: the
// bonus sets' robot (Terminator), palm island (Paradise) and cupcake (Sweet), and the
// campaign's gardener and Spike the dog.
namespace SetFigures {
enum class Figure { Robot, Palm, Cupcake, Gardener, Dog };
std::shared_ptr<const engine::Sprite> Get(Figure figure);
}  // namespace SetFigures
