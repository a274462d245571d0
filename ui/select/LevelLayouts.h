#pragma once
#include <string>

// Whether a level's lawn is laid out (a layout file, or one registered by code). Cells of lawns
// not laid out yet show locked and open nothing.
namespace LevelLayouts {
bool Exists(const std::string& type, int level);
}  // namespace LevelLayouts
