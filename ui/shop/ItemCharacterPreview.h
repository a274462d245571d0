#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class UIImage;
}  // namespace engine

// One cell of the shop page: an owned character's picture (a click selects it), or a dark
// silhouette for one not owned yet; a frame marks the selected character on every cell.
class ItemCharacterPreview : public engine::Component {
 public:
  BM_CLONEABLE(ItemCharacterPreview)
  engine::UIImage* picture = nullptr;
  engine::UIImage* emptyMower = nullptr;
  engine::GameObject* emptyAnimal = nullptr;
  engine::GameObject* border = nullptr;
  // The cell's rim: gold for the pack's own ability, grey for another.
  engine::GameObject* rimSame = nullptr;
  engine::GameObject* rimOther = nullptr;
  bool availableToSelect = false;
  std::string idMower;

  void Init(const std::string& id, bool isFirstAbil);
  void SelectMower();
  void UpdateBorderState();

  // A cell named `name` with its own button.
  static ItemCharacterPreview* Build(engine::GameObject* parent, const std::string& name, glm::vec2 pos, float size);

  void OnEnable() override;
  void OnDisable() override;
};
