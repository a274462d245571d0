// The bonus sets' screen (scene 15): three sets of twelve cells opening one after another.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/widgets/Text.h"
#include "foundation/LevelData.h"
#include "foundation/ScenesList.h"
#include "foundation/StartsData.h"
#include "foundation/SuperPackData.h"
#include "ui/MenuSceneFixture.h"
#include "ui/framework/Star.h"
#include "ui/ranks/WindowCurrentRank.h"
#include "ui/select/ItemSuperLevel.h"

namespace {

// Fixture for the bonus sets, with the twelve levels of each of the three sets laid out, so that
// the stored progress alone decides which cells are open. As in the level selection, a test stores
// progress before loading the scene.
class SuperLevelsTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    for (const char* set : {"Terminator", "Paradise", "Sweet"})
      for (int n = 1; n <= 12; ++n) LayOut(set, n);
  }
  ItemSuperLevel* Cell(const std::string& set, int n) {
    // The level numbers repeat in the three sets, so the set and the number must both match. The
    // result is nullptr when no cell does.
    for (ItemSuperLevel* c : engine::GameObject::FindObjectsOfType<ItemSuperLevel>())
      if (c->typeLevel() == set && c->numLevel == n) return c;
    return nullptr;
  }
  // The first of the cell's unblock objects stands for its state: visible in the scene means open.
  static bool Open(ItemSuperLevel* c) { return c->unblockGUI.front()->activeInHierarchy(); }
  static int Lit(ItemSuperLevel* c) {
    int n = 0;
    // Counts the stars whose lit object is visible, so a cell without stars gives 0.
    for (Star* s : c->stars) n += s->enabledGO->activeInHierarchy() ? 1 : 0;
    return n;
  }
};

TEST_F(SuperLevelsTest, FreshProgressOpensTheFirstLevelOfEachSet) {
  Load(ScenesList::SUPER_LEVELS);
  // Three sets of twelve.
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<ItemSuperLevel>().size(), 36u);
  for (const char* set : {"Terminator", "Paradise", "Sweet"}) {
    ASSERT_NE(Cell(set, 1), nullptr) << set;
    EXPECT_TRUE(Open(Cell(set, 1))) << set;
    EXPECT_EQ(Lit(Cell(set, 1)), 0) << set;
    EXPECT_FALSE(Open(Cell(set, 2))) << set;
  }
  // Called directly on the cell, so the refusal must come from openLevel itself and not from a
  // click that fails to arrive.
  Cell("Paradise", 2)->openLevel();
  EXPECT_EQ(Requested(), -1) << "a locked cell opens nothing";
}

TEST_F(SuperLevelsTest, ClearingALevelOpensTheNextAndShowsItsStars) {
  // What clearing Terminator 3 with two stars leaves.
  for (int n = 2; n <= 4; ++n) Data::SuperPackData::UnlockLevel(n, "Terminator");
  // Unlocking went up to level 4, so 4 is open and 5 is the first locked one. The stars belong to
  // level 3, the one just cleared.
  Data::StartsData::SaveNumStarsToLevel("Terminator", 3, 2);
  Load(ScenesList::SUPER_LEVELS);
  EXPECT_TRUE(Open(Cell("Terminator", 4)));
  EXPECT_FALSE(Open(Cell("Terminator", 5)));
  EXPECT_EQ(Lit(Cell("Terminator", 3)), 2);
  EXPECT_EQ(Cell("Terminator", 4)->labelNumLevel->text(), "4");
  Cell("Terminator", 4)->openLevel();
  EXPECT_EQ(LevelData::GetCountGamingLevel(4, "Terminator"), 1);
  EXPECT_EQ(Requested(), ScenesList::GAME_SCENE);
}

TEST_F(SuperLevelsTest, EscapeGoesHomeUnlessTheRankListIsOpen) {
  Load(ScenesList::SUPER_LEVELS);
  WindowCurrentRank::Open();
  Command(Cmd::close);
  EXPECT_EQ(Requested(), -1);
  // Separates the two commands: the first close ends with the list, and the second one then leaves
  // the screen.
  Frames(2);
  Command(Cmd::close);
  EXPECT_EQ(Requested(), ScenesList::MAIN_SCENE);
}

}  // namespace
