/*
 * Checks the character catalogue, the ownership and selection kept in stored progress, and the
 * random prizes. A gift picks an unowned character of a pack, stores it as owned and selects it,
 * and the selection event is counted through Listen and Dispatched. Tests that need several fresh
 * starts call StoredProgress::DeleteAll in between. Random results are gathered over fixed seeds,
 * so a run gives the same sets again. Resource counts, tested last, use the same store and event
 * counting.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/CharacterList.h"
#include "foundation/CharactersData.h"
#include "foundation/GiftManager.h"
#include "foundation/ResorcesData.h"
#include "support/ProgressFixture.h"

using Data::CharactersData;
using T = TypeAdditionalSettings;

namespace {

// Adds a listener for the selection event and a helper that gathers prize results. DeleteAll does
// not reset the event count, which is why SelectingAndBuying expects 1 and then 2 across a reset.
class CharactersDataTest : public ProgressFixture {
 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    Listen(CharactersData::DISPATCH_SELECT_LAWN_MOWER);
  }
  // Every distinct result of the first draw from fresh progress over many seeds.
  std::set<std::string> FirstDraws(const std::string& pack, const std::vector<std::string>& owned = {}) {
    std::set<std::string> seen;
    // With twelve equal chances, 200 draws miss a given character with a probability of
    // (11/12)^200, about 3 in 100 million. A name missing from the set therefore points to a
    // changed rule, not to bad luck.
    for (int seed = 0; seed < 200; ++seed) {
      // The reset comes first in each round, since the previous draw left its changes in the
      // store. Writing the owned ids before it would lose them.
      Data::StoredProgress::DeleteAll();
      for (const auto& id : owned) store().SetString(CharactersData::GetBuyStatusName(id), "true");
      engine::Random::Seed(static_cast<uint64_t>(seed));
      std::string drawn;
      CharactersData::GetFreeRandomCharacter(pack, drawn);
      seen.insert(drawn);
    }
    return seen;
  }
};

}  // namespace

// Seven packs of 12 and one of 10 give 7 * 12 + 10 = 94. The id set reaches 94 only if no id
// occurs twice.
TEST_F(CharactersDataTest, CatalogueHas94RowsInEightPacks) {
  std::map<std::string, int> perPack;
  std::set<std::string> ids;
  int ownedByDefault = 0;
  for (const auto& row : CharactersData::DATA_CH()) {
    ++perPack[row.packCharacter];
    ids.insert(row.id);
    ownedByDefault += row.defaultStatusBuyed;
    EXPECT_NE(row.additionalCategory, T::none) << row.id;
    EXPECT_FALSE(CharactersData::GetName(row.id).empty()) << row.id;
    EXPECT_FALSE(CharactersData::GetDescriptionAbility(row.id).empty()) << row.id;
    EXPECT_FALSE(CharactersData::GetCategoryName(row.packCharacter).empty()) << row.id;
  }
  EXPECT_EQ(CharactersData::DATA_CH().size(), 94u);
  EXPECT_EQ(ids.size(), 94u);
  EXPECT_EQ(ownedByDefault, 1);
  // Comparing whole maps also fails on an unexpected ninth pack, which looking up the eight names
  // one by one would miss.
  EXPECT_EQ(perPack, (std::map<std::string, int>{{"PACK_ACCELERATE_AND_MUD", 12},
                                                 {"PACK_FREEZE_TIME_AND_DESTROY_MONSTERS", 12},
                                                 {"PACK_DEMOLISHER", 12},
                                                 {"destructor.brackenmoor", 12},
                                                 {"attack.brackenmoor", 12},
                                                 {"superhero.brackenmoor", 10},
                                                 {"PACK_ANIMALS_NORMAL", 12},
                                                 {"animals.brackenmoor", 12}}));
  EXPECT_EQ(CharactersData::NAME_OF_CATEGORIES().size(), 8u);
  EXPECT_EQ(CharactersData::GetCategoryName("PACK_ACCELERATE_AND_MUD"), "BASIC SKILLS");
  EXPECT_EQ(CharactersData::GetName("LawnMowerWhite"), "WHITE");
  EXPECT_STREQ(Data::CharacterList::LAWN_MOVER_WHITE, "LawnMowerWhite");
  EXPECT_STREQ(Data::CharacterList::ECO_BULL, "WhiteBull");
}

TEST_F(CharactersDataTest, AbilitiesPacksAndGrades) {
  struct Case {
    const char* id;
    const char* pack;
    T ability;
    int epic;
    bool animal;
  };
  for (const Case& c : std::vector<Case>{
           {"LawnMowerWhite", "PACK_ACCELERATE_AND_MUD", T::accelerate, 0, false},
           {"LawnMowerOrange", "PACK_ACCELERATE_AND_MUD", T::accelerate, 0, false},
           {"LawnMowerEcoBlue", "PACK_ACCELERATE_AND_MUD", T::fromMud, 0, false},
           {"LawnMowerSportRed", "PACK_FREEZE_TIME_AND_DESTROY_MONSTERS", T::timeFreeze, 2, false},
           {"LawnMowerSmile7Black", "PACK_FREEZE_TIME_AND_DESTROY_MONSTERS", T::bigBadaBoom, 2, false},
           {"LawnMowerJoystick", "PACK_DEMOLISHER", T::bombWithDetonate, 1, false},
           {"LawnMowerSmile10", "PACK_DEMOLISHER", T::bombWithTimer, 1, false},
           {"LawnMowerSmile8", "destructor.brackenmoor", T::hommingMissile, 2, false},
           {"LawnMowerGrafitiLighting", "attack.brackenmoor", T::airAttackLightingBlue, 2, false},
           {"LawnMowerSuperSkull", "superhero.brackenmoor", T::superhero, 2, false},
           {"Bull", "PACK_ANIMALS_NORMAL", T::shit, 2, true},
           {"Tourtle", "animals.brackenmoor", T::shit, 2, true},
       }) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(CharactersData::GetPackID(c.id), c.pack);
    EXPECT_EQ(CharactersData::GetTypeAdditionalSettings(c.id), c.ability);
    EXPECT_EQ(CharactersData::GetEpicLevel(c.id), c.epic);
    EXPECT_EQ(CharactersData::IsAnimal(c.id), c.animal);
  }
  EXPECT_EQ(CharactersData::GetPhraseEpic(0), "REGULAR");
  EXPECT_EQ(CharactersData::GetPhraseEpic(2), "EPIC");
  EXPECT_EQ(CharactersData::GetPhraseEpic(3), "");
  EXPECT_EQ(CharactersData::GetDescriptionAbility("Bull"), "FECES IS DANGEROUS FOR MONSTERS");
  // The second argument picks among the icons of one ability. pucks has an icon at 0 and gives an
  // empty path at 1, and so does a number forced into the enum, so the lookup has to check both
  // ability and index.
  EXPECT_EQ(CharactersData::GetWayIconSadditionalSttings(T::bombWithDetonate, 1),
            "GUI/IconsAdditionalOpportunity/IconDetonator");
  EXPECT_EQ(CharactersData::GetWayIconSadditionalSttings(T::pucks, 0), "GUI/IconsAdditionalOpportunity/IconHockey");
  EXPECT_EQ(CharactersData::GetWayIconSadditionalSttings(T::pucks, 1), "");
  EXPECT_EQ(CharactersData::GetWayIconSadditionalSttings(T::none, 0), "");
  EXPECT_EQ(CharactersData::GetWayIconSadditionalSttings(static_cast<T>(40), 0), "");
}

TEST_F(CharactersDataTest, UnknownIdsGiveNeutralValues) {
  // Grade 0 is also a real grade, so GetEpicLevel alone cannot tell an unknown id from a regular
  // character; the empty pack id can.
  for (const char* id : {"", "LawnMowerSmile2", "NoSuchMower", "../Levels/Normal/Level001"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(CharactersData::GetName(id), "");
    EXPECT_EQ(CharactersData::GetPackID(id), "");
    EXPECT_FALSE(CharactersData::IsAnimal(id));
    EXPECT_EQ(CharactersData::GetTypeAdditionalSettings(id), T::none);
    EXPECT_EQ(CharactersData::GetEpicLevel(id), 0);
    EXPECT_EQ(CharactersData::GetDescriptionAbility(id), "");
  }
  EXPECT_EQ(CharactersData::GetCategoryName("PACK_NONE"), "");
}

TEST_F(CharactersDataTest, OwnedAndSelectedOnFreshProgress) {
  EXPECT_EQ(CharactersData::GetNameCurrentCharacter(), "LawnMowerWhite");
  int owned = 0;
  for (const auto& row : CharactersData::DATA_CH()) owned += CharactersData::CharacterBuyed(row.id);
  // 47 fits the one default-owned row plus the four packs whose names end in .brackenmoor: 1 + 12
  // + 12 + 10 + 12. Ownership is thus more than the defaultStatusBuyed column, which marks a
  // single row.
  EXPECT_EQ(owned, 47);
  for (auto [id, isOwned] : std::vector<std::pair<const char*, bool>>{{"LawnMowerWhite", true},
                                                                      {"Koala", true},
                                                                      {"LawnMowerSuperSkull", true},
                                                                      {"LawnMowerBlack", false},
                                                                      {"Bull", false},
                                                                      {"", false}})
    EXPECT_EQ(CharactersData::CharacterBuyed(id), isOwned) << id;
  EXPECT_EQ(CharactersData::GetCurrentTypeAdditionalSettings(), T::accelerate);
}

TEST_F(CharactersDataTest, SelectingAndBuying) {
  // With false as the second argument an unowned character is refused and no event goes out; the
  // same call with true goes through.
  CharactersData::SelectCharacter("LawnMowerBlack", false);
  EXPECT_EQ(CharactersData::GetNameCurrentCharacter(), "LawnMowerWhite");
  EXPECT_EQ(Dispatched("DISPATCH_SELECT_LAWN_MOWER"), 0);

  CharactersData::SelectCharacter("LawnMowerBlack", true);
  EXPECT_EQ(CharactersData::GetNameCurrentCharacter(), "LawnMowerBlack");
  EXPECT_EQ(store().GetString("LastCharacter"), "LawnMowerWhite");
  EXPECT_EQ(Dispatched("DISPATCH_SELECT_LAWN_MOWER"), 1);

  // The purchase starts from LawnMowerWhite again, so LastCharacter must name it once more.
  Data::StoredProgress::DeleteAll();
  EXPECT_TRUE(CharactersData::CharacterBuy("LawnMowerBlack", true));
  EXPECT_EQ(store().GetString("statusBuyed_LawnMowerBlack"), "true");
  EXPECT_EQ(store().GetString("LastCharacter"), "LawnMowerWhite");
  EXPECT_EQ(store().GetString("statusSelect"), "LawnMowerBlack");
  EXPECT_EQ(Dispatched("DISPATCH_SELECT_LAWN_MOWER"), 2);

  // Buying without selecting leaves the selection alone.
  CharactersData::CharacterBuy("Bull", false);
  EXPECT_TRUE(CharactersData::CharacterBuyed("Bull"));
  EXPECT_EQ(CharactersData::GetNameCurrentCharacter(), "LawnMowerBlack");
}

// Stored text counts as a selection only if it matches a catalogue id exactly, including case.
// Otherwise the getters answer as if LawnMowerWhite were selected.
TEST_F(CharactersDataTest, OnlyCatalogueIdsAreEverSelected) {
  for (const char* stored :
       {"../../etc/passwd", "Characters/LawnMowerBlack", "", "LawnMowerSmile2", "lawnmowerwhite"}) {
    SCOPED_TRACE(stored);
    store().SetString("statusSelect", stored);
    EXPECT_EQ(CharactersData::GetNameCurrentCharacter(), "LawnMowerWhite");
    EXPECT_EQ(CharactersData::GetCurrentTypeAdditionalSettings(), T::accelerate);
  }
  // Koala differs from the fallback on purpose: had the bad id been stored, the getter would
  // return LawnMowerWhite instead.
  store().SetString("statusSelect", "Koala");
  CharactersData::SelectCharacter("../Levels/x", true);
  EXPECT_EQ(CharactersData::GetNameCurrentCharacter(), "Koala");
  EXPECT_EQ(Dispatched("DISPATCH_SELECT_LAWN_MOWER"), 0);
}

TEST_F(CharactersDataTest, FirstStarterPackPrizeSkipsThePlainMowers) {
  // The pack has 12 characters and LawnMowerWhite is already owned, which leaves 11. The first
  // draw holds back six of them, the five plain ones and LawnMowerEcoBlue, so five can come out.
  EXPECT_EQ(FirstDraws("PACK_ACCELERATE_AND_MUD"),
            (std::set<std::string>{"LawnMowerEcoGreen", "LawnMowerEcoPink", "LawnMowerEcoBlackBlue",
                                   "LawnMowerEcoBlackGreen", "LawnMowerEcoDarkOrange"}));
  // With six or fewer candidates left, the first draw takes from all of them.
  EXPECT_EQ(FirstDraws("PACK_ACCELERATE_AND_MUD",
                       {"LawnMowerBlack", "DefaultLawnMower", "LawnMowerGreen", "LawnMowerBlue", "LawnMowerOrange"}),
            (std::set<std::string>{"LawnMowerEcoBlue", "LawnMowerEcoGreen", "LawnMowerEcoPink", "LawnMowerEcoBlackBlue",
                                   "LawnMowerEcoBlackGreen", "LawnMowerEcoDarkOrange"}));
  // Ten of the eleven are owned here, so the single one left comes out for every seed, although it
  // was held back in the first case.
  EXPECT_EQ(
      FirstDraws("PACK_ACCELERATE_AND_MUD", {"LawnMowerEcoGreen", "LawnMowerEcoPink", "LawnMowerEcoBlackBlue",
                                             "LawnMowerEcoBlackGreen", "LawnMowerEcoDarkOrange", "LawnMowerBlack",
                                             "DefaultLawnMower", "LawnMowerGreen", "LawnMowerBlue", "LawnMowerOrange"}),
      (std::set<std::string>{"LawnMowerEcoBlue"}));
}

TEST_F(CharactersDataTest, OtherDrawsAreUniformOverTheUnownedCharacters) {
  EXPECT_EQ(FirstDraws("PACK_DEMOLISHER").size(), 12u);

  // After a first draw elsewhere, the starter pack's plain mowers come up too.
  std::set<std::string> later;
  for (int seed = 0; seed < 200; ++seed) {
    Data::StoredProgress::DeleteAll();
    // The flag must be cleared after the reset, because DeleteAll makes the next draw a first
    // prize again.
    CharactersData::SetIsFirstPrize(false);
    engine::Random::Seed(static_cast<uint64_t>(seed));
    std::string drawn;
    CharactersData::GetFreeRandomCharacter("PACK_ACCELERATE_AND_MUD", drawn);
    later.insert(drawn);
  }
  EXPECT_EQ(later.size(), 11u);
  EXPECT_TRUE(later.count("LawnMowerBlack"));
}

TEST_F(CharactersDataTest, ADrawOwnsAndSelectsAndAnEmptyPackGivesNothing) {
  engine::Random::Seed(7);
  std::string drawn;
  EXPECT_TRUE(GiftManager::GetGift("PACK_DEMOLISHER", drawn));
  EXPECT_TRUE(CharactersData::CharacterBuyed(drawn));
  EXPECT_EQ(store().GetString("statusBuyed_" + drawn), "true");
  EXPECT_EQ(CharactersData::GetNameCurrentCharacter(), drawn);
  EXPECT_EQ(Dispatched("DISPATCH_SELECT_LAWN_MOWER"), 1);
  EXPECT_FALSE(CharactersData::IsFirstPrize());
  // The stored flag runs opposite to IsFirstPrize: 1 means the first prize has been given.
  EXPECT_EQ(store().GetInt("IsFirstRandomCharacterPrize"), 1);

  Data::StoredProgress::DeleteAll();
  // Fresh progress already owns this whole pack. The failed draw clears the name left by the
  // earlier gift and leaves the first prize unused.
  EXPECT_FALSE(GiftManager::GetGift("animals.brackenmoor", drawn));
  EXPECT_EQ(drawn, "");
  EXPECT_TRUE(CharactersData::IsFirstPrize());
  EXPECT_FALSE(store().HasKey("IsFirstRandomCharacterPrize"));
  EXPECT_FALSE(GiftManager::GetGift("NO_SUCH_PACK", drawn));

  // A whole pack drawn one by one, then nothing is left.
  std::set<std::string> all;
  while (GiftManager::GetGift("PACK_ANIMALS_NORMAL", drawn)) all.insert(drawn);
  EXPECT_EQ(all.size(), 12u);
}

TEST_F(CharactersDataTest, ResourceCounts) {
  Listen("update_iron");
  // Taking from an empty stock is refused, and the count of 1 after AddResource shows that the
  // refusal sent no update event.
  EXPECT_FALSE(Data::ResorcesData::MinusResource("iron", 1));
  Data::ResorcesData::AddResource("iron", 3);
  EXPECT_EQ(store().GetInt("iron"), 3);
  EXPECT_EQ(Dispatched("update_iron"), 1);
  EXPECT_TRUE(Data::ResorcesData::MinusResource(Data::ResorcesData::IRON, 2));
  EXPECT_EQ(Data::ResorcesData::GetNumResource("iron"), 1);
  EXPECT_EQ(Dispatched("update_iron"), 2);
}
