#pragma once

namespace engine {
class GameObject;
class UIImage;
}  // namespace engine

// A full-screen picture over a screen's dimmed backdrop that shows only where the season calls
// for one: snowflakes on "Christmas", a circuit board on "Terminator", nothing elsewhere. It goes
// just above the screen's first child (its veil), under everything else.
engine::UIImage* AddSeasonBackdrop(engine::GameObject* screen);
