#pragma once
#include <array>
#include <memory>

namespace engine {
struct Sprite;
}

// The pictures of the menus, drawn by code on first use: action icons (the actions that have no
// phrase), button bases, stars, the coin and the sparkle. White icons on transparent ground, so
// an image's colour tints them.
namespace MenuIcons {

enum class Icon {
  Next,       // chevron
  Replay,     // circular arrow
  Levels,     // 3 x 3 grid
  Home,       // house
  Close,      // X
  Ok,         // check mark
  Continue,   // battery with a plus
  RoundBase,  // a filled round button
  RoundRing,  // the bright ring of a selected round button
  StarGold,
  StarDim,    // earned before
  StarEmpty,  // grey outline
  Coin,
  Sparkle,
  Battery,  // the new battery of the battery window
  BatteryEmpty,
  Lock,
  Video,  // a rewarded video: a play sign on a screen
  Clock,
  Count,
};

std::shared_ptr<const engine::Sprite> Get(Icon icon);

// The nine pieces of a rounded panel with a border, corners first (top-left, top-right,
// bottom-left, bottom-right), then the top, bottom, left and right edges and the middle: one
// small picture per look, stretched to any size.
constexpr int kPanelRadius = 28;
std::array<std::shared_ptr<const engine::Sprite>, 9> PanelPieces(unsigned rgba, unsigned borderRgba);

}  // namespace MenuIcons
