#pragma once

namespace engine {
class GameObject;
}

// The level's coins, fuel can and flying labels, with the coin balance on the display's canvas.
void BuildPickups(engine::GameObject* hudCanvas);
