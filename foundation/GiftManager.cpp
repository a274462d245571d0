/*
 * Draws a random character and reports success when nameGift ends non-empty.
 */
#include "foundation/GiftManager.h"

#include "foundation/CharactersData.h"

bool GiftManager::GetGift(std::string_view idPack, std::string& nameGift) {
  Data::CharactersData::GetFreeRandomCharacter(idPack, nameGift);
  return !nameGift.empty();
}
