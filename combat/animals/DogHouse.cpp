/*
 * Keeps weak references to the intruders' colliders in the area and steers the dog by them: an
 * object's first collider sends it in, and it is called out once none is left. numRivals is
 * counted afresh from that list at each change, as the number of different objects.
 */
#include "combat/animals/DogHouse.h"

#include <algorithm>

#include "combat/animals/Dog.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/GameElementsList.h"
#include "services/achievements/AchievementsManager.h"

namespace GEL = GameElementsList;

bool DogHouse::Intruder(const engine::GameObject& g) {
  const std::string& tag = g.tag();
  return tag == GEL::TURFER || tag == GEL::RIVAL ||
         (tag == GEL::DESCTRUCTIBLE_DYNAMICAL_OBJECT && g.name().find("Quadrocopter") == std::string::npos);
}

void DogHouse::Awake() {
  if (!dog) dog = GetComponentInChildren<Dog>(true);
}

bool DogHouse::Counted(const engine::GameObject* g) const {
  for (const auto& c : inside_)
    if (const engine::Collider* col = c.get(); col && col->gameObject() == g) return true;
  return false;
}

void DogHouse::CountIntruders() {
  std::vector<const engine::GameObject*> seen;
  for (const auto& c : inside_)
    if (const engine::Collider* col = c.get())
      if (std::find(seen.begin(), seen.end(), col->gameObject()) == seen.end()) seen.push_back(col->gameObject());
  numRivals = static_cast<int>(seen.size());
}

void DogHouse::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* g = other.gameObject();
  if (!g || !Intruder(*g)) return;
  for (const auto& c : inside_)
    if (c.get() == &other) return;
  // Asked before the collider is added, since afterwards Counted would find the object by its own
  // new entry.
  const bool fresh = !Counted(g);
  inside_.emplace_back(&other);
  // A further collider is stored but not announced. With two colliders inside, one leaving keeps
  // the count at 1 and the dog stays in.
  if (!fresh) return;
  CountIntruders();
  if (dog) dog->playIn();
  AchievementsGame::AchievementsManager::RegisterAction("SCARED_DOGS");
}

void DogHouse::OnTriggerExit(engine::Collider& other) {
  engine::GameObject* g = other.gameObject();
  if (!g || !Intruder(*g)) return;
  // No word comes from what was switched off or removed inside: it is dropped now too.
  std::erase_if(inside_, [&other](const engine::Weak<engine::Collider>& c) {
    const engine::Collider* col = c.get();
    // A destroyed collider gives null, so that test must come before the ones that use the
    // pointer.
    return !col || col == &other || !col->enabled() || !col->gameObject()->activeInHierarchy();
  });
  CountIntruders();
  if (numRivals <= 0 && dog) dog->playOut();
}
