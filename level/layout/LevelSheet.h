#pragma once
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/Renderer.h"
#include "level/layout/LevelFile.h"

// Plans of level files side by side on one picture, to look a whole set over at once: a square a
// cell, a colour a ground and block kind, a letter an object (portal exits and patrol routes
// too), the start ringed, each plan's title above it and a legend below. Drawn by code, no GL.
namespace LevelSheet {

struct Entry {
  std::string title;  // shown above the plan (capitals, digits and a few signs)
  LevelFile level;
};

// Pixels a cell on the plan.
inline constexpr int kCell = 16;

engine::Image Draw(const std::vector<Entry>& entries, int perRow = 6);

// The plan's colour of a ground or block kind ("" is no cell).
glm::vec4 KindColour(const std::string& kind);
// The plan's letter of an object kind; '\0' for kinds not drawn (scenery, per-cell settings).
char ObjectLetter(const std::string& kind);
// The title of a level file's plan: its number ("Level012.json" gives "12"), else its name in capitals.
std::string Title(const std::string& file);

}  // namespace LevelSheet
