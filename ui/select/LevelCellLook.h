#pragma once

namespace engine {
class GameObject;
}

// The level selection's cell, built in code: a lawn tile (a stone-grey one while locked, a red
// one for a boss), the padlock or the horned boss head, the number, the best time and three
// stars, a bright frame while selected. Christmas cells are red and white.
namespace LevelCellLook {
void Build(engine::GameObject& root, bool christmas);
// A comic's cell: a small round badge standing at a corner of a level's cell, gold with a film
// strip once the comic is reached, grey with a padlock before.
void BuildComic(engine::GameObject& root);
// A bonus set's cell (0 Terminator steel grey, 1 Paradise turquoise, 2 Sweet pink).
void BuildBonus(engine::GameObject& root, int set);
}  // namespace LevelCellLook
