#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "foundation/LevelData.h"
#include "ui/select/ItemIPageinfo.h"

namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine
class Star;

// One level's cell on the level selection: open or locked, a boss level or not, its number,
// best time and stars; a click opens the level when the one before it is done. A lawn that is
// not laid out yet shows locked and opens nothing.
class ItemSelectLevel : public engine::Component, public ItemIPageinfo {
 public:
  BM_CLONEABLE(ItemSelectLevel)

  engine::GameObject* dataLevel = nullptr;
  engine::GameObject* icoBlock = nullptr;
  engine::GameObject* icoBoss = nullptr;
  engine::GameObject* substrateUnlock = nullptr;
  engine::GameObject* substrateLock = nullptr;
  engine::GameObject* substrateBoss = nullptr;
  std::vector<Star*> stars;
  engine::Text* label = nullptr;
  engine::Text* timeLabel = nullptr;
  glm::vec4 colorNormalDisableStars{0.55f, 0.6f, 0.55f, 1};
  glm::vec4 colorBossDisableStars{0.55f, 0.35f, 0.45f, 1};
  std::vector<engine::UIImage*> starsDisable;

  uint8_t level = 0;
  uint8_t numberPage = 0;
  std::string typeLevel = "Normal";

  uint8_t Level() const { return level; }
  uint8_t NumberPage() const override { return numberPage; }
  void setNumberPage(uint8_t page) override { numberPage = page; }

  void init(int numLevel, LevelData::Status status, int timeComplete);
  void setState(bool showBlock);
  void setTimeLabel(int timeComplete);
  void setLabelLevel();
  void initStars();
  // The click opens the level; added once, however often the cell is set up.
  void initAsButton();
  void openLevel();

 private:
  bool listening_ = false;
};
