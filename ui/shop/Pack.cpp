/*
 * Checks a pack's characters against the ownership record in CharactersData on every call, so the
 * answers follow each purchase with nothing cached.
 */
#include "ui/shop/Pack.h"

#include "foundation/CharactersData.h"

namespace MySocial::Store {

bool Pack::MowersAvailableForBuy() const {
  for (const std::string& m : lawnmowers)
    if (!Data::CharactersData::CharacterBuyed(m)) return true;
  return false;
}

int Pack::GetNumAvailableMowers() const {
  int n = 0;
  for (const std::string& m : lawnmowers) n += Data::CharactersData::CharacterBuyed(m) ? 0 : 1;
  return n;
}

}  // namespace MySocial::Store
