// Grass tiles and their counter: the cut share, the arrow over the last tile, tiles that boxes
// may not cross, and the cells barred to fuel cans.
#include <algorithm>

#include "foundation/Point.h"
#include "level/flow/PauseGame.h"
#include "level/grid/Grass.h"
#include "level/grid/GrassController.h"
#include "level/grid/LevelDataController.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

using GameControllers::GrassController;

// The tests cut tiles by calling destroy on them or by driving over them, then compare the
// controller's share, its arrow, the level's cells and the levelClear event.
class GrassCount : public LevelPlayFixture {
 protected:
  // Every tile of the lawn, in layout order.
  std::vector<Grass*> Tiles() {
    // The tiles are gathered once, before any cut, so an index keeps meaning the same tile while
    // others go.
    std::vector<Grass*> out;
    for (Grass* g : engine::GameObject::FindObjectsOfType<Grass>()) out.push_back(g);
    return out;
  }
  // The leading underscore is the mower's start and carries no grass, so the tile count is n:
  // Row(3) is four cells with three tiles.
  std::string Row(int n, char c = '.') { return std::string("_").append(static_cast<size_t>(n), c); }
};

TEST_F(GrassCount, PercentOfTheCutShare) {
  struct Case {
    std::vector<std::string> rows;
    std::vector<int> percents;  // after each cut
  };
  const Case cases[] = {
      {{Row(3)}, {33, 67, 100}},
      {{Row(8)}, {12, 25, 38, 50, 62, 75, 88, 100}},  // 12.5 and 37.5 go to the even neighbour
  };
  for (const Case& c : cases) {
    Open(Lawn(c.rows, {std::string(c.rows[0].size(), '.')}, 0, 0));
    std::vector<Grass*> tiles = Tiles();
    // The total must start afresh with each level: the second case expects 8, not 3 + 8.
    ASSERT_EQ(GrassController::instance()->totalCount, static_cast<int>(tiles.size()));
    for (size_t i = 0; i < tiles.size(); ++i) {
      tiles[i]->destroy();
      EXPECT_EQ(GrassController::instance()->percent(), c.percents[i]) << i;
    }
    EXPECT_EQ(Count("levelClear"), 1);
  }
}

// 199 of 200 is 99.5 percent, which rounding to the even neighbour would show as 100. The share
// has to stay at 99 while a tile still stands, since the level is not yet cleared.
TEST_F(GrassCount, OneTileLeftOfTwoHundredIsNinetyNinePercent) {
  std::vector<std::string> rows(10, Row(20));
  Open(Lawn(rows, std::vector<std::string>(10, std::string(21, '.')), 0, 0));
  std::vector<Grass*> tiles = Tiles();
  ASSERT_EQ(tiles.size(), 200u);
  // Stops one short of the end, so the last tile is left uncut.
  for (size_t i = 0; i + 1 < tiles.size(); ++i) tiles[i]->destroy();
  EXPECT_FLOAT_EQ(GrassController::instance()->progress(), 0.995f);
  EXPECT_EQ(GrassController::instance()->percent(), 99);
  EXPECT_EQ(Count("levelClear"), 0);
}

TEST_F(GrassCount, TheArrowShowsOverTheLastTileThreeRealSecondsLater) {
  Open(Lawn({Row(3)}, {"...."}, 0, 0));
  std::vector<Grass*> tiles = Tiles();
  engine::GameObject* arrow = GrassController::instance()->arrow;
  tiles[0]->destroy();
  // This cut leaves a single tile, and the three seconds count from here: 2.9 is just short of
  // them, 3.1 just past.
  tiles[1]->destroy();
  PauseGame::Pause();  // real time: it runs while paused too
  Run(2.9);
  EXPECT_FALSE(arrow->activeSelf());
  Run(0.2);
  EXPECT_TRUE(arrow->activeSelf());
  EXPECT_FLOAT_EQ(arrow->transform().position().x, tiles[2]->transform().position().x);
  EXPECT_FLOAT_EQ(arrow->transform().position().z, tiles[2]->transform().position().z);
  tiles[2]->destroy();
  EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(GrassCount, TilesThatBoxesMayNotCrossStayBarredAfterTheCut) {
  Open(Lawn({"_.,"}, {"..."}, 0, 0));
  const Modules::Point open(kLeft + 1, kTop), barred(kLeft + 2, kTop);
  auto* grid = LevelDataController::root();
  // CellKind gives a pointer that is null for an unregistered cell; both cells hold tiles here, so
  // it can be dereferenced.
  ASSERT_EQ(*grid->CellKind(barred), "GrassBlockBoxMoving");
  // Counts matches rather than asking whether there is one, so a cell listed twice would fail too.
  auto listed = [&](const Modules::Point& p) {
    const auto& l = grid->grassPlaceNotToEnergy;
    return std::count(l.begin(), l.end(), p.ToString());
  };
  EXPECT_EQ(listed(open), 1);
  EXPECT_EQ(listed(barred), 1);
  std::vector<Grass*> tiles = Tiles();
  // Has to be set before the mower cuts the tile: the cut takes a tile's cell off the list unless
  // this flag is up.
  tiles[1]->notForEnergyPlace = true;
  Command(Cmd::right);
  // Cutting the second tile clears the lawn and ends play, so both cuts are done when this
  // returns.
  ASSERT_TRUE(RunUntil([] { return !Game::PlayState(); }, 5));
  EXPECT_EQ(*grid->CellKind(open), "Free");
  EXPECT_EQ(*grid->CellKind(barred), "GrassBlockBoxMoving");
  EXPECT_EQ(listed(open), 0);
  EXPECT_EQ(listed(barred), 1);
  EXPECT_EQ(Count("levelClear"), 1);
}

TEST_F(GrassCount, TheLastTileEndsTheLevelWhileItStillStandsOnItsCell) {
  Open(Lawn({"_."}, {".."}, 0, 0));
  bool stood = false;
  // The cell is read inside the dispatch, because by the time destroy returns it may already be
  // free. The flag starts false, so the test also fails if the event is never sent.
  EventManager::SetDispatchObserver([&](const std::string& e) {
    if (e == "levelClear") stood = *LevelDataController::root()->CellKind(Modules::Point(kLeft + 1, kTop)) == "Grass";
  });
  Tiles()[0]->destroy();
  EXPECT_TRUE(stood);
}

}  // namespace
