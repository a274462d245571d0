#pragma once
#include <array>
#include <optional>

#include <glm/vec3.hpp>

#include "combat/walkers/AnimalWalking.h"
#include "foundation/Point.h"

// The random runner: it runs 1 to 7 cells in one of the four directions, as far as the cells are
// open, then picks a direction afresh; a bump sends it back the way it came. Boxed in on all four
// sides it destroys itself.
class CrazyRivalWalking : public AnimalWalking {
 public:
  static constexpr std::array<glm::vec3, 4> vectors = {glm::vec3(0, 0, 1), glm::vec3(0, 0, -1), glm::vec3(-1, 0, 0),
                                                       glm::vec3(1, 0, 0)};
  glm::vec3 randomVector{0};

  void startAnimal() override;
  void goToLastPoint() override;
  void selectNextPointAndGo() override { selectNextPointAndGo(true); }
  void selectLastPointAndGo() override { selectNextPointAndGo(); }
  virtual void selectNextPointAndGo(bool changeVector);
  bool monsterWalker() const override { return true; }

  // The end of the next run, or none when every neighbour is closed.
  std::optional<Modules::Point> getRandomPoint(bool changeVector);
  std::optional<Modules::Point> searchFreeNeighborPoint(const Modules::Point& p);
  Modules::Point getPoint() const;

  void OnEnable() override;

  CrazyRivalWalking() = default;
  CrazyRivalWalking(const CrazyRivalWalking& o) : AnimalWalking(o) {}
  BM_CLONEABLE(CrazyRivalWalking)
};
