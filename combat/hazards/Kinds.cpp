/*
 * Turns hazard records from a level into working objects. Each builder takes an object and its
 * LevelObject, reads the fields it needs, then assembles colliders, child objects, a look from
 * HazardLooks and the component that will run the hazard. The builders only wire things up: they
 * fill the components' pointers and settings, and the behaviour lives in those components. Cells
 * become world positions through one conversion, and a clip the sound bank lacks is skipped.
 * RegisterHazardKinds hands the builders to LevelLoader by kind name, so it has to run before a
 * level that uses them is built.
 */
#include "combat/hazards/Kinds.h"

#include <algorithm>
#include <cmath>

#include "combat/abilities/BombExplosion.h"
#include "combat/hazards/AutoCreatorThorns.h"
#include "combat/hazards/HazardLooks.h"
#include "combat/hazards/Laser.h"
#include "combat/hazards/LaserGun.h"
#include "combat/hazards/LaserSwitch.h"
#include "combat/hazards/MonorailGun.h"
#include "combat/hazards/Quadrocopter.h"
#include "combat/hazards/RobotAlert.h"
#include "combat/hazards/Thorns.h"
#include "combat/hazards/ThornsException.h"
#include "combat/monsters/AttackKinds.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineStrip.h"
#include "engine/render/Particles.h"
#include "engine/resources/Resources.h"
#include "foundation/GameElementsList.h"
#include "level/grid/BorderElement.h"
#include "level/grid/DestructibleStaticObj.h"
#include "level/layout/LevelLoader.h"

namespace {

using glm::vec3;
using Modules::Point;
namespace GEL = GameElementsList;

// One cell is one world unit, with no offset: cell (4, 7) becomes (4, y, 7).
vec3 Cell(const Point& p, float y = 0) { return vec3(static_cast<float>(p.x), y, static_cast<float>(p.z)); }

// The source is added and returned even when the bank has no such clip, so callers can store the
// pointer without asking about the clip.
engine::AudioSource* Sound(engine::GameObject& g, const char* clip, bool playOnAwake = false) {
  auto* a = g.AddComponent<engine::AudioSource>();
  a->setPlayOnAwake(playOnAwake);
  if (engine::SoundBank::Has(clip)) a->setClip(engine::SoundBank::Get(clip));
  return a;
}

// Clamps before narrowing, because a plain cast would wrap: 300 from a level gives 255 here, not
// 44, and -5 gives 0.
uint8_t Byte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }
// The same for signed fields: 200 gives 127 rather than -56.
int8_t SignedByte(int v) { return static_cast<int8_t>(std::clamp(v, -128, 127)); }

void ThornVentObject(engine::GameObject& g, const LevelObject& o) {
  g.transform().setPosition(Cell(o.Point("at")));
  HazardLooks::ThornVent(g);
  g.AddComponent<AutoCreatorThorns>();
}

// One record covers many cells. Each gets its own child marker, placed by world position, so the
// parent's own place does not matter.
void ExceptionThornsObject(engine::GameObject& g, const LevelObject& o) {
  for (const Point& p : o.Points("points")) {
    engine::GameObject* mark = engine::GameObject::Create("ThornsException", &g.transform());
    mark->transform().setPosition(Cell(p));
    mark->AddComponent<ThornsException>();
  }
}

// Builds the post, its end marker and the beam as a child of the post. The beam is modelled along
// local -x in both cases, and the post's quarter turn is what points it along +z, so vectorX must
// agree with the rotation set here.
void LaserGunObject(engine::GameObject& g, const LevelObject& o) {
  const bool vectorX = o.Bool("vectorX");
  g.transform().setPosition(Cell(o.Point("at")));
  // The lens looks along the object's -x: toward -x, or turned a quarter toward +z.
  g.transform().setEulerAngles(vec3(0, vectorX ? 0 : 90, 0));
  g.AddComponent<engine::BoxCollider>(vec3(0.5f, 0.9f, 0.5f), vec3(0, 0.45f, 0));
  const HazardLooks::Emitter look = HazardLooks::LaserEmitter(g);
  engine::GameObject* finish = engine::GameObject::Create("FinishPoint", &g.transform());
  // Placed in world space after the post is moved and turned, and at the beam's height, so the
  // distance between the two points runs level.
  finish->transform().setPosition(Cell(o.Point("end"), Laser::HEIGHT));
  engine::GameObject* beam = engine::GameObject::Create("Laser", &g.transform());
  beam->setTag(GEL::LASER);
  beam->transform().setLocalPosition(vec3(0, Laser::HEIGHT, 0));
  beam->AddComponent<engine::Rigidbody>()->isKinematic = true;
  // Only a starting size: Laser stretches this box along x to match the beam.
  beam->AddComponent<engine::BoxCollider>(vec3(0.05f, 0.16f, 0.16f))->isTrigger = true;
  HazardLooks::LaserBeam(*beam->AddComponent<engine::LineStrip>());
  engine::GameObject* glow = engine::GameObject::Create("Glow", &beam->transform());
  auto* halo = glow->AddComponent<engine::LineStrip>();
  HazardLooks::LaserGlow(*halo);
  auto* laser = beam->AddComponent<Laser>();
  laser->glowRender = halo;
  // Laser::Awake derives its direction and reach from vectorX and the two points below, so they
  // must be filled in before it runs; changing them later does not move the ray.
  laser->vectorX = vectorX;
  laser->energyDamage = o.Float("energyDamage");
  laser->start = &beam->transform();
  laser->startFinishPoint = &finish->transform();
  auto* gun = g.AddComponent<LaserGun>();
  gun->laser = laser;
  gun->meshRender = look.lens;
  gun->enableState = look.on;
  gun->disableState = look.off;
}

void LaserSwitchObject(engine::GameObject& g, const LevelObject& o) {
  g.transform().setPosition(Cell(o.Point("at")));
  g.AddComponent<engine::BoxCollider>(vec3(0.8f, 0.3f, 0.8f), vec3(0, 0.15f, 0))->isTrigger = true;
  const HazardLooks::Plate plate = HazardLooks::SwitchPlate(g);
  auto* s = g.AddComponent<LaserSwitch>();
  s->enableGO = plate.armed;
  s->disableGO = plate.off;
  s->timeToEnable = Byte(o.Int("timeToEnable"));
  // The switch knows its lasers by cell, not by pointer, so it does not depend on the lasers
  // having been built before it.
  s->laserCells = o.Points("lasers");
  s->audioSource = Sound(g, "laserEnable");
  if (engine::SoundBank::Has("laserEnable")) s->audioClipEnable = engine::SoundBank::Get("laserEnable");
  if (engine::SoundBank::Has("laserDisable")) s->audioClipDisable = engine::SoundBank::Get("laserDisable");
}

// The root holds the MonorailGun component, the two end points and the rail, while a separate body
// child carries the gun, its collider and its sounds.
void MonorailGunObject(engine::GameObject& g, const LevelObject& o) {
  const Point a = o.Point("start"), b = o.Point("finish");
  // Differs from the sliding body's name, "Monorailgun", only in the case of one letter. Monsters
  // react to the body's name, so keep the two apart.
  g.setName("MonorailGun");
  g.transform().setPosition(Cell(a));
  engine::GameObject* min = engine::GameObject::Create("MinPoint", &g.transform());
  // Min and max follow the record's start and finish, not the smaller and larger coordinate.
  min->transform().setPosition(Cell(a));
  engine::GameObject* max = engine::GameObject::Create("MaxPoint", &g.transform());
  max->transform().setPosition(Cell(b));
  const bool alongX = a.x != b.x;
  // Rail extends only toward +x or +z, so it must begin at the lower end. Start (7, 3) and finish
  // (2, 3) give a rail from (2, 3), 5 long, along x. Equal x values count as a rail along z.
  const Point low(std::min(a.x, b.x), std::min(a.z, b.z));
  engine::GameObject* rail = engine::GameObject::Create("Rail", &g.transform());
  rail->transform().setPosition(Cell(low));
  HazardLooks::Rail(*rail, static_cast<float>(alongX ? std::abs(a.x - b.x) : std::abs(a.z - b.z)), alongX);
  // The gun slides on the rail; a monster that bumps into it turns back (by its name).
  engine::GameObject* body = engine::GameObject::Create("Monorailgun", &g.transform());
  body->transform().setPosition(Cell(a));
  body->AddComponent<engine::Rigidbody>()->isKinematic = true;
  body->AddComponent<engine::BoxCollider>(vec3(0.6f, 1.0f, 0.6f), vec3(0, 0.5f, 0));
  glm::vec3 vector = o.Vec3("vector");
  auto* gun = g.AddComponent<MonorailGun>();
  gun->minPointT = &min->transform();
  gun->maxPointT = &max->transform();
  gun->bodyMonorailgun = &body->transform();
  // The barrel is built toward the same vector the component receives, and the muzzle it returns
  // becomes the firing point.
  gun->pointToFire = HazardLooks::TurretGun(*body, vector);
  gun->vector = vector;
  gun->speedMove = o.Float("speedMove");
  gun->numBullets = Byte(o.Int("numBullets"));
  gun->delayToStart = o.Float("delayToStart");
  gun->delayForMoving = o.Float("delayForMoving");
  gun->delayBetweenShots = o.Float("delayBetweenShots");
  gun->speedBullets = Byte(o.Int("speedBullets"));
  // Two separate sources, so the slide and the shot each keep their own clip. Both sit on the body
  // and move with it.
  gun->audiosurce = Sound(*body, "railSlide");
  gun->audioShotGun = Sound(*body, "gunShot");
}

void RobotAlertObject(engine::GameObject& g, const LevelObject& o) {
  g.transform().setPosition(Cell(o.Point("at")));
  // Its zone, three cells a side round it; the robot itself is a wall on its cell.
  g.AddComponent<engine::BoxCollider>(vec3(2.9f, 1, 2.9f), vec3(0, 0.5f, 0))->isTrigger = true;
  // The drawn square is 3 wide and the trigger 2.9, so the trigger ends 0.05 inside the square's
  // edge on each side.
  HazardLooks::AlarmZone(g, 3);
  engine::GameObject* robot = engine::GameObject::Create("Robot", &g.transform());
  robot->AddComponent<engine::BoxCollider>(vec3(0.6f, 1, 0.6f), vec3(0, 0.5f, 0));
  robot->AddComponent<BorderElement>();
  const HazardLooks::RobotLook look = HazardLooks::Robot(*robot);
  engine::GameObject* alarm = engine::GameObject::Create("Alarm", &g.transform());
  Sound(*alarm, "alarm", true);
  // The source is set to play on awake, so its object is switched off here to keep it quiet.
  // RobotAlert gets the object, not the source.
  alarm->SetActive(false);
  auto* r = g.AddComponent<RobotAlert>();
  r->render = look.body;
  r->normalMaterial = look.normal;
  r->alertMaterial = look.alert;
  r->normalHeadLights = look.normalLights;
  r->dangerHeadLights = look.dangerLights;
  r->audioAlert = alarm;
  r->explosionWave = BombExplosion::Create(&g.transform(), vec3(0))->gameObject();
}

void QuadrocopterObject(engine::GameObject& g, const LevelObject& o) {
  const Point at = o.Point("at");
  g.setName("Quadrocopter");
  g.setTag(GEL::DESCTRUCTIBLE_DYNAMICAL_OBJECT);
  g.transform().setPosition(Cell(at));
  g.AddComponent<engine::Rigidbody>()->isKinematic = true;
  g.AddComponent<engine::BoxCollider>(vec3(0.6f, 0.4f, 0.6f), vec3(0, 0.4f, 0))->isTrigger = true;
  auto* flight = g.AddComponent<QuadrocopterFlight>();
  flight->rotors = HazardLooks::Quadrocopter(g, 0.5f);
  // The starting cell is the first waypoint, so the route includes it and is not empty even when
  // the record lists no others.
  flight->waypoints.push_back(Cell(at));
  for (const Point& p : o.Points("waypoints")) flight->waypoints.push_back(Cell(p));
  auto* d = g.AddComponent<DestructibleStaticObj>();
  d->isStaticObj = false;
  // The floor of 1 is applied before the clamp: 0 or a negative count gives 1, and 500 gives 127.
  d->numHitPoint = SignedByte(std::max(o.Int("numHitPoint"), 1));
  // Finds the body by name, so the drone's look must already be built and must keep a child called
  // "DroneBody".
  d->bodies = {g.transform().Find("DroneBody")->gameObject()};
  d->explosion = HazardLooks::Sparks(g, "Explosion", vec3(0, 0.5f, 0), glm::vec4(1, 0.6f, 0.2f, 1), 30, 3);
  d->audioSource = Sound(g, "boxCrash");
  if (engine::SoundBank::Has("boxCrash")) d->audioClipsCrashes.push_back(engine::SoundBank::Get("boxCrash"));
  g.AddComponent<Quadrocopter>()->damage = SignedByte(o.Int("damage"));
}

}  // namespace

// The trap template and the monster kinds are registered on every call; only the level kinds below
// are guarded against a repeat.
void RegisterHazardKinds() {
  engine::Resources::RegisterPrefab(Thorns::TEMPLATE, HazardLooks::BuildThorns);
  RegisterAttackingMonsterKinds();
  // "LaserGun" stands for the whole group: the kinds are registered together, so finding this one
  // means an earlier call did the rest. A kind added below shares the guard.
  if (LevelLoader::HasObjectKind("LaserGun")) return;
  LevelLoader::RegisterObjectKind("Thorns", ThornVentObject);
  LevelLoader::RegisterObjectKind("ExceptionThorns", ExceptionThornsObject);
  LevelLoader::RegisterObjectKind("LaserGun", LaserGunObject);
  LevelLoader::RegisterObjectKind("LaserSwitch", LaserSwitchObject);
  LevelLoader::RegisterObjectKind("MonorailGun", MonorailGunObject);
  LevelLoader::RegisterObjectKind("RobotAlert", RobotAlertObject);
  LevelLoader::RegisterObjectKind("Quadrocopter", QuadrocopterObject);
}
