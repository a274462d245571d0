/*
 * Checks the reader of level files and the loader that builds a scene from them. Most tests write
 * a small layout as text, read it and compare the reported problems word for word, line number
 * included, so moving a line inside such a text changes the expected result. The remaining tests
 * build a level, run one frame and ask the grid which kind each cell holds. Rows run from the
 * highest z down and columns from the lowest x up; in these texts a lawn's first column is x -6.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "level/flow/LevelScene.h"
#include "level/grid/LevelDataController.h"
#include "level/grid/LevelSetting.h"
#include "level/grid/StartPoint.h"
#include "level/layout/LevelFile.h"
#include "level/layout/LevelLoader.h"

namespace fs = std::filesystem;
using Modules::Point;

namespace {

// Binary mode keeps the bytes as they are on each platform. A file that cannot be opened gives an
// empty string and no error here; the reader then has to complain.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Drops the reader's verdict and returns its problems, warnings included, each printed with the
// prefix "test.json:" and its line. The level is handed out even when problems were found, so a
// test can inspect both.
std::vector<LevelProblem> Check(const std::string& text, LevelFile* out = nullptr) {
  LevelFile level;
  std::vector<LevelProblem> problems;
  LevelFile::Read(text, "test.json", level, problems);
  if (out) *out = level;
  return problems;
}

// The line counts from 1, and the message comes without the file name and line that the test puts
// before it.
struct FixtureCase {
  const char* file;
  int line;
  const char* message;
};

TEST(LevelFileCheck, EachBrokenFixtureGivesExactlyItsOneProblem) {
  const std::vector<FixtureCase> cases = {
      {"bad_legend", 6, "\"Tree\" is not a ground kind"},
      {"borders_differ", 8, "the grid's borders would be x -6..-2, z 3..5 but the lawn spans x -5..-2, z 3..5"},
      {"broken_json", 6, "broken JSON: expected ',' or '}'"},
      {"empty_lawn", 1, "the lawn has no cells: every row is empty"},
      {"endless_without_obstacles", 12,
       "LevelGenerator needs at least one obstacle in \"obstacles\" (\"Tree\" or \"Border\")"},
      {"hedge_without_button", 8, "the hedge at (-3, 4) has no button"},
      {"lawn_too_large", 6, "the lawn is 201 x 2 cells; the game shows at most 200 x 200"},
      {"missing_object_field", 12, "Portal needs \"exit\""},
      {"missing_settings", 1, "missing \"settings\""},
      {"missing_start", 1, "missing \"start\""},
      {"no_grass", 7, "the lawn has no grass"},
      {"object_off_lawn", 12, "Portal \"exit\" (9, 9) is off the lawn"},
      {"setting_out_of_range", 3, "setting \"minXBorder\" must be a number from -1000000 to 1000000"},
      {"start_on_water", 7, "the start (-5, 4) is not on drivable ground"},
      {"unequal_rows", 9, "ground row 3 is 3 long, not 4"},
      {"unknown_character", 8, "unknown ground character 'q' at column 3"},
      {"unknown_object_field", 12, "Portal has no field \"colour\""},
      {"unknown_object_kind", 12, "unknown object kind \"Dragon\""},
      {"thorn_boss_without_room", 12,
       "BigBoss raises 50 thorns but only 25 free or grass cells lie outside the thorn exceptions"},
      {"unreachable_free", 7,
       "1 free cell cannot be reached from the start (a coin may fall there), the first at (-1, 5)"},
      {"unreachable_grass", 7, "6 grass cells cannot be reached from the start, the first at (-3, 5)"},
      {"wrong_field_type", 17, "HedgeButton \"timeToEnable\" must be a whole number"},
      {"wrong_version", 3, "unsupported version (this game reads version 1)"},
  };
  const fs::path dir = fs::path(BM_SOURCE_DIR) / "tests/level/layout/fixtures";
  size_t files = 0;
  // Counts the files on disk, so a fixture added without a row above fails the test instead of
  // going unnoticed.
  for (auto& e : fs::directory_iterator(dir)) files += e.path().extension() == ".json";
  EXPECT_EQ(files, cases.size()) << "every fixture has its row here";
  for (const auto& c : cases) {
    const fs::path file = dir / (std::string(c.file) + ".json");
    LevelFile level;
    std::vector<LevelProblem> problems;
    EXPECT_FALSE(LevelFile::Read(ReadFile(file), file.string(), level, problems)) << c.file;
    // The message is built only when the count is not 1. If the list is not empty then, it has at
    // least two entries, so reading the second is within bounds.
    ASSERT_EQ(problems.size(), 1u) << c.file << ": " << (problems.empty() ? "" : problems[1].ToString());
    EXPECT_EQ(problems[0].ToString(), file.string() + ":" + std::to_string(c.line) + ": " + c.message);
  }
}

// In the first case ground row 2 has 3 cells where the first row has 4, and the block row beside
// it has 4. Two problems come out, because the block row is held against its own ground row of 3
// and not against the lawn's width.
TEST(LevelFileCheck, RowLengthProblemsNameTheLengthTheRowNeeds) {
  // A block row is measured against the ground row beside it.
  struct Case {
    const char* ground;
    const char* blocks;
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      {R"("....", "...", "....")",
       R"("....", "....", "....")",
       {"test.json:2: ground row 2 is 3 long, not 4", "test.json:3: block row 2 is 4 long, not 3"}},
      {R"("....", "....", "....")", R"("....", "...", "....")", {"test.json:3: block row 2 is 3 long, not 4"}},
  };
  for (const Case& c : cases) {
    const std::string text = std::string(R"({ "version": 1, "settings": {}, "start": [-6, 5],
  "ground": [)") + c.ground + "],\n  \"blocks\": [" +
                             c.blocks + R"(], "objects": [] })";
    std::vector<std::string> got;
    for (const auto& p : Check(text)) got.push_back(p.ToString());
    EXPECT_EQ(got, c.problems) << c.ground << " / " << c.blocks;
  }
}

// Warnings do not make the reader fail, so the loop over the problems is what turns a mere warning
// in a shipped level into a test failure.
TEST(LevelFileCheck, EveryShippedLevelPasses) {
  int count = 0;
  for (auto& e : fs::recursive_directory_iterator(fs::path(BM_SOURCE_DIR) / "resources/Levels")) {
    if (e.path().extension() != ".json") continue;
    ++count;
    LevelFile level;
    std::vector<LevelProblem> problems;
    EXPECT_TRUE(LevelFile::Read(ReadFile(e.path()), e.path().string(), level, problems));
    for (auto& p : problems) ADD_FAILURE() << p.ToString();
  }
  // Without this, a wrong or empty folder would let the test pass with nothing read.
  EXPECT_GT(count, 0);
}

// The grass at (-6, 3) has water on its open sides and is reached just through the portal, whose
// exit it is. Were portals ignored, the message would count 3 cells instead of 2. The two left
// over are the right-hand column at z 5 and 4.
TEST(LevelFileCheck, PortalsReachGrassAndDefaultsFillUnsetFields) {
  const std::string text = R"({
  "version": 1,
  "settings": {},
  "start": [-6, 5],
  "legend": { "ground": { "g": "Grass" } },
  "ground": [
    "_ww.",
    "www.",
    "gwww"
  ],
  "objects": [
    { "kind": "Portal", "at": [-6, 5], "exit": [-6, 3] },
    { "kind": "HedgeButton", "at": [-3, 5], "hedges": [] }
  ]
})";
  LevelFile level;
  auto problems = Check(text, &level);
  ASSERT_EQ(problems.size(), 1u);  // the top-right grass has no way in
  EXPECT_EQ(problems[0].ToString(),
            "test.json:7: 2 grass cells cannot be reached from the start, the first at (-3, 5)");
  ASSERT_EQ(level.objects.size(), 2u);
  // Neither field is given in the text, so these are the defaults of the kind.
  EXPECT_FALSE(level.objects[1].Bool("withTimer"));
  EXPECT_EQ(level.objects[1].Int("timeToEnable"), 5);
  EXPECT_EQ(level.GroundAt(Point(-6, 3)), "Grass");
}

// The crate at (-5, 4) can be pushed from (-6, 4) through (-4, 4) into the water at (-3, 4), which
// opens the way to all three grass cells. At (-6, 4) it leaves no cell to push from, and a tree or
// fence at (-4, 4) stops it on the way.
TEST(LevelFileCheck, WaterIsCrossedWhereACrateCanBeSunkAndKindsCheckTheirFields) {
  // A brook in column x = -3 with grass beyond; the start is at (-6, 5).
  struct Case {
    const char* name;
    const char* blocks;
    const char* objects;
    std::vector<std::string> problems;
  };
  const char* unreachable = "test.json:2: 3 grass cells cannot be reached from the start, the first at (-2, 5)";
  const Case cases[] = {
      {"a crate before the water", R"(".....", ".X...", ".....")", "", {}},
      {"no crate", R"(".....", ".....", ".....")", "", {unreachable}},
      {"nothing can stand behind it", R"(".....", "X....", ".....")", "", {unreachable}},
      {"a tree in its way", R"(".....", ".XT..", ".....")", "", {unreachable}},
      {"a fence in its way",
       R"(".....", ".X...", ".....")",
       R"({ "kind": "DestructibleStaticObj", "model": "Fence", "at": [-4, 4] })",
       {unreachable}},
      {"an unknown model",
       R"(".....", ".X...", ".....")",
       R"({ "kind": "DestructibleStaticObj", "model": "Dragon", "at": [-6, 3] })",
       {"test.json:5: DestructibleStaticObj \"model\" \"Dragon\" is not a known model (Crate, Fence)"}},
      {"a cat of no known make",
       R"(".....", ".X...", ".....")",
       R"({ "kind": "Cat", "model": "Dog", "at": [-6, 3] })",
       {"test.json:5: Cat \"model\" \"Dog\" is not a cat (\"\" or \"Robot\")"}},
      {"portals into each other",
       R"(".....", ".X...", ".....")",
       R"({ "kind": "Portal", "at": [-6, 3], "exit": [-5, 3] }, { "kind": "Portal", "at": [-5, 3], "exit": [-6, 3] })",
       {"test.json:5: Portal \"exit\" (-5, 3) is on a portal", "test.json:5: Portal \"exit\" (-6, 3) is on a portal"}},
      {"ivy nobody grows",
       R"(".....", ".X...", ".....")",
       R"({ "kind": "IvyManager", "ivy": [] })",
       {"test.json:5: warning: IvyManager \"ivy\" lists no ivy: the manager does nothing"}},
  };
  for (const Case& c : cases) {
    const std::string text = std::string(R"({ "version": 1, "settings": {}, "start": [-6, 5],
  "ground": ["___w.", "___w.", "___w."],
  "blocks": [)") + c.blocks + R"(],
  "objects": [
    )" + c.objects + R"(
  ] })";
    LevelFile level;
    std::vector<LevelProblem> problems;
    const bool good = LevelFile::Read(text, "test.json", level, problems);
    std::vector<std::string> got;
    for (const auto& p : problems) got.push_back(p.ToString());
    EXPECT_EQ(got, c.problems) << c.name;
    // A warning leaves the level usable, as in the ivy case; an error does not. No case mixes the
    // two, so looking at the first problem is enough.
    EXPECT_EQ(good, problems.empty() || problems[0].warning) << c.name;
  }
}

// The grid's borders come from the cells that register with it, not from the rows. The lawn spans
// z 4..5; if the lower cell does not register, the borders shrink to z 5..5 and the two disagree.
// An object's own flag can take its cell out even where the ground character alone would register.
TEST(LevelFileCheck, BordersCountOnlyCellsThatRegister) {
  // One column: the lower cell alone would widen the grid down to z 4.
  struct Case {
    const char* lower;
    const char* objects;
    bool differs;
  };
  const Case cases[] = {
      {"w", "", false},                                                           // water registers
      {"o", "", true},                                                            // a pit never does
      {"w", R"({ "kind": "Water", "at": [-6, 4], "initAsCell": false })", true},  // nor water told not to
      {"m", R"({ "kind": "Mud", "at": [-6, 4], "noRegister": true })", true},     // nor such mud
  };
  for (const Case& c : cases) {
    const std::string text = std::string(R"({ "version": 1, "settings": {}, "start": [-6, 5],
  "ground": [".", ")") + c.lower +
                             R"("], "objects": [)" + c.objects + "] }";
    const auto problems = Check(text);
    ASSERT_EQ(problems.size(), c.differs ? 1u : 0u) << c.lower << c.objects;
    if (c.differs) {
      EXPECT_EQ(problems[0].ToString(),
                "test.json:2: the grid's borders would be x -6..-6, z 5..5 but the lawn spans x -6..-6, z 4..5");
    }
  }
}

// A LevelGenerator among the objects marks the level as generated and lifts the need for rows and
// a start. Width and grass columns are not given here, so the values checked are defaults.
TEST(LevelFileCheck, EndlessLayoutNeedsNoRowsNorStart) {
  LevelFile level;
  EXPECT_TRUE(
      Check(R"({"version": 1, "settings": {}, "objects": [{"kind": "LevelGenerator", "obstacles": ["Tree"]}]})", &level)
          .empty());
  EXPECT_TRUE(level.generated);
  ASSERT_EQ(level.objects.size(), 1u);
  EXPECT_EQ(level.objects[0].Int("width"), 30);
  EXPECT_EQ(level.objects[0].Ints("grassCellsI"), (std::vector<int>{13, 14, 15, 16}));
}

// Every wall of the generated maze is one of the obstacles: they must exist and cost nothing.
TEST(LevelFileCheck, TheGeneratorNeedsWallsWithoutCostAndItsStartOnItsGrid) {
  // An empty second entry means that no problem is expected. Start column 30 is off the grid
  // because the default width of 30 allows 0 to 29. The case with width 1 also moves the start to
  // column 0, so that the width is the one thing wrong.
  const std::pair<const char*, const char*> cases[] = {
      {R"("obstacles": ["Tree", "Border"])", ""},
      {R"("height": 12)",
       "test.json:1: LevelGenerator needs at least one obstacle in \"obstacles\" (\"Tree\" or \"Border\")"},
      {R"("obstacles": [])",
       "test.json:1: LevelGenerator needs at least one obstacle in \"obstacles\" (\"Tree\" or \"Border\")"},
      {R"("obstacles": ["Tree", "Stone"])",
       "test.json:1: LevelGenerator obstacle \"Stone\" is not a wall without cost (\"Tree\" or \"Border\")"},
      {R"("obstacles": ["DestructibleStaticObj"])",
       "test.json:1: LevelGenerator obstacle \"DestructibleStaticObj\" is not a wall without cost (\"Tree\" or "
       "\"Border\")"},
      {R"("obstacles": ["Tree"], "freeCellsI": 30)", "test.json:1: LevelGenerator start cell [30, 5] is off its grid"},
      {R"("obstacles": ["Tree"], "width": 1, "freeCellsI": 0)",
       "test.json:1: LevelGenerator \"width\" must be at least 2"},
  };
  for (const auto& [fields, problem] : cases) {
    const auto problems = Check(
        std::string(R"({"version": 1, "settings": {}, "objects": [{"kind": "LevelGenerator", )") + fields + "}]}");
    if (!*problem) {
      // The first problem is read just when the check fails, and then the list is not empty.
      EXPECT_TRUE(problems.empty()) << fields << ": " << problems[0].ToString();
      continue;
    }
    ASSERT_EQ(problems.size(), 1u) << fields;
    EXPECT_EQ(problems[0].ToString(), problem) << fields;
  }
}

// A layout of the grid's own cell kinds: bare ground, border, trees, stones, sand, driftwood.
const char* kOwnKinds = R"({
  "version": 1,
  "settings": { "minXBorder": -1.5, "isNight": true, "numFailsBoxes": 2 },
  "start": [-5, 4],
  "legend": { "blocks": { "r": "Resource" } },
  "ground": [
    "____",
    "_.s_",
    "____"
  ],
  "blocks": [
    "####",
    "#.DT",
    "#Sr#"
  ],
  "objects": [ { "kind": "Fish", "pointOut": [-5, 3], "pointIn": [-5, 4] } ]
})";

// Cell (-4, 4) has a ground character and a driftwood block on it, and the grid must answer with
// the block. That holds as long as blocks register after the ground.
TEST(LevelLoad, BuildsCellsThatRegisterInLayoutOrder) {
  engine::World world;
  engine::LogCapture log;
  LevelFile level;
  ASSERT_TRUE(Check(kOwnKinds, &level).empty());
  // The kinds have to be known before Build looks them up.
  RegisterLevelKinds();
  auto* root = engine::GameObject::Create("Level");
  LevelLoader::Build(*root, level);
  // The cells register with the grid during this frame; the grid is queried after it.
  world.Frame(1.0 / 60);

  LevelDataController* grid = LevelDataController::root();
  ASSERT_NE(grid, nullptr);
  const std::vector<std::pair<Point, const char*>> expected = {
      {{-6, 5}, "Border"}, {{-3, 5}, "Border"}, {{-4, 4}, "Driftwood"},
      {{-3, 4}, "Tree"},   {{-5, 3}, "Stone"},  {{-4, 3}, "Resource"},
  };
  for (auto& [p, kind] : expected) {
    // Null means that nothing registered at the cell, so it is checked before the kind is read.
    const std::string* k = grid->CellKind(p);
    ASSERT_NE(k, nullptr) << p.ToString();
    EXPECT_EQ(*k, kind) << p.ToString();
  }
  EXPECT_EQ(LevelDataController::LeftBorder(), -6);
  EXPECT_EQ(LevelDataController::RightBorder(), -3);
  EXPECT_EQ(LevelDataController::DownPointBorder(), 3);
  EXPECT_EQ(LevelDataController::TopPointBorder(), 5);
  EXPECT_EQ(StartPoint::GetPosition(), glm::vec3(-5, 0, 4));
  ASSERT_NE(LevelSetting::root(), nullptr);
  EXPECT_FLOAT_EQ(LevelSetting::root()->minXBorder, -1.5f);
  // Not among the settings in the text, so this is the default, while minXBorder above was
  // overridden.
  EXPECT_FLOAT_EQ(LevelSetting::root()->maxXBorder, 7.2f);
  EXPECT_TRUE(LevelSetting::IsNight());
  EXPECT_EQ(LevelSetting::root()->numFailsBoxes, 2);

  // Trees and borders block, stones and sand are triggers, all tagged by kind.
  auto* tree = engine::GameObject::Find("Tree x=-3; z=4");
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->tag(), "Tree");
  EXPECT_FALSE(tree->GetComponent<engine::Collider>()->isTrigger);
  auto* stone = engine::GameObject::Find("Stone x=-5; z=3");
  ASSERT_NE(stone, nullptr);
  EXPECT_TRUE(stone->GetComponent<engine::Collider>()->isTrigger);

  // Whether a builder for this kind is registered depends on what is linked in. Without one, the
  // load goes on and logs the line of the object, 16 in the text above.
  if (!LevelLoader::HasObjectKind("Fish")) {
    EXPECT_TRUE(log.Contains("test.json:16: Fish not supported yet"));
  }
}

// The same file is read twice by different routes: straight from the source tree for the expected
// values, and as a prefab by resource path for the built scene.
TEST(LevelLoad, ShippedLevelsLoadByTheirResourcePath) {
  // The first campaign level, as the level scene asks for it, builds what its file describes.
  const fs::path path = fs::path(BM_SOURCE_DIR) / "resources/Levels/Normal/Level001.json";
  LevelFile file;
  std::vector<LevelProblem> problems;
  ASSERT_TRUE(LevelFile::Read(ReadFile(path), path.string(), file, problems));

  engine::World world;
  engine::LogCapture log;
  RegisterLevelKinds();
  // Has to run before LoadPrefab, which finds the level by the name registered here.
  EXPECT_GE(LevelLoader::RegisterLevelPrefabs(), 2);
  const engine::Prefab* prefab = engine::Resources::LoadPrefab("Levels/Normal/Level001");
  ASSERT_NE(prefab, nullptr);
  engine::GameObject* layout = engine::GameObject::Instantiate(*prefab);
  world.Frame(1.0 / 60);
  EXPECT_NE(layout->GetComponent<LevelSetting>(), nullptr);
  EXPECT_EQ(StartPoint::GetPosition(), glm::vec3(file.start.x, 0, file.start.z));
  EXPECT_FALSE(log.Contains("Add Gameobject StartPoint on scene"));
  // Blocks register after the ground under them, so the grid holds each block of the grid's own kinds.
  int blocks = 0;
  for (const Point& p : file.Cells()) {
    const std::string kind = file.BlockAt(p);
    // Other block kinds are skipped, since the test makes no claim about what the grid holds for
    // them.
    if (kind != "Border" && kind != "Tree" && kind != "Stone" && kind != "Driftwood" && kind != "Resource") continue;
    ++blocks;
    const std::string* k = LevelDataController::root()->CellKind(p);
    ASSERT_NE(k, nullptr) << p.ToString();
    EXPECT_EQ(*k, kind) << p.ToString();
  }
  // Guards against a level without such blocks, where the loop would have compared nothing.
  EXPECT_GT(blocks, 0);
  engine::Resources::Clear();
}

// The file has valid settings but no ground rows. The settings must not be applied either, so the
// root is expected to stay without children and without a LevelSetting.
TEST(LevelLoad, BadFileBuildsNothingAndNamesFileAndLine) {
  const fs::path dir = fs::path(BM_TEST_OUTPUT_DIR) / "levels-bad";
  fs::create_directories(dir / "Levels/Broken");
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before Load reads it.
  std::ofstream(dir / "Levels/Broken/Level001.json")
      << "{\n  \"version\": 1,\n  \"settings\": {},\n  \"start\": [0, 0]\n}\n";
  const std::string saved = engine::Resources::Root();
  // The resource root is shared by the whole program. It is put back once the world below is gone,
  // and Clear then drops what was loaded, so later tests start from the usual folder.
  engine::Resources::SetRoot(dir.string());
  {
    engine::World world;
    engine::LogCapture log;
    auto* root = engine::GameObject::Create("Level");
    EXPECT_FALSE(LevelLoader::Load("Levels/Broken/Level001", *root));
    EXPECT_TRUE(log.Contains("Levels/Broken/Level001.json:1: missing \"ground\" rows"));
    EXPECT_EQ(root->transform().childCount(), 0);
    EXPECT_EQ(root->GetComponent<LevelSetting>(), nullptr);
  }
  engine::Resources::SetRoot(saved);
  engine::Resources::Clear();
}

}  // namespace
