#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "level/layout/LevelFile.h"

// Builds a level layout from its file. Each cell kind and object kind is built by the code that
// owns it, registered here by kind name; a kind whose code is not registered yet is declared by
// the format and skipped with "FILE:LINE: <kind> not supported yet".
class LevelLoader {
 public:
  // Fills a new object standing on the cell (named and tagged by its kind, at (x, 0, z)).
  using CellBuilder = std::function<void(engine::GameObject& cell)>;
  // Fills a new object for one entry of "objects" (named by its kind, under the layout).
  using ObjectBuilder = std::function<void(engine::GameObject& object, const LevelObject& entry)>;
  static void RegisterCellKind(const std::string& kind, CellBuilder build);
  static void RegisterObjectKind(const std::string& kind, ObjectBuilder build);
  static bool HasCellKind(const std::string& kind);
  static bool HasObjectKind(const std::string& kind);
  // A template of one cell kind: a new object tagged by the kind and filled by its builder, as
  // the rows' cells are. None when no code builds the kind.
  static std::optional<engine::Prefab> CellTemplate(const std::string& kind);
  // The registered builder of an object kind, or null.
  static const ObjectBuilder* ObjectKind(const std::string& kind);

  // Makes every level file under the resource root's Levels/ loadable as the template
  // "Levels/<Set>/<Name>" (the path the level scene asks for). Gives the number registered.
  static int RegisterLevelPrefabs();

  // Builds the layout under root: settings, the grid (when the scene has none), the start
  // marker, one object per ground cell and per block in row order (under "Cells"), then the
  // objects (under "Objects"). A cell that has an object entry of its own kind (Water, Mud,
  // Spray, or DestructibleBox on a box) is left to that entry's builder.
  static void Build(engine::GameObject& root, const LevelFile& level);
  // Reads the file at the resource path and builds it; a bad file logs every problem as
  // FILE:LINE, builds nothing and gives false.
  static bool Load(const std::string& resourcePath, engine::GameObject& root);
  // The first problem the last Load of the path met ("FILE:LINE: message"); empty when it built.
  static std::string ProblemOf(const std::string& resourcePath);
};
