#pragma once

namespace engine {
class GameObject;
}
class TimeController;

// The player's arsenal in a level scene: slow motion and its label, the consumables' buttons and
// the pickup boxes' schedule.
void BuildArsenal(engine::GameObject* canvas, TimeController* timer);
