/*
 * Teaches the level loader to build the attacking monsters and bosses.
 * RegisterAttackingMonsterKinds maps each kind name to a builder, and the loader's LevelObject
 * supplies that builder's settings. A builder first has BuildMonster make the common monster, then
 * adds the attack's looks to its body and the attack component with its zones, sounds and
 * animator. Numbers from the layout are clamped where they go into a narrow range.
 */
#include "combat/monsters/AttackKinds.h"

#include <algorithm>

#include "combat/monsters/AttackLooks.h"
#include "combat/monsters/BossBigMongrass.h"
#include "combat/monsters/CrazyRivalWalkingBoss.h"
#include "combat/monsters/Kinds.h"
#include "combat/monsters/RivalBoxer.h"
#include "combat/monsters/RivalExplosionZone.h"
#include "combat/monsters/RivalGun.h"
#include "combat/monsters/RivalSpittleBoss.h"
#include "combat/weapons/Shockwave.h"
#include "combat/weapons/ShockwaveRing.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Particles.h"
#include "level/layout/LevelLoader.h"

namespace {

using glm::vec3;

// Seconds of the bosses' "Shot" and of the boxer's jump, and when in each the shot or the
// landing comes.
constexpr float kSpitShot = 0.6f, kSpitFire = 0.3f;
constexpr float kCrazyShot = 0.5f, kCrazyFire = 0.25f;
constexpr float kJump = 0.8f, kLanding = 0.5f;

// Looks are hung on the child named "Body"; a monster without one carries them itself.
engine::GameObject& Body(engine::GameObject& monster) {
  engine::Transform* b = monster.transform().Find("Body");
  return b ? *b->gameObject() : monster;
}

// A trigger zone riding on the monster with a body of its own, so what meets the zone is not
// taken for a bump into the monster.
engine::GameObject* Zone(engine::GameObject& monster, const char* name, vec3 size, vec3 centre) {
  engine::GameObject* z = engine::GameObject::Create(name, &monster.transform());
  z->AddComponent<engine::Rigidbody>()->isKinematic = true;
  z->AddComponent<engine::BoxCollider>(size, centre)->isTrigger = true;
  return z;
}

// Play on awake is switched off here, and callers that want it switch it on again. A clip the
// sound bank lacks leaves a source without a clip instead of being requested.
engine::AudioSource* Sound(engine::GameObject& g, const char* clip) {
  auto* a = g.AddComponent<engine::AudioSource>();
  a->setPlayOnAwake(false);
  if (engine::SoundBank::Has(clip)) a->setClip(engine::SoundBank::Get(clip));
  return a;
}

void ShooterObject(engine::GameObject& g, const LevelObject& o) {
  BuildMonster(g, o, o.String("model"));
  engine::GameObject* spit = AttackLooks::SpitTube(Body(g));
  // The box begins half a unit in front of the monster and ends at the reach. For a reach of 4 it
  // is 3.5 long with its centre at 2.25, so it spans 0.5 to 4 along x.
  engine::GameObject* zone = Zone(g, "RivalGun", vec3(RivalGun::DEFAULT_REACH - 0.5f, 0.6f, RivalGun::WIDTH),
                                  vec3(0.25f + RivalGun::DEFAULT_REACH * 0.5f, 0.3f, 0));
  engine::GameObject* stripe = engine::GameObject::Create("GunBody", &zone->transform());
  AttackLooks::SpitStripe(*stripe);
  engine::GameObject* end = engine::GameObject::Create("DefaultEnd", &zone->transform());
  // Marks the far end of the unobstructed spit, level with the far side of the zone.
  end->transform().setLocalPosition(vec3(RivalGun::DEFAULT_REACH, 0, 0));
  auto* gun = zone->AddComponent<RivalGun>();
  gun->particles = spit->GetComponent<engine::ParticleEmitter>();
  // The gun sits on the zone, but fires from the monster's own transform and keeps that as its
  // monster too.
  gun->firePoint = &g.transform();
  gun->monster = &g.transform();
  gun->bodyGun = &stripe->transform();
  gun->defaultPoitEndGun = &end->transform();
  gun->energyDamage = o.Float("energyDamage");
  gun->audioSource = Sound(*zone, "Audio/Commics/SPIT");
  // Called last, once the stripe, the end point and the other references it may need are in place.
  gun->UpdateGunLengthWithMinDist();
}

void ExploderObject(engine::GameObject& g, const LevelObject& o) {
  BuildMonster(g, o, o.String("model"));
  AttackLooks::BlinkingSpots(Body(g));
  engine::GameObject* zone = Zone(g, "RivalExplosionZone", vec3(RivalExplosionZone::SIDE, 0.8f, RivalExplosionZone::SIDE),
                                  vec3(0, 0.4f, 0));
  auto* z = zone->AddComponent<RivalExplosionZone>();
  // The field holds a signed byte, so a layout value of 200 becomes 127 rather than wrapping to a
  // negative number. Negative values become 0.
  z->numDamage = static_cast<int8_t>(std::clamp(o.Int("numDamage"), 0, 127));
  z->energyDamage = o.Float("energyDamage");
}

void BoxerObject(engine::GameObject& g, const LevelObject& o) {
  BuildMonster(g, o, o.String("model"));
  AttackLooks::Gloves(Body(g));
  auto* b = g.AddComponent<RivalBoxer>();
  b->animator = AttackLooks::JumpAnimator(g, kJump, kLanding);
  b->timeToJump = o.Float("timeToJump");
  b->shakeCamera = o.Bool("shakeCamera");
  // A boxer with no positive blastReach gets no wave, and blastWave is then left unset by this
  // builder.
  if (const float reach = o.Float("blastReach"); reach > 0) {
    // The landing's blast costs the mower fuel as an exploder's touch does; on a body of its
    // own, so meeting it is no bump into the monster.
    Shockwave* blast = ShockwaveRing::Create(&g.transform(), reach);
    blast->gameObject()->AddComponent<engine::Rigidbody>()->isKinematic = true;
    // Only energyDamage is taken from the layout here; numDamage keeps the component's default,
    // unlike in the exploder.
    auto* hurt = blast->gameObject()->AddComponent<RivalExplosionZone>();
    hurt->energyDamage = o.Float("energyDamage");
    b->blastWave = blast;
  }
}

void SpittleBossObject(engine::GameObject& g, const LevelObject& o) {
  BuildMonster(g, o, "GrassMosterSpittleBoss");
  AttackLooks::SpittleCrown(Body(g));
  auto* boss = g.AddComponent<RivalSpittleBoss>();
  boss->animator = AttackLooks::ShotAnimator(g, kSpitShot, kSpitFire);
  // At least 1, so a layout value of 0 or below cannot ask for shots with no time between them.
  boss->timeToShot = std::clamp(o.Int("timeToShot"), 1, 255);
  boss->speedBullets = o.Float("speedBullets");
}

// Passed to BuildMonster as the walker factory, so the boss is its own walker and no second
// walking component is added for it.
AnimalWalking* CrazyWalker(engine::GameObject& g) { return g.AddComponent<CrazyRivalWalkingBoss>(); }

void CrazyBossObject(engine::GameObject& g, const LevelObject& o) {
  // The cast relies on BuildMonster returning the walker that CrazyWalker made; changing the
  // factory means changing the cast.
  auto* boss = static_cast<CrazyRivalWalkingBoss*>(BuildMonster(g, o, "GrassCrazyMonsterBoss", CrazyWalker));
  AttackLooks::WildEyes(Body(g));
  boss->animator = AttackLooks::ShotAnimator(g, kCrazyShot, kCrazyFire);
  boss->speedBullets = o.Float("speedBullets");
  engine::GameObject* landing = engine::GameObject::Create("LandingSound", &g.transform());
  // The sound is set to play on awake and its object is then switched off, so the boss can play it
  // by switching landingSound on.
  Sound(*landing, "gunShot")->setPlayOnAwake(true);
  landing->SetActive(false);
  boss->landingSound = landing;
}

void BigBossObject(engine::GameObject& g, const LevelObject& o) {
  // The walker is a plain AnimalWalking here, and the boss is a separate component that holds a
  // pointer to it.
  AnimalWalking* walker = BuildMonster(g, o, "GrassMonsterBig", [](engine::GameObject& m) -> AnimalWalking* {
    return m.AddComponent<AnimalWalking>();
  });
  AttackLooks::ThornCrown(Body(g));
  auto* boss = g.AddComponent<BossBigMongrass>();
  boss->animalWalking = walker;
  // Clamped before the cast to a byte: 300 becomes 255, where a bare cast would give 44.
  boss->numThorns = static_cast<uint8_t>(std::clamp(o.Int("numThorns"), 0, 255));
  engine::GameObject* quake = engine::GameObject::Create("Earthquake", &g.transform());
  Sound(*quake, "quake")->setPlayOnAwake(true);
  // Silent until the boss switches soundEarthquake on, as with the landing sound above.
  quake->SetActive(false);
  boss->soundEarthquake = quake;
  boss->particleSystem = AttackLooks::Dust(g);
}

}  // namespace

void RegisterAttackingMonsterKinds() {
  // One kind stands for all six: they are registered together, so finding SpittleBoss means an
  // earlier call has done the work. A kind added below is covered by the same test.
  if (LevelLoader::HasObjectKind("SpittleBoss")) return;
  LevelLoader::RegisterObjectKind("RivalShooter", ShooterObject);
  LevelLoader::RegisterObjectKind("RivalExplosion", ExploderObject);
  LevelLoader::RegisterObjectKind("RivalBoxer", BoxerObject);
  LevelLoader::RegisterObjectKind("SpittleBoss", SpittleBossObject);
  LevelLoader::RegisterObjectKind("CrazyBoss", CrazyBossObject);
  LevelLoader::RegisterObjectKind("BigBoss", BigBossObject);
}
