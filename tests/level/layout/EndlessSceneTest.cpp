// The endless set in the real level scene: the shipped layout builds its maze around the mower,
// and each cleared lawn loads the next, harder one while the run's count carries over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIProbe.h"
#include "foundation/LevelData.h"
#include "foundation/StartsData.h"
#include "level/flow/PauseGame.h"
#include "level/grid/GrassController.h"
#include "level/grid/IGameElement.h"
#include "level/grid/LevelDataController.h"
#include "level/layout/LevelDynamic.h"
#include "level/layout/LevelGenerator.h"
#include "level/layout/LevelLook.h"
#include "level/sim/Autopilot.h"
#include "level/sim/HeadlessRun.h"
#include "services/ads/AdManager.h"
#include "services/fakes/FakeFirstVideoNetwork.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

using Modules::Point;

// A lawn of six columns and three rows hanging from the grid's corner: only column 4 can hold
// walls, so the autopilot clears it in seconds.
const char* kSmallLawn = R"({"version": 1, "settings": {}, "objects": [
  {"kind": "LevelDynamic"},
  {"kind": "LevelGenerator", "at": [-6, 3], "width": 6, "height": 3, "numFreeLines": 0,
   "freeCellsI": 2, "freeCellsJ": 1, "grassCellsI": [1, 2, 3], "grassCellsJ": [0, 1, 2], "obstacles": ["Tree"]}]})";

class EndlessScene : public LevelPlayFixture {
 protected:
  void SetUp() override {
    LevelPlayFixture::SetUp();
    LevelDynamic::ResetRun();
  }

  static std::string Shipped() {
    std::ifstream in(std::string(BM_SOURCE_DIR) + "/resources/Levels/Dynamic/LevelDynamic.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Pilot() { engine::GameObject::Create("Autopilot")->AddComponent<Autopilot>(); }
  static int Grass() { return GameControllers::GrassController::instance()->totalCount; }
};

TEST_F(EndlessScene, TheShippedLayoutBuildsAMazeAroundTheMower) {
  engine::LogCapture log;
  engine::Random::Seed(11);
  Open(Shipped(), 0, "Dynamical");
  EXPECT_FALSE(log.Contains("not supported yet"));
  EXPECT_FALSE(log.Contains("StartPoint"));

  LevelGenerator* g = LevelGenerator::instance();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(LevelGenerator::GetPoint(), Point(-14, -5));
  int elements = 0, fence = 0;
  for (engine::Transform* t : g->parent->children()) {
    elements += t->gameObject()->GetComponent<IGameElement>() != nullptr;
    fence += t->gameObject()->name() == "Fence";
  }
  EXPECT_EQ(elements, 329);
  EXPECT_EQ(fence, 2 * 32 + 2 * 11) << "a hedge all round, one cell out";
  EXPECT_NEAR(g->complexity, 0.35f, 1e-6);
  int open = 0, trees = 0, hedges = 0;
  for (const auto& column : g->cells)
    for (const Cell& c : column) open += !c.isWall();
  for (engine::Transform* t : g->parent->children()) {
    if (!t->gameObject()->GetComponent<IGameElement>()) continue;
    trees += t->gameObject()->tag() == "Tree";
    hedges += t->gameObject()->tag() == "Border";
  }
  EXPECT_EQ(Grass(), open - 1);
  EXPECT_EQ(trees + hedges, 329 - Grass());
  EXPECT_GT(trees, 0);
  EXPECT_GT(hedges, 0);

  // The mower stands on the start cell, where nothing registered; the borders are the lawn's.
  EXPECT_EQ(Point::GetPoint(Position()), Point(0, 0));
  EXPECT_EQ(LevelDataController::root()->CellKind(Point(0, 0)), nullptr);
  EXPECT_EQ(LevelDataController::LeftBorder(), -14);
  EXPECT_EQ(LevelDataController::RightBorder(), 15);
  EXPECT_EQ(LevelDataController::DownPointBorder(), -5);
  EXPECT_EQ(LevelDataController::TopPointBorder(), 5);

  // Ground under every grass tile and under the bare start cell.
  engine::Transform* lawn = Game::Instance()->layout()->transform().Find("Ground/CutLawn");
  ASSERT_NE(lawn, nullptr);
  // Each tile shows one top of two triangles.
  const engine::Mesh& ground = *lawn->gameObject()->GetComponent<engine::MeshRenderer>()->mesh;
  int tops = 0;
  for (size_t i = 0; i + 2 < ground.indices.size(); i += 3) tops += ground.vertices[ground.indices[i]].normal.y > 0.5f;
  EXPECT_EQ(tops, 2 * (Grass() + 1));
}

TEST_F(EndlessScene, ClearedLawnsLoadHarderOnesAndTheRunCarriesOver) {
  engine::Random::Seed(5);
  Open(kSmallLawn, 0, "Dynamical");
  Pilot();
  const int first = Grass();
  const engine::Weak<Game> lawn1 = Game::Instance();
  ASSERT_TRUE(RunUntilReplaced(lawn1, 60));
  EXPECT_EQ(Count("levelClear"), 1);
  EXPECT_EQ(Count(LevelDynamic::ADD_GRASS), first);
  EXPECT_EQ(LevelDynamic::CurrentNumLevel(), 1);
  EXPECT_EQ(LevelDynamic::NumGrass, first);
  EXPECT_EQ(LevelDynamic::CurrentResult(), 0) << "a new lawn reads 0 until its first cut";
  EXPECT_EQ(LevelDynamic::NumRecordGrass(), first) << "the old lawn saved the run as it went";
  EXPECT_NEAR(LevelGenerator::instance()->complexity, 0.40f, 1e-6);
  // An endless lawn keeps no stars and no best time.
  EXPECT_EQ(Data::StartsData::GetNumStarsToLevel("Dynamical", 0), 0);
  EXPECT_EQ(LevelData::GetTimeLevelComplete(0, "Dynamical"), 0);

  Pilot();
  Frame();  // the new lawn's tiles start and are counted
  const int second = Grass();
  const engine::Weak<Game> lawn2 = Game::Instance();
  ASSERT_TRUE(RunUntilReplaced(lawn2, 60));
  EXPECT_EQ(LevelDynamic::CurrentNumLevel(), 2);
  EXPECT_EQ(LevelDynamic::NumGrass, first + second);
  EXPECT_EQ(LevelDynamic::NumRecordGrass(), first + second);
}

// The text of a part of the out-of-fuel screen, when it shows.
std::string ScreenText(const std::string& path) {
  engine::GameObject* g = engine::UIProbe::Find("OutOfEnergyGUI/Panel/" + path);
  return g ? g->GetComponent<engine::Text>()->text() : "(none)";
}

// The text of a display object under the level's canvas, found by its path.
std::string TextAt(const char* path) {
  engine::GameObject* canvas = engine::GameObject::Find("GameGUI");
  engine::Transform* t = canvas ? canvas->transform().Find(path) : nullptr;
  return t ? t->gameObject()->GetComponent<engine::Text>()->text() : "(none)";
}

TEST_F(EndlessScene, TheRunsCountAndRecordShowAtTheTopAndItsResultWithTheOutOfFuelLine) {
  store_.SetInt(LevelDynamic::RECORD, 2);
  engine::Random::Seed(5);
  Open(kSmallLawn, 0, "Dynamical");
  EXPECT_EQ(TextAt("GrassDynamicInfo/Grass cut"), "0000");
  EXPECT_EQ(TextAt("GrassDynamicInfo/Record"), "0002");
  EXPECT_EQ(TextAt("TimeInfo"), "(none)") << "the endless set has no timer";
  Command(Cmd::right);
  ASSERT_TRUE(RunUntil([] { return LevelDynamic::NumGrass >= 3; }, 5));
  EXPECT_EQ(TextAt("GrassDynamicInfo/Grass cut"), "000" + std::to_string(LevelDynamic::NumGrass));

  // Dry once: the out-of-fuel screen offers the continue (a video, here a ready fake), the
  // result and the record stand under its caption.
  AdManager::SetNetworks(std::make_shared<FakeFirstVideoNetwork>(), nullptr);
  Fuel().setNumFuel(0.003f);
  ASSERT_TRUE(RunUntil([this] { return Count("gameOver") > 0; }, 2));
  const int cut = LevelDynamic::NumGrass;
  Run(1.1);
  EXPECT_EQ(ScreenText("DynamicalResult/Result"), std::to_string(cut));
  EXPECT_EQ(ScreenText("DynamicalResult/Record"), "RECORD: 2");
  ASSERT_TRUE(engine::UIProbe::Click("OutOfEnergyGUI/Panel/ContinueOffer/Continue"));
  EXPECT_EQ(engine::UIProbe::Find("OutOfEnergyGUI/Panel/DynamicalResult"), nullptr);

  // Dry again: the run ends, its grass is the record and the screen says so.
  PauseGame::Play();
  Fuel().setNumFuel(0.003f);
  events_.clear();
  ASSERT_TRUE(RunUntil([this] { return Count("gameOver") > 0; }, 2));
  EXPECT_EQ(Count(LevelDynamic::CLEAR_PROGRESS), 1);
  EXPECT_EQ(LevelDynamic::CurrentResult(), cut);
  EXPECT_EQ(LevelDynamic::NumGrass, 0);
  EXPECT_EQ(store_.GetInt(LevelDynamic::RECORD), cut);
  Run(1.1);
  EXPECT_EQ(ScreenText("DynamicalResult/Result"), std::to_string(cut));
  EXPECT_EQ(ScreenText("DynamicalResult/Record"), "RECORD: " + std::to_string(cut));
  AdManager::ResetForTests();
}

// Every wall would pick from an empty list: the layout is refused where it is read.
TEST(EndlessLayout, WithoutObstaclesNoLawnIsBuiltAndTheRunnerRefusesIt) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(BM_TEST_OUTPUT_DIR) / "endless-no-obstacles";
  fs::create_directories(dir / "Levels/Dynamic");
  fs::copy_file(fs::path(BM_SOURCE_DIR) / "tests/level/layout/fixtures/endless_without_obstacles.json",
                dir / "Levels/Dynamic/LevelDynamic.json", fs::copy_options::overwrite_existing);
  const std::string problem =
      "Levels/Dynamic/LevelDynamic.json:12: LevelGenerator needs at least one obstacle in \"obstacles\" (\"Tree\" or "
      "\"Border\")";
  const std::string saved = engine::Resources::Root();
  engine::Resources::SetRoot(dir.string());
  {
    engine::World world;
    engine::LogCapture log;
    auto* root = engine::GameObject::Create("Level");
    EXPECT_FALSE(LevelLoader::Load("Levels/Dynamic/LevelDynamic", *root));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, problem));
    EXPECT_EQ(root->transform().childCount(), 0);
    EXPECT_EQ(LevelGenerator::instance(), nullptr);
  }
  HeadlessRun::Options o;
  o.set = "Dynamical";
  o.level = 0;
  const std::string refused = HeadlessRun::Check(o);
  EXPECT_TRUE(refused.ends_with("/" + problem)) << refused;
  engine::Resources::SetRoot(saved);
  engine::Resources::Clear();
}

}  // namespace
