#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ui/shop/Pack.h"

namespace MySocial::Store {

// The shop's eight packs, built once by the start-up.
class PackManager {
 public:
  static inline std::vector<Pack> PACKS;
  static inline bool Inited = false;

  // Builds the table; a second call changes nothing.
  static void Init();
  static void AddPack(std::string id, std::vector<std::string> lawnmowers, int priceGear);
  static std::vector<Pack> GetAllPacks() { return PACKS; }
  static int NumPacks() { return static_cast<int>(PACKS.size()); }
  // Null for an id not in the table.
  static const Pack* GetPack(std::string_view idPack);
};

}  // namespace MySocial::Store
