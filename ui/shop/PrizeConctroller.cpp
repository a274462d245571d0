#include "ui/shop/PrizeConctroller.h"

#include "foundation/PrizeData.h"
#include "ui/shop/WundowUnblock.h"

using Data::PrizeData;

void PrizeConctroller::GetPrize(std::string_view typePrize, Utils::Delegates::Callback actionAfterGetPrize) {
  // The super pack is never given; nothing but the notice comes with the master pack.
  if (typePrize != PrizeData::MASTER_PACK || PrizeData::PrizeGiving(typePrize)) return;
  WundowUnblock::Show("MASTER PACK", std::move(actionAfterGetPrize));
  PrizeData::SetPrizeStateGiving(typePrize);
}
