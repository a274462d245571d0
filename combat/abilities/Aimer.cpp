#include "combat/abilities/Aimer.h"

#include "combat/abilities/BombLooks.h"
#include "combat/monsters/Rival.h"
#include "engine/core/GameObject.h"

void Aimer::init(Rival* _rival) {
  rival = _rival;
  MoveToRival();
  gameObject()->SetActive(false);
}

void Aimer::MoveToRival() {
  Rival* r = rival.get();
  if (!r) return;
  const glm::vec3 at = r->transform().position();
  transform().setPosition(glm::vec3(at.x, transform().position().y, at.z));
}

void Aimer::OnEnable() { StartRoutine(Follow()); }

// After the frame's moves, so the mark sits on the monster where it is drawn.
engine::Routine Aimer::Follow() {
  while (gameObject()->activeInHierarchy()) {
    co_await engine::EndOfFrame();
    MoveToRival();
  }
}

Aimer* Aimer::Build() {
  engine::GameObject* g = engine::GameObject::Create("Aimer");
  g->transform().setPosition(glm::vec3(0, 0.3f, 0));  // over the grass
  auto* a = g->AddComponent<Aimer>();
  a->iconBomb = &BombLooks::AimerMark(*g)->transform();
  return a;
}
