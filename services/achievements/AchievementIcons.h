#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "services/achievements/IconCanvas.h"

namespace engine {
struct Sprite;
}

// The 29 achievement badges, drawn by code: a round badge with a gold rim (silver for the
// secret ones) around one symbol of its own. Found as sprites "GUI/Achievements/" + key.
class AchievementIcons {
 public:
  static constexpr const char* PATH = "GUI/Achievements/";
  static constexpr int SIZE = 128;

  // The badge of a key; an unknown key gives a badge without a symbol.
  static IconCanvas Draw(std::string_view key, int size);
  // The 29 sprites as resources, each drawn the first time it is asked for.
  static void Register();

  // The window's marks: a padlock for a secret not yet found, a tick for a complete one.
  static IconCanvas Padlock(int size);
  static IconCanvas Tick(int size);

  // The canvas as an interface picture (its own texture).
  static std::shared_ptr<engine::Sprite> ToSprite(const IconCanvas& canvas, std::string name);
};
