#pragma once
#include <string>
#include <vector>

namespace MySocial::Store {

// One page of the mower shop: its mowers in display order and the coin price of one draw
// (0 for the packs that are owned from the start).
class Pack {
 public:
  std::string id;
  std::vector<std::string> lawnmowers;
  int priceGear = 0;

  const std::string& GetID() const { return id; }
  const std::vector<std::string>& GetMowersID() const { return lawnmowers; }
  std::string GetPrice() const { return std::to_string(priceGear); }
  // Some mower of the pack is not owned yet.
  bool MowersAvailableForBuy() const;
  int GetNumAvailableMowers() const;
};

}  // namespace MySocial::Store
