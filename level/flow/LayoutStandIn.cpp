/*
 * Parses a layout file from disk, either to list its errors as text or to swap it in for one
 * level's layout prefab. Both uses go through the same read step. The file is parsed once, at
 * registration, and the registered scene builder reuses that copy each time it runs.
 */
#include "level/flow/LayoutStandIn.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "foundation/ScenesList.h"
#include "level/flow/Game.h"
#include "level/flow/LevelScene.h"
#include "level/layout/LevelFile.h"
#include "level/layout/LevelLoader.h"

namespace {

// False means only that the file could not be opened; a file with errors in it still returns true,
// with the errors left in problems.
bool Read(const std::string& file, LevelFile& level, std::vector<LevelProblem>& problems) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::stringstream text;
  text << in.rdbuf();
  LevelFile::Read(text.str(), file, level, problems);
  return true;
}

}  // namespace

std::vector<std::string> LayoutStandIn::Problems(const std::string& file) {
  LevelFile level;
  std::vector<LevelProblem> problems;
  if (!Read(file, level, problems)) return {"cannot read the layout file " + file};
  std::vector<std::string> lines;
  for (const LevelProblem& p : problems)
    if (!p.warning) lines.push_back(p.ToString());
  return lines;
}

bool LayoutStandIn::RegisterLevelScene(const std::string& file, const std::string& set, int level) {
  // Shared ownership, because the callbacks registered below outlive this call and go on using the
  // parsed level.
  auto layout = std::make_shared<LevelFile>();
  std::vector<LevelProblem> problems;
  if (file.empty() || !Read(file, *layout, problems)) {
    engine::SceneManager::RegisterScene(ScenesList::GAME_SCENE, "GameScene", BuildLevelScene);
    // An empty name asks for the plain scene, so that is a success; an unreadable file gives the
    // same scene but returns false.
    return file.empty();
  }
  // The scene registers the level's own layout as it is built; the file's takes its place.
  engine::SceneManager::RegisterScene(ScenesList::GAME_SCENE, "GameScene", [layout, set, level](engine::Scene& s) {
    BuildLevelScene(s);
    engine::Resources::RegisterPrefab(Game::LayoutPath(set, level),
                                      [layout](engine::GameObject& root) { LevelLoader::Build(root, *layout); });
  });
  return true;
}
