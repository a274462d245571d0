#pragma once
#include <memory>

namespace engine {
struct Sprite;
}

// The three story doctors of the message window as pixel portraits, in the window's order:
// Dr. Varnotek (glasses, grey beard), Dr. Torve (red bun), Dr. Olmane (bald); lab coats all.
namespace DoctorPortraits {
constexpr int kCount = 3;
std::shared_ptr<const engine::Sprite> Get(int index);
}  // namespace DoctorPortraits
