/*
 * Checks which resource paths are accepted, how a registered prefab is looked up and instantiated,
 * and how the folder that holds the resources is chosen. The root is state shared through static
 * calls, so the test that changes it saves the old value and puts it back. The root search runs
 * over a scratch folder tree, which is removed both before and after use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

using namespace engine;

TEST(Resources, PathsAreChecked) {
  struct Row {
    const char* path;
    bool ok;
  };
  const Row rows[] = {{"Levels/Normal/Level001", true},
                      {"Characters/LawnMowerWhite", true},
                      {"a/b-c_d.e", true},
                      {"../etc/passwd", false},
                      {"Levels/../../x", false},
                      {"/abs/path", false},
                      {"Levels/Nor mal", false},
                      {"Levels\\x", false},
                      {"", false},
                      {"a;rm -rf", false},
                      {"..", false}};
  for (const Row& r : rows) EXPECT_EQ(Resources::IsValidPath(r.path), r.ok) << r.path;
}

TEST(Resources, SamePathSameAssetAndMissingLogsOnce) {
  World w;
  Resources::RegisterPrefab("Test/Thing", [](GameObject& g) { g.setTag("Thing"); });
  const Prefab* a = Resources::LoadPrefab("Test/Thing");
  EXPECT_EQ(a, Resources::LoadPrefab("Test/Thing"));
  // The clone's name comes from the last path segment: "Test/Thing" gives "Thing(Clone)".
  EXPECT_EQ(GameObject::Instantiate(*a)->name(), "Thing(Clone)");
  LogCapture log;
  EXPECT_EQ(Resources::LoadPrefab("Test/Missing"), nullptr);
  EXPECT_EQ(log.Count("Test/Missing"), 1);
  // A refused path returns null just as a missing prefab does, so the log text is what tells the
  // two apart.
  EXPECT_EQ(Resources::LoadPrefab("../x"), nullptr);
  EXPECT_TRUE(log.Contains("refused"));
}

TEST(Resources, AMissingRootIsNamed) {
  const std::string root = Resources::Root();
  EXPECT_EQ(Resources::RootProblem(), "");
  Resources::SetRoot("/no/such/game/files");
  EXPECT_EQ(Resources::RootProblem(), "the game's files are missing: there is no folder /no/such/game/files");
  // The checks above are EXPECT, not ASSERT, so a failed one still reaches this restore.
  Resources::SetRoot(root);
}

TEST(Resources, TheRootIsGivenElseInstalledBesideTheGameElseTheSourceTree) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(BM_TEST_OUTPUT_DIR) / "resource-roots";
  fs::remove_all(dir);
  // prefix has both bin and share/brackenmoor, bare has only bin; that difference separates an
  // installed game from a build-tree run.
  const fs::path prefix = dir / "prefix", source = dir / "source", bare = dir / "bare";
  fs::create_directories(prefix / "share" / "brackenmoor");
  fs::create_directories(prefix / "bin");
  fs::create_directories(bare / "bin");
  fs::create_directories(source);
  const std::string installed = (prefix / "share" / "brackenmoor").string();
  // Neither executable is created: the search is given only their paths, and
  // <prefix>/bin/brackenmoor leads to <prefix>/share/brackenmoor.
  const std::string game = (prefix / "bin" / "brackenmoor").string(), elsewhere = (bare / "bin" / "brackenmoor").string();
  const struct {
    const char* why;
    std::string given, executable, sourceTree, want;
  } cases[] = {
      {"given wins, even when missing", "/given/files", game, source.string(), "/given/files"},
      {"installed beside the game", "", game, source.string(), installed},
      {"a build-tree run", "", elsewhere, source.string(), source.string()},
      {"no executable known", "", "", source.string(), source.string()},
      {"nothing there: the installed place is named", "", elsewhere, (dir / "gone").string(),
       (bare / "share" / "brackenmoor").string()},
  };
  for (const auto& c : cases) EXPECT_EQ(Resources::FindRoot(c.given, c.executable, c.sourceTree), c.want) << c.why;
  fs::remove_all(dir);
}
