#include <gtest/gtest.h>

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
  EXPECT_EQ(GameObject::Instantiate(*a)->name(), "Thing(Clone)");
  LogCapture log;
  EXPECT_EQ(Resources::LoadPrefab("Test/Missing"), nullptr);
  EXPECT_EQ(log.Count("Test/Missing"), 1);
  EXPECT_EQ(Resources::LoadPrefab("../x"), nullptr);
  EXPECT_TRUE(log.Contains("refused"));
}

TEST(Resources, AMissingRootIsNamed) {
  const std::string root = Resources::Root();
  EXPECT_EQ(Resources::RootProblem(), "");
  Resources::SetRoot("/no/such/game/files");
  EXPECT_EQ(Resources::RootProblem(), "the game's files are missing: there is no folder /no/such/game/files");
  Resources::SetRoot(root);
}
