#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class Star;

// One level's cell of a bonus set: open once the level before it is done (the first always is),
// with its number and stars; a click on an open cell plays the level. A lawn not laid out yet
// shows locked.
class ItemSuperLevel : public engine::Component {
 public:
  BM_CLONEABLE(ItemSuperLevel)
  enum class TypeItemSuperLevel { Terminator = 0, Paradise = 1, Sweet = 2 };
  static constexpr std::array<const char*, 3> types = {"Terminator", "Paradise", "Sweet"};

  std::vector<engine::GameObject*> blockGUI;
  std::vector<engine::GameObject*> unblockGUI;
  engine::Text* labelNumLevel = nullptr;
  engine::Text* labelTime = nullptr;
  std::vector<Star*> stars;
  TypeItemSuperLevel typeItem = TypeItemSuperLevel::Terminator;
  uint8_t numLevel = 1;

  std::string typeLevel() const { return types[static_cast<size_t>(typeItem)]; }
  // Open for play: unlocked and laid out.
  bool Playable() const;

  void init();
  void unblockState();
  void blockState();
  static void setState(const std::vector<engine::GameObject*>& objects, bool stateActive);
  void initStars();
  void openLevel();

  void Awake() override;
  void OnEnable() override;
};
