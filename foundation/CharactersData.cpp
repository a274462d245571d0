/*
 * Answers questions about playable characters by joining the catalogue rows, the ability table and
 * the player's saved choices. Most lookups go from an id through FindRow to its row, and from the
 * row's ability to kAbilities for description, grade and icons. Ownership and selection are read
 * from the current Storage on each call, so a change there shows at once. A prize draw picks an
 * unowned row, stores it as owned, then selects it, which ends in an event.
 */
#include "foundation/CharactersData.h"

#include <array>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Storage.h"
#include "foundation/EventManager.h"
#include "foundation/PhraseLink.h"

namespace Data {
namespace {
using T = TypeAdditionalSettings;
engine::Storage& Store() { return engine::Storage::Current(); }

constexpr std::pair<const char*, int> kPacks[] = {
    {"PACK_ACCELERATE_AND_MUD", 62}, {"PACK_DEMOLISHER", 60},
    {"PACK_ANIMALS_NORMAL", 57},     {"PACK_FREEZE_TIME_AND_DESTROY_MONSTERS", 61},
    {"superhero.brackenmoor", 56},   {"animals.brackenmoor", 58},
    {"attack.brackenmoor", 63},      {"destructor.brackenmoor", 59},
};
// Characters of these packs count as owned without a stored purchase, so a prize draw from one of
// them finds no candidates.
constexpr std::array<std::string_view, 4> kIncludedPacks = {"superhero.brackenmoor", "animals.brackenmoor",
                                                            "attack.brackenmoor", "destructor.brackenmoor"};

// `epic` is an index into kEpicPhrases. `iconCount` says how many slots of `icons` are filled; the
// slots after it are null and must not be used as paths.
struct Ability {
  int description;
  uint8_t epic;
  std::array<const char*, 2> icons;
  int iconCount;
};
// Joins folder and icon name at compile time, so the argument must be a string literal.
#define ICON(name) "GUI/IconsAdditionalOpportunity/" name
// Index = ability value; `none` has no description and no icon.
constexpr std::array<Ability, kTypeAdditionalSettingsCount> kAbilities = {{
    {0, 0, {nullptr, nullptr}, 0},
    {42, 0, {ICON("IconOffroad"), nullptr}, 1},
    {43, 0, {ICON("IconAdditionalAccelerateMower"), nullptr}, 1},
    {44, 2, {ICON("IconInvulnerability"), nullptr}, 1},
    {45, 2, {ICON("IconMissileGun"), nullptr}, 1},
    {46, 2, {ICON("IconLightning"), nullptr}, 1},
    {46, 2, {ICON("IconLightning"), nullptr}, 1},
    {47, 2, {ICON("IconMeteor"), nullptr}, 1},
    {48, 1, {ICON("IconBombWithDetonate"), ICON("IconDetonator")}, 2},
    {49, 2, {ICON("IconShit"), nullptr}, 1},
    {50, 2, {ICON("IconHomingMissileGun"), nullptr}, 1},
    {51, 1, {ICON("IconEnergyBall"), nullptr}, 1},
    {54, 1, {ICON("IconPowerupBombWithDetonation"), nullptr}, 1},
    {52, 2, {ICON("IconFreezeTime"), nullptr}, 1},
    {53, 2, {ICON("IconBomb"), nullptr}, 1},
    {55, 2, {ICON("IconStandartMissile"), nullptr}, 1},
    {240, 2, {ICON("IconHockey"), nullptr}, 1},
    {247, 2, {ICON("IconFireworks"), nullptr}, 1},
}};
#undef ICON
constexpr std::array<int, 3> kEpicPhrases = {16, 17, 18};

// Gives null for a value outside the table, which the callers turn into 0 or an empty span. The
// value is the index, so the rows must stay in enum order.
const Ability* AbilityOf(T type) {
  int i = static_cast<int>(type);
  return i >= 0 && i < kTypeAdditionalSettingsCount ? &kAbilities[i] : nullptr;
}
}  // namespace

// Scans in catalogue order, so with duplicate ids the first row would win.
const CharactersData::Row* CharactersData::FindRow(std::string_view id) {
  for (const Row& r : DATA_CH())
    if (id == r.id) return &r;
  return nullptr;
}

std::span<const std::pair<const char*, int>> CharactersData::NAME_OF_CATEGORIES() { return kPacks; }

bool CharactersData::IsIncludedPack(std::string_view idPack) {
  for (auto p : kIncludedPacks)
    if (p == idPack) return true;
  return false;
}

std::string CharactersData::GetNameCurrentCharacter() {
  std::string id = Store().GetString(STATUS_SELECTED, DEFAULT_CHARACTER);
  if (FindRow(id)) return id;
  // Remembers the last bad id, so repeated calls with it warn once instead of every time. The
  // stored value itself is left as it is.
  static std::string reported;
  if (reported != id) {
    reported = id;
    engine::Log::Warning("CharactersData: stored selection is not a catalogue id; using " +
                         std::string(DEFAULT_CHARACTER));
  }
  return DEFAULT_CHARACTER;
}

// Ownership has three sources, tried in this order: the row's default flag, an included pack, then
// the stored "true". An id without a row can still count as owned through the stored flag.
bool CharactersData::CharacterBuyed(std::string_view name) {
  if (name.empty()) return false;
  if (const Row* r = FindRow(name)) {
    if (r->defaultStatusBuyed || IsIncludedPack(r->packCharacter)) return true;
  }
  return Store().GetString(GetBuyStatusName(name), "false") == "true";
}

// Builds the storage key, such as "statusBuyed_LawnMowerWhite". Changing the format would lose
// track of purchases already saved.
std::string CharactersData::GetBuyStatusName(std::string_view name) {
  return std::string(STATUS_BUYED) + "_" + std::string(name);
}

// Records ownership only and takes no coins. The result is true whether or not the character was
// owned before.
bool CharactersData::CharacterBuy(std::string_view name, bool selectThisCharacter) {
  if (!CharacterBuyed(name)) Store().SetString(GetBuyStatusName(name), "true");
  // Ownership has to be stored first: with ignoreBuyed false, an unowned character would be
  // refused.
  if (selectThisCharacter) SelectCharacter(name, false);
  return true;
}

void CharactersData::SelectCharacter(std::string_view name, bool ignoreBuyed) {
  if (!FindRow(name)) {
    engine::Log::Warning("CharactersData: cannot select \"" + std::string(name) + "\": not in the catalogue");
    return;
  }
  if (!ignoreBuyed && !CharacterBuyed(name)) return;
  // Must come before the new id is stored, or the previous selection would be lost. Selecting the
  // current character again makes both keys equal.
  Store().SetString(LAST_CHARACTER, GetNameCurrentCharacter());
  Store().SetString(STATUS_SELECTED, name);
  // Listeners run inside this call, so both keys are already written when they read them.
  EventManager::DispatchEvent(DISPATCH_SELECT_LAWN_MOWER);
}

std::string CharactersData::GetName(std::string_view name) {
  const Row* r = FindRow(name);
  return r ? PhraseText(r->nameCharacter) : std::string();
}

std::string CharactersData::GetPackID(std::string_view mower) {
  const Row* r = FindRow(mower);
  return r ? r->packCharacter : "";
}

std::string CharactersData::GetCategoryName(std::string_view idCat) {
  for (auto [id, phrase] : kPacks)
    if (idCat == id) return PhraseText(phrase);
  return {};
}

bool CharactersData::IsAnimal(std::string_view idMower) {
  // An unknown id gives an empty pack, which matches neither name.
  std::string pack = GetPackID(idMower);
  return pack == "animals.brackenmoor" || pack == "PACK_ANIMALS_NORMAL";
}

TypeAdditionalSettings CharactersData::GetTypeAdditionalSettings(std::string_view name) {
  const Row* r = FindRow(name);
  return r ? r->additionalCategory : T::none;
}

TypeAdditionalSettings CharactersData::GetCurrentTypeAdditionalSettings() {
  return GetTypeAdditionalSettings(GetNameCurrentCharacter());
}

std::string CharactersData::GetDescriptionAbility(std::string_view idMower) {
  // Phrase 0 stands for no text and is never looked up.
  int phrase = DESCRIPTION_ABILITY(GetTypeAdditionalSettings(idMower));
  return phrase ? PhraseText(phrase) : std::string();
}

uint8_t CharactersData::GetEpicLevel(std::string_view idMower) {
  return FindRow(idMower) ? EPIC_LEVEL(GetTypeAdditionalSettings(idMower)) : 0;
}

std::string CharactersData::GetPhraseEpic(uint8_t levelEpic) {
  int phrase = EPIC_PHRASES(levelEpic);
  return phrase ? PhraseText(phrase) : std::string();
}

// The bound is the number of filled slots, so index 1 gives a path only for the ability with two
// icons and "" for the rest.
std::string CharactersData::GetWayIconSadditionalSttings(TypeAdditionalSettings type, uint8_t indexIcon) {
  auto icons = ICONS_ADDITIONAL_SETTINGS(type);
  return indexIcon < icons.size() ? icons[indexIcon] : "";
}

int CharactersData::DESCRIPTION_ABILITY(TypeAdditionalSettings type) {
  const Ability* a = AbilityOf(type);
  return a ? a->description : 0;
}

uint8_t CharactersData::EPIC_LEVEL(TypeAdditionalSettings type) {
  const Ability* a = AbilityOf(type);
  return a ? a->epic : 0;
}

std::span<const char* const> CharactersData::ICONS_ADDITIONAL_SETTINGS(TypeAdditionalSettings type) {
  const Ability* a = AbilityOf(type);
  if (!a) return {};
  return std::span<const char* const>(a->icons.data(), static_cast<size_t>(a->iconCount));
}

int CharactersData::EPIC_PHRASES(uint8_t levelEpic) {
  return levelEpic < kEpicPhrases.size() ? kEpicPhrases[levelEpic] : 0;
}

// The value is stored inverted: 0 means the draw is still to come, 1 that it has happened.
bool CharactersData::IsFirstPrize() { return Store().GetInt(FIRST_PRIZE) == 0; }

void CharactersData::SetIsFirstPrize(bool first) { Store().SetInt(FIRST_PRIZE, first ? 0 : 1); }

void CharactersData::GetFreeRandomCharacter(std::string_view idPack, std::string& idMower) {
  std::vector<const char*> candidates;
  for (const Row& r : DATA_CH())
    if (idPack == r.packCharacter && !CharacterBuyed(r.id)) candidates.push_back(r.id);
  // Leaves before the first-prize flag is touched, so an empty draw does not use it up.
  if (candidates.empty()) {
    idMower.clear();
    return;
  }
  int count = static_cast<int>(candidates.size());
  int from = 0;
  if (IsFirstPrize()) {
    // The first starter-pack prize skips the plain mowers; with too few left to skip, it
    // draws from all of them.
    if (idPack == STARTER_PACK && count > 6) from = 6;
    // The flag is spent by the first successful draw from whichever pack, not only the starter
    // pack.
    SetIsFirstPrize(false);
  }
  // Needs an exclusive upper bound to stay inside the list: with 10 candidates and from = 6, the
  // choice is among indexes 6 to 9.
  idMower = candidates[engine::Random::Range(from, count)];
  CharacterBuy(idMower, true);
}

}  // namespace Data
