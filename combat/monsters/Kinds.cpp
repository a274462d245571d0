/*
 * Turns a layout's description of a monster into components on one object, and registers the
 * builders with the level loader. MonsterObject is the loader's entry and leaves the choice of
 * walker to the layout's "walker" text, while a caller of BuildMonster may pass its own maker
 * instead. The numbers from the layout are fitted to the fields of Rival on the way.
 */
#include "combat/monsters/Kinds.h"

#include <algorithm>

#include "combat/hazards/AutoCreatorThorns.h"
#include "combat/monsters/CrazyRivalWalking.h"
#include "combat/monsters/DynamicRivalsController.h"
#include "combat/monsters/MonsterLooks.h"
#include "combat/monsters/RespawnTimer.h"
#include "combat/monsters/Rival.h"
#include "combat/monsters/RivalWalking.h"
#include "combat/walkers/AnimalAnimator.h"
#include "combat/walkers/AnimalWalking.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "foundation/GameElementsList.h"
#include "level/hud/HealthIndicator.h"
#include "level/layout/LevelLoader.h"

namespace {

using glm::vec3;

vec3 At(const Modules::Point& p) { return vec3(static_cast<float>(p.x), 0, static_cast<float>(p.z)); }

AnimalWalking* Walker(engine::GameObject& g, const std::string& kind) {
  if (kind == "random") return g.AddComponent<CrazyRivalWalking>();
  if (kind == "chase") return g.AddComponent<RivalWalking>();
  // Any other text gets the plain waypoint walker.
  return g.AddComponent<AnimalWalking>();
}

void MonsterObject(engine::GameObject& g, const LevelObject& o) {
  BuildMonster(g, o, o.String("model"));
  // The layer rides on the monster: a trap rises on each cell it walks over and sinks 2 s later.
  if (o.Bool("leavesThorns")) engine::GameObject::Create("ThornLayer", &g.transform())->AddComponent<AutoCreatorThorns>();
}

}  // namespace

// A monster: a solid 0.8 box on its body, a slightly larger sensor that meets other kinematic
// things (monsters, crates, the kennel), the tuft on a hopping body, and its walker.
AnimalWalking* BuildMonster(engine::GameObject& g, const LevelObject& o, const std::string& model,
                            AnimalWalking* (*walker)(engine::GameObject&)) {
  g.setName(model);
  g.setTag(GameElementsList::RIVAL);
  g.transform().setPosition(At(o.Point("at")));
  g.transform().setEulerAngles(vec3(0, 90, 0));  // facing the camera until it first walks
  const bool rigid = o.Bool("walkWithRigibody");
  auto* body = g.AddComponent<engine::Rigidbody>();
  body->isKinematic = !rigid;
  // When physics moves the monster it may slide over the lawn, but not tip, spin or leave its
  // height.
  if (rigid) body->constraints = engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY;
  g.AddComponent<engine::BoxCollider>(vec3(0.8f), vec3(0, 0.4f, 0));
  // Sticks out 0.05 beyond the solid box on each side, so it meets a neighbour just before the
  // boxes touch.
  g.AddComponent<engine::BoxCollider>(vec3(0.9f, 0.8f, 0.9f), vec3(0, 0.4f, 0))->isTrigger = true;
  MonsterLooks::Body(g, model)->AddComponent<AnimalAnimator>();
  // The radii follow the tuft: its ball has a radius of 0.36, which becomes 0.54 on a boss, whose
  // body is scaled by 1.5.
  MonsterLooks::Shadow(g, Rival::IsBossName(model) ? 0.55f : 0.38f);

  AnimalWalking* w = walker ? walker(g) : Walker(g, o.String("walker"));
  for (const Modules::Point& p : o.Points("waypoints")) w->pointsWalk.push_back(At(p));
  w->velocityWalk = o.Float("velocityWalk");
  w->walkWithRigibody = rigid;
  if (engine::SoundBank::Has("monsterGrowl")) w->voice.push_back(engine::SoundBank::Get("monsterGrowl"));

  auto* r = g.AddComponent<Rival>();
  // The limits match the narrow types. Unclamped, 200 would turn into -56 in an int8_t, and a
  // respawn time of 300 into 44 in a uint8_t. A health of 0 is raised to 1.
  r->numHealth = static_cast<int8_t>(std::clamp(o.Int("numHealth"), 1, 127));
  r->timeToRespawn = static_cast<uint8_t>(std::clamp(o.Int("timeToRespawn"), 0, 255));
  // Only the first listed point counts; with none, the field keeps its default.
  if (const auto back = o.Points("pointReincarnation"); !back.empty()) r->pointReincarnation = At(back.front());
  r->notRespawned = o.Bool("notRespawned");
  if (r->numHealth > 1) r->healthGUI = HealthIndicator::Attach(g);
  return w;
}

void RegisterMonsterKinds() {
  engine::Resources::RegisterPrefab(Rival::EXPLOSION_PATH, MonsterLooks::Explosion);
  engine::Resources::RegisterPrefab(RespawnTimer::PATH, MonsterLooks::RespawnMarker);
  // "Rival" stands for both kinds below, as they are registered together. The two prefabs above
  // are registered again on each call.
  if (LevelLoader::HasObjectKind("Rival")) return;
  LevelLoader::RegisterObjectKind("Rival", MonsterObject);
  LevelLoader::RegisterObjectKind("DynamicRivalsController", [](engine::GameObject& g, const LevelObject&) {
    g.AddComponent<DynamicRivalsController>();
  });
}
