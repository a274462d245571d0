/*
 * Holds the shop's fixed table of packs and finds a pack by its id. Init fills the table through
 * AddPack and has to run before the first GetPack, which otherwise finds nothing. ScreenPack takes
 * its cells, price and ability rims from the entries, so an edit to the table changes the shop
 * directly.
 */
#include "ui/shop/PackManager.h"

namespace MySocial::Store {

void PackManager::AddPack(std::string id, std::vector<std::string> lawnmowers, int priceGear) {
  // The braces fill Pack's fields in the order they are declared, so reordering them in the class
  // would break this line. No check is made for an id that is already in the table.
  PACKS.push_back(Pack{std::move(id), std::move(lawnmowers), priceGear});
}

// Compares the ids in table order, and the first match wins. The pointer leads into the PACKS
// vector: adding a pack afterwards may move the elements and leave it dangling, so the table must
// be complete before anyone keeps a result.
const Pack* PackManager::GetPack(std::string_view idPack) {
  for (const Pack& p : PACKS)
    if (p.id == idPack) return &p;
  return nullptr;
}

void PackManager::Init() {
  if (Inited) return;
  Inited = true;
  // The first name of each list matters beyond display order: ScreenPack compares the ability of
  // every other character in the pack with that of this one.
  AddPack("PACK_ACCELERATE_AND_MUD",
          {"LawnMowerWhite", "LawnMowerBlack", "DefaultLawnMower", "LawnMowerGreen", "LawnMowerBlue",
           "LawnMowerOrange", "LawnMowerEcoGreen", "LawnMowerEcoBlackGreen", "LawnMowerEcoBlue",
           "LawnMowerEcoBlackBlue", "LawnMowerEcoPink", "LawnMowerEcoDarkOrange"},
          500);
  AddPack("PACK_DEMOLISHER",
          {"LawnMowerJoystickWhite", "LawnMowerJoystick", "LawnMowerHeartWhite", "LawnMowerHeart", "LawnMowerSmile1",
           "LawnMowerSmile1Black", "LawnMowerSmile10", "LawnMowerSmile10Black", "LawnMowerSmile5",
           "LawnMowerSmile5Black", "LawnMowerWatermelon", "LawnMowerWatermelonWhite"},
          750);
  AddPack("PACK_ANIMALS_NORMAL",
          {"Bull", "Cow", "RabbitBrown", "RabbitGray", "Llama", "LlamaDark", "Horse", "HorseWhite", "Sheep",
           "SheepDark", "Goat", "DeerBrown"},
          1000);
  AddPack("PACK_FREEZE_TIME_AND_DESTROY_MONSTERS",
          {"LawnMowerSportBlue", "LawnMowerSportBlueBlack", "LawnMowerSportRed", "LawnMowerSportRedBlack",
           "LawnMowerSportGreen", "LawnMowerSportGreenBlack", "LawnMowerYinYangWhite", "LawnMowerYinYang",
           "LawnMowerSmile7", "LawnMowerSmile7Black", "LawnMowerSmile6", "LawnMowerSmile6Black"},
          1250);
  // Ten characters here against twelve in the other packs; ScreenPack hides the cells that are
  // left over.
  AddPack("superhero.brackenmoor",
          {"LawnMowerSuperBlackFly", "LawnMowerSuperCutter", "LawnMowerSuperXRedHead", "LawnMowerSuperMonoEyebrows",
           "LawnMowerSuperScratchedFace", "LawnMowerSuperRedChinaPowerSocket", "LawnMowerSuperWhiteButterfly",
           "LawnMowerSuperSkull", "LawnMowerSuperEnergy", "LawnMowerSuperGreenO"},
          0);
  AddPack("animals.brackenmoor",
          {"WhiteBull", "BlackAndWhiteCow", "WhiteLlama", "Koala", "GoatGold", "ShipWithGreenStrip", "Snail",
           "Tourtle", "UnicornBlue", "UnicornPink", "DeerPink", "RabbitPink"},
          0);
  AddPack("attack.brackenmoor",
          {"LawnMowerMilitary", "LawnMowerMilitaryGray", "LawnMowerMilitaryOakling", "LawnMowerMilitaryBlue",
           "LawnMowerMilitaryPink", "LawnMowerMilitarySand", "LawnMowerSkullWhite", "LawnMowerSkull",
           "LawnMowerGrafitiLighting", "LawnMowerGrafitiClawMarks", "LawnMowerGrafitiFire", "LawnMowerGraffitiChess"},
          0);
  AddPack("destructor.brackenmoor",
          {"LawnMowerSmile", "LawnMowerSmileBlack", "LawnMowerSmile3", "LawnMowerSmile3Black", "LawnMowerSmile8",
           "LawnMowerSmile8Black", "LawnMowerSmile4", "LawnMowerSmile4Black", "LawnMowerSmile9",
           "LawnMowerSmile9Black", "LawnMowerCrownWhite", "LawnMowerCrown"},
          0);
}

}  // namespace MySocial::Store
