#pragma once
#include <string_view>

#include "foundation/Delegates.h"

// The one-time prizes: the master pack's notice shows the first time it is asked for, ever.
class PrizeConctroller {
 public:
  static void GetPrize(std::string_view typePrize, Utils::Delegates::Callback actionAfterGetPrize);
};
