#pragma once
#include "engine/core/Component.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine
class ProgressbarStrip;

// The player's rank badge on menu screens: the star total, the rank's name and badge, the stars
// still needed and the next rank's badge with a bar; a click opens the rank list.
class ItemUserLevel : public engine::Component {
 public:
  BM_CLONEABLE(ItemUserLevel)
  engine::Text* label = nullptr;
  engine::Text* labelRang = nullptr;
  engine::Text* starsToNextLevel = nullptr;
  engine::UIImage* iconRank = nullptr;
  bool isSmallIconRank = true;
  engine::UIImage* iconNextRank = nullptr;
  bool isSmallIconNextRank = true;
  ProgressbarStrip* progressbarToNextRank = nullptr;

  static constexpr const char* MAXIMAL_RANK = "MAXIMAL RANK";

  void openWindowRanks();
  // Fills the parts from the stored stars now (it does so a frame after each enable).
  void Refresh();

  // A badge panel on `parent`, its button named "RankBadge".
  static ItemUserLevel* Build(engine::GameObject* parent, glm::vec2 pos, glm::vec2 anchor);

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine RefreshAtFrameEnd();
};
