#pragma once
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
  Lock,
  Video,  // a rewarded video: a play sign on a screen
  Clock,
  Count,
};

std::shared_ptr<const engine::Sprite> Get(Icon icon);

// A rounded panel of the given size in reference units (drawn once per size and colour).
std::shared_ptr<const engine::Sprite> Panel(int width, int height, int radius, unsigned rgba, unsigned borderRgba);

}  // namespace MenuIcons
