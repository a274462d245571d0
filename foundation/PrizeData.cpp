/*
 * Keeps one stored flag per prize id, read as given when above zero, and supplies the contents of
 * the two packs; GetPrizes neither checks nor sets the flag.
 */
#include "foundation/PrizeData.h"

#include "engine/storage/Storage.h"

namespace Data {

bool PrizeData::PrizeGiving(std::string_view typePrize) { return engine::Storage::Current().GetInt(typePrize) > 0; }

void PrizeData::SetPrizeStateGiving(std::string_view typePrize) { engine::Storage::Current().SetInt(typePrize, 1); }

std::map<std::string, int> PrizeData::GetPrizes(std::string_view typePrize) {
  if (typePrize != SUPER_PACK && typePrize != MASTER_PACK) return {};
  return {{"iron", 5}, {"fire", 5}, {"diamond", 5}, {"glass", 5}, {"uran", 5}};
}

}  // namespace Data
