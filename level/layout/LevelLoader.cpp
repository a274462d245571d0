/*
 * Turns level files into game objects with builders looked up by kind name. RegisterLevelPrefabs
 * finds the files and registers a callback for each; the callback runs Load, which reads the file
 * and passes the result to Build. Builders are looked up while a level is being built, so they
 * have to be registered before that. A kind without one is logged and left out, and the rest of
 * the level still gets built.
 */
#include "level/layout/LevelLoader.h"

#include <filesystem>
#include <map>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "foundation/GameElementsList.h"
#include "level/grid/LevelDataController.h"
#include "level/grid/LevelSetting.h"
#include "level/grid/StartPoint.h"

namespace {

// A static inside a function is created on first use, so a builder can be registered even during
// static initialisation, whatever order the source files are initialised in.
std::map<std::string, LevelLoader::CellBuilder>& CellKinds() {
  static std::map<std::string, LevelLoader::CellBuilder> kinds;
  return kinds;
}
std::map<std::string, LevelLoader::ObjectBuilder>& ObjectKinds() {
  static std::map<std::string, LevelLoader::ObjectBuilder> kinds;
  return kinds;
}
// Maps a resource path to the first problem of its last failed Load; a successful read removes the
// entry.
std::map<std::string, std::string>& Problems() {
  static std::map<std::string, std::string> problems;
  return problems;
}

}  // namespace

// Registering a kind again replaces its earlier builder.
void LevelLoader::RegisterCellKind(const std::string& kind, CellBuilder build) { CellKinds()[kind] = std::move(build); }
void LevelLoader::RegisterObjectKind(const std::string& kind, ObjectBuilder build) {
  ObjectKinds()[kind] = std::move(build);
}
bool LevelLoader::HasCellKind(const std::string& kind) { return CellKinds().count(kind) > 0; }
bool LevelLoader::HasObjectKind(const std::string& kind) { return ObjectKinds().count(kind) > 0; }
const LevelLoader::ObjectBuilder* LevelLoader::ObjectKind(const std::string& kind) {
  auto it = ObjectKinds().find(kind);
  return it == ObjectKinds().end() ? nullptr : &it->second;
}

std::optional<engine::Prefab> LevelLoader::CellTemplate(const std::string& kind) {
  auto it = CellKinds().find(kind);
  if (it == CellKinds().end()) return std::nullopt;
  // The template holds its own copy, so registering the kind again later does not change templates
  // already handed out.
  CellBuilder build = it->second;
  return engine::Prefab{kind, [kind, build](engine::GameObject& g) {
                          g.setTag(kind);
                          build(g);
                        }};
}

void LevelLoader::Build(engine::GameObject& root, const LevelFile& level) {
  engine::World& world = engine::World::Current();
  // Nothing wakes before the whole layout exists, so settings are set before their create
  // hooks and every element starts (and registers) in layout order.
  world.BeginBuild();

  auto* settings = root.AddComponent<LevelSetting>();
  settings->minXBorder = level.minXBorder;
  settings->maxXBorder = level.maxXBorder;
  settings->minZBorder = level.minZBorder;
  settings->maxZBorder = level.maxZBorder;
  settings->isNight = level.isNight;
  settings->numFailsBoxes = static_cast<uint8_t>(level.numFailsBoxes);
  if (!LevelDataController::root()) root.AddComponent<LevelDataController>();

  // Reports each missing kind once per build, at the first line that uses it: forty cells of one
  // unknown kind give a single message.
  std::set<std::string> unsupported;
  auto notYet = [&](int line, const std::string& kind) {
    if (unsupported.insert(kind).second)
      engine::Log::Error(level.file + ":" + std::to_string(line) + ": " + kind + " not supported yet");
  };

  // A generated level gets no start marker and no cells here, only its settings and its objects.
  if (!level.generated) {
    auto* marker = engine::GameObject::Create("StartPoint", &root.transform());
    marker->transform().setLocalPosition({static_cast<float>(level.start.x), 0, static_cast<float>(level.start.z)});
    marker->AddComponent<StartPoint>();

    // A cell with an object of its own kind (a Water, Mud or Spray entry, or a DestructibleBox on
    // a box) is built by that object alone, with the entry's fields.
    std::set<std::pair<std::string, std::string>> overridden;
    // Collected before the cells, which are built first and need to know what to leave out. The
    // key is kind plus cell, so a Water entry suppresses only the water on its cell and not the
    // other layer there.
    for (const LevelObject& o : level.objects) {
      const std::string kind = o.kind == "DestructibleBox" ? GameElementsList::BOX : o.kind;
      if (kind == "Water" || kind == "Mud" || kind == "Spray" || kind == GameElementsList::BOX)
        overridden.insert({kind, o.Point("at").ToString()});
    }
    auto* cells = engine::GameObject::Create("Cells", &root.transform());
    for (const Modules::Point& p : level.Cells()) {
      // Ground comes before the block standing on it; an empty kind means that layer has nothing
      // on this cell.
      for (const std::string& kind : {level.GroundAt(p), level.BlockAt(p)}) {
        if (kind.empty() || overridden.count({kind, p.ToString()})) continue;
        auto it = CellKinds().find(kind);
        if (it == CellKinds().end()) {
          notYet(level.RowLine(p), kind);
          continue;
        }
        auto* g = engine::GameObject::Create(kind + " " + p.ToString(), &cells->transform());
        g->setTag(kind);
        g->transform().setLocalPosition({static_cast<float>(p.x), 0, static_cast<float>(p.z)});
        // Runs last, so the builder finds the name, tag and position already set.
        it->second(*g);
      }
    }
  }

  auto* objects = engine::GameObject::Create("Objects", &root.transform());
  for (const LevelObject& o : level.objects) {
    auto it = ObjectKinds().find(o.kind);
    if (it == ObjectKinds().end()) {
      notYet(o.line, o.kind);
      continue;
    }
    auto* g = engine::GameObject::Create(o.kind, &objects->transform());
    // Unlike a cell, the object gets no tag or position here: both are left to the builder, which
    // receives the whole entry.
    it->second(*g, o);
  }
  // Closes the BeginBuild above; every path through the loops has to arrive here.
  world.EndBuild();
}

bool LevelLoader::Load(const std::string& resourcePath, engine::GameObject& root) {
  auto text = engine::Resources::LoadText(resourcePath);
  if (!text) {
    Problems()[resourcePath] = "no level file " + resourcePath;
    return false;
  }
  // The extension is added for messages only; the text was loaded with the path as given.
  const std::string file = resourcePath.ends_with(".json") ? resourcePath : resourcePath + ".json";
  LevelFile level;
  std::vector<LevelProblem> problems;
  // The same list serves both outcomes: problems are errors when Read fails, and warnings when it
  // succeeds and the level is built anyway.
  if (!LevelFile::Read(*text, file, level, problems)) {
    for (auto& p : problems) engine::Log::Error(p.ToString());
    Problems()[resourcePath] = problems.empty() ? file + ": cannot be read" : problems.front().ToString();
    return false;
  }
  Problems().erase(resourcePath);
  for (auto& p : problems) engine::Log::Warning(p.ToString());
  Build(root, level);
  return true;
}

// Also empty for a path that was never loaded, so an empty answer alone does not prove that the
// level was built.
std::string LevelLoader::ProblemOf(const std::string& resourcePath) {
  auto it = Problems().find(resourcePath);
  return it == Problems().end() ? "" : it->second;
}

// A missing Levels folder gives 0 instead of an exception, because the directory test takes an
// error code.
int LevelLoader::RegisterLevelPrefabs() {
  namespace fs = std::filesystem;
  const fs::path base = fs::path(engine::Resources::Root()) / "Levels";
  std::error_code ec;
  if (!fs::is_directory(base, ec)) return 0;
  int count = 0;
  for (auto it = fs::recursive_directory_iterator(base, ec); it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (ec) break;
    if (!it->is_regular_file() || it->path().extension() != ".json") continue;
    // Below the folder the walk started from, as written: no links to resolve for each file.
    fs::path rel = fs::path("Levels") / it->path().lexically_relative(base);
    // Drops the extension and uses forward slashes on every platform: SetA/One.json below the
    // folder becomes "Levels/SetA/One".
    std::string path = rel.replace_extension().generic_string();
    if (!engine::Resources::IsValidPath(path)) continue;
    // Captures only the path: the file is read and parsed when the callback runs, so a broken
    // level is still registered and counted.
    engine::Resources::RegisterPrefab(path, [path](engine::GameObject& root) { Load(path, root); });
    ++count;
  }
  return count;
}
