#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/Point.h"

class IGameElement;

// The level scene's record of what stands on each cell, keyed by the text of the cell's point.
// Every operation is static and acts on the scene's one grid (root). Without a grid in the scene
// each call logs "Add LevelDataController on scene", changes nothing and answers false, none,
// or the initial borders.
class LevelDataController : public engine::Component {
 public:
  BM_CLONEABLE(LevelDataController)
  LevelDataController() = default;
  LevelDataController(const LevelDataController& o) : engine::Component(o) {}  // a copy is an empty grid

  struct Cell {
    std::string kind;
    Modules::Point point;
  };

  // The borders start as the one cell (-6, 5) and only grow.
  int leftPointBorder = -6;
  int topPointBorder = 5;
  int rightPointBorder = -6;
  int downPointBorder = 5;
  std::vector<std::string> grassPlaceNotToEnergy;
  std::vector<engine::Weak<IGameElement>> dynamicalObstacles;
  std::vector<Modules::Point> exceptionThorns;
  // Kept across scenes until rebuilt.
  static std::vector<Modules::Point> PointsForThorns;

  static LevelDataController* root();

  static void RegisterCell(const Modules::Point& point, const std::string& type);
  static void SetFreeCell(const Modules::Point& point, const std::string& idCell);
  static bool IsFreeOrGrassCell(const Modules::Point& point);
  static bool AccessToMovePoint(const Modules::Point& point, bool isBox);
  static bool IsOutField(const Modules::Point& point);
  static int LeftBorder();
  static int RightBorder();
  static int TopPointBorder();
  static int DownPointBorder();
  static void RegisterDynamicalObstacle(IGameElement* element);
  static void UnRegisterDynamicalObstacle(IGameElement* element);
  static void RegisterGrassNotForEnergy(const Modules::Point& point);
  static void UnRegisterGrassNotForEnergy(const Modules::Point& point);
  // A random "Free" or "Grass" cell as (x, 0, z); for a fuel can (energyRequest) never a cell
  // listed as not for energy. None when there is no such cell: the caller places nothing.
  static std::optional<glm::vec3> GetRandomFreePos(bool energyRequest);
  static void RegisterExceptionsThorn(const Modules::Point& point);
  static void InitPosForThorn();
  // Takes a random spot off the list; none when the list is empty (the caller skips the rise).
  static std::optional<glm::vec3> GetRandomFreePosForThorn();
  // Puts a spot back; a spot already listed is not listed twice.
  static void ComebackPointFromThron(const Modules::Point& point);
  static glm::vec3 GetRandPoint(const std::vector<Modules::Point>& points);  // (0, 0, 0) when empty
  static glm::vec3 GetRandPointForThorn(const std::vector<Modules::Point>& points);

  // The cell's kind, or null when it was never registered.
  const std::string* CellKind(const Modules::Point& point) const;
  // Cells in the order their keys were first added.
  const std::vector<Cell>& Cells() const { return cells_; }

  void Awake() override;

 private:
  Cell* Find(const std::string& key);
  std::vector<Cell> cells_;
  std::unordered_map<std::string, size_t> index_;
};
