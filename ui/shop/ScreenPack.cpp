/*
 * Fills one page of the shop and sells a random character from it. ShowPack looks up the pack and
 * sets up the cells, button and price, then calls UpdateMyMower for the panel about the selected
 * character. While the page is enabled, the selection event refreshes that panel too.
 * UnblockRandomMower takes the payment, draws the gift and passes it to the present window.
 */
#include "ui/shop/ScreenPack.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIImage.h"
#include "foundation/Balance.h"
#include "foundation/CharactersData.h"
#include "foundation/EventManager.h"
#include "foundation/GiftManager.h"
#include "text/Phrase.h"
#include "ui/framework/Iamge2State.h"
#include "ui/shop/ItemCharacterPreview.h"
#include "ui/shop/MowerPictures.h"
#include "ui/shop/PackManager.h"
#include "ui/shop/WindowPresent.h"
#include "ui/shop/WindowShopCharacter.h"

using Data::CharactersData;

void ScreenPack::ShowPack(const std::string& idPack) {
  gameObject()->SetActive(true);
  pack = MySocial::Store::PackManager::GetPack(idPack);
  // With an unknown id the cells and texts stay as they were, and the null `pack` makes
  // UnblockRandomMower skip the purchase.
  if (!pack) return;
  for (const auto& [id, phrase] : CharactersData::NAME_OF_CATEGORIES())
    if (idPack == id && labelPack) labelPack->setText(Phrase::GetPhrase(phrase));
  const auto& mowers = pack->GetMowersID();
  // The first character's ability stands for the pack's own; an empty pack gets a default value,
  // so mowers[0] is never read there.
  const auto first = mowers.empty() ? TypeAdditionalSettings{} : CharactersData::GetTypeAdditionalSettings(mowers[0]);
  for (size_t i = 0; i < items.size(); ++i) {
    const bool shown = i < mowers.size();
    items[i]->gameObject()->SetActive(shown);
    if (shown) items[i]->Init(mowers[i], CharactersData::GetTypeAdditionalSettings(mowers[i]) == first);
  }
  buttonUnblock->SetActive(pack->MowersAvailableForBuy());
  // A pack priced at 0 can still show the button, but without a price.
  price->SetActive(pack->priceGear > 0 && pack->MowersAvailableForBuy());
  priceLabel->setText(pack->GetPrice());
  // Needed on each showing, because the selection may have changed while the page was disabled and
  // not listening.
  UpdateMyMower();
}

void ScreenPack::Hide() { gameObject()->SetActive(false); }

void ScreenPack::UpdateMyMower() {
  const std::string id = CharactersData::GetNameCurrentCharacter();
  currentMower->sprite = MowerPictures::Preview(id);
  labelNameMyMower->setText(CharactersData::GetName(id));
  labelDescriptionMyMower->setText(Phrase::GetPhrase(15) + ": " + CharactersData::GetDescriptionAbility(id));
  const int epic = CharactersData::GetEpicLevel(id);
  // Levels count from 0, so level 0 lights one star and level 2 lights three.
  for (size_t k = 0; k < stars.size(); ++k) stars[k]->SetState(static_cast<int>(k) <= epic);
  labelEpic->setText(CharactersData::GetPhraseEpic(static_cast<uint8_t>(epic)));
}

void ScreenPack::UnblockRandomMower() {
  // The draw window is checked before any coin goes, and the mower is drawn and stored with the
  // payment: leaving the draw half way loses neither.
  if (pack && WindowPresent::instance && pack->MowersAvailableForBuy() &&
      Balance::WriteCoins(pack->priceGear, pack->id, "PackMowers", 1)) {
    std::string won;
    // The present window opens only if a gift was really drawn.
    if (GiftManager::GetGift(pack->id, won)) WindowPresent::Open(pack->id, won);
  }
  // Closes the shop in every case, also when nothing was bought.
  WindowShopCharacter::Close();
}

void ScreenPack::OnEnable() {
  EventManager::AddEventListener(CharactersData::DISPATCH_SELECT_LAWN_MOWER, {this, &ScreenPack::UpdateMyMower});
}

void ScreenPack::OnDisable() {
  EventManager::RemoveEventListener(CharactersData::DISPATCH_SELECT_LAWN_MOWER, {this, &ScreenPack::UpdateMyMower});
}
