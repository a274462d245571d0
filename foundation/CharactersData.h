#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/TypeAdditionalSettings.h"

namespace Data {

// The catalogue of playable mowers and animals: packs, abilities, names, which ones the
// player owns and which one is selected, and the prize draw.
class CharactersData {
 public:
  struct Row {
    const char* id;
    bool defaultStatusBuyed;
    int nameCharacter;  // phrase id
    const char* packCharacter;
    TypeAdditionalSettings additionalCategory;
  };

  static constexpr const char* DEFAULT_STATUS_BUYED = "defaultStatusBuyed";
  static constexpr const char* NAME = "nameCharacter";
  static constexpr const char* PACK = "packCharacter";
  static constexpr const char* ADDITIONAL_CATEGORY = "additionalCategory";
  static constexpr const char* STATUS_BUYED = "statusBuyed";
  static constexpr const char* STATUS_SELECTED = "statusSelect";
  static constexpr const char* LAST_CHARACTER = "LastCharacter";
  static constexpr const char* FIRST_PRIZE = "IsFirstRandomCharacterPrize";
  static constexpr const char* DEFAULT_CHARACTER = "LawnMowerWhite";
  static constexpr const char* STARTER_PACK = "PACK_ACCELERATE_AND_MUD";
  static constexpr const char* DISPATCH_SELECT_LAWN_MOWER = "DISPATCH_SELECT_LAWN_MOWER";

  // The 94 rows in catalogue order.
  static std::span<const Row> DATA_CH();
  static const Row* FindRow(std::string_view id);
  // Pack id to its name phrase, in the order of the pack table.
  static std::span<const std::pair<const char*, int>> NAME_OF_CATEGORIES();
  static bool IsIncludedPack(std::string_view idPack);

  // The selected id; a stored id without a catalogue row reads as "LawnMowerWhite", so only
  // catalogue ids reach resource paths.
  static std::string GetNameCurrentCharacter();
  static bool CharacterBuyed(std::string_view name);
  static std::string GetBuyStatusName(std::string_view name);
  static bool CharacterBuy(std::string_view name, bool selectThisCharacter);
  // Selects an owned catalogue id (any catalogue id with ignoreBuyed); anything else does
  // nothing.
  static void SelectCharacter(std::string_view name, bool ignoreBuyed);

  // Lookups of unknown ids give neutral values: empty texts, no ability, grade 0.
  static std::string GetName(std::string_view name);
  static std::string GetPackID(std::string_view mower);
  static std::string GetCategoryName(std::string_view idCat);
  static bool IsAnimal(std::string_view idMower);
  static TypeAdditionalSettings GetTypeAdditionalSettings(std::string_view name);
  static TypeAdditionalSettings GetCurrentTypeAdditionalSettings();
  static std::string GetDescriptionAbility(std::string_view idMower);
  static uint8_t GetEpicLevel(std::string_view idMower);
  static std::string GetPhraseEpic(uint8_t levelEpic);
  static std::string GetWayIconSadditionalSttings(TypeAdditionalSettings typeAdditionalSettings, uint8_t indexIcon);

  // Per ability: description phrase (0 for none), epic grade and icon paths.
  static int DESCRIPTION_ABILITY(TypeAdditionalSettings type);
  static uint8_t EPIC_LEVEL(TypeAdditionalSettings type);
  static std::span<const char* const> ICONS_ADDITIONAL_SETTINGS(TypeAdditionalSettings type);
  static int EPIC_PHRASES(uint8_t levelEpic);  // 0 when out of range

  // True while the first prize draw is still to come.
  static bool IsFirstPrize();
  static void SetIsFirstPrize(bool first);
  // Draws an unowned character of the pack, owns and selects it; "" when none is left.
  static void GetFreeRandomCharacter(std::string_view idPack, std::string& idMower);
};

}  // namespace Data
