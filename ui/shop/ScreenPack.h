#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine
class Iamge2State;
class ItemCharacterPreview;
namespace MySocial::Store {
class Pack;
}

// The shop's page: the pack's cells, the selected character's name, ability, epic stars and
// large picture, and the price of a draw with the buy button.
class ScreenPack : public engine::Component {
 public:
  BM_CLONEABLE(ScreenPack)
  engine::Text* labelPack = nullptr;
  engine::Text* labelEpic = nullptr;
  engine::Text* labelNameMyMower = nullptr;
  engine::Text* labelDescriptionMyMower = nullptr;
  std::vector<Iamge2State*> stars;
  engine::UIImage* currentMower = nullptr;
  std::vector<ItemCharacterPreview*> items;
  engine::GameObject* buttonUnblock = nullptr;
  // The coin and the price beside it; hidden on the packs that cost nothing.
  engine::GameObject* price = nullptr;
  engine::Text* priceLabel = nullptr;
  const MySocial::Store::Pack* pack = nullptr;

  void ShowPack(const std::string& idPack);
  void Hide();
  void UpdateMyMower();
  // Pays for one draw of the pack's mowers and hands it to the prize draw.
  void UnblockRandomMower();

  void OnEnable() override;
  void OnDisable() override;
};
