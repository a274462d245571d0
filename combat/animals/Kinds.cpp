/*
 * Builds the level's animals: RegisterAnimalKinds hands the level loader a builder for each kind
 * name, and a builder turns an empty object and its level data into a finished animal. The helpers
 * give it a place, a body, a hop, a trigger and a voice; the builder then adds the behaviour
 * component and fills in its fields. Models hang on a child, so that animation can move them while
 * the parent walks. Dung is registered as a prefab instead, as it needs no level data.
 */
#include "combat/animals/Kinds.h"

#include <cmath>

#include "combat/animals/AnimalLooks.h"
#include "combat/animals/AnimalSounds.h"
#include "combat/animals/Bird.h"
#include "combat/animals/BirdFLy.h"
#include "combat/animals/BushDefector.h"
#include "combat/animals/Cat.h"
#include "combat/animals/Chicken.h"
#include "combat/animals/Dog.h"
#include "combat/animals/DogHouse.h"
#include "combat/animals/Fish.h"
#include "combat/animals/Pig.h"
#include "combat/animals/ShitAnimal.h"
#include "combat/monsters/MonsterLooks.h"
#include "combat/walkers/AnimalAnimator.h"
#include "combat/walkers/AnimalWalking.h"
#include "combat/walkers/AnimationAnimalAround.h"
#include "combat/weapons/ShockwaveRing.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Particles.h"
#include "engine/resources/Resources.h"
#include "foundation/GameElementsList.h"
#include "level/layout/LevelLoader.h"
#include "level/mower/SpEffectGrassCut.h"
#include "level/scenery/ParticleDisabler.h"

namespace {

using glm::vec3;
using glm::vec4;
namespace GEL = GameElementsList;

// Level points lie on the ground: (3, 5) becomes (3, 0, 5).
vec3 At(const Modules::Point& p) { return vec3(static_cast<float>(p.x), 0, static_cast<float>(p.z)); }
std::vector<vec3> Ats(const std::vector<Modules::Point>& ps) {
  std::vector<vec3> out;
  for (const auto& p : ps) out.push_back(At(p));
  return out;
}

// A clip the bank lacks becomes null, and the animals here test for that before they play or store
// it.
std::shared_ptr<engine::AudioClip> Sound(const char* name) {
  return engine::SoundBank::Has(name) ? engine::SoundBank::Get(name) : nullptr;
}

// Standing on its cell turned three quarters to the camera, until it first moves.
void Stand(engine::GameObject& g, const Modules::Point& p) {
  g.transform().setPosition(At(p));
  g.transform().setEulerAngles(vec3(0, 30, 0));
}

// A body to animate under the creature, resting at `rest` above its feet, drawn `scale` times
// the model's size so small animals read from the camera.
engine::GameObject* Body(engine::GameObject& g, float rest = 0, float scale = 1) {
  engine::GameObject* b = engine::GameObject::Create("Body", &g.transform());
  b->transform().setLocalPosition(vec3(0, rest, 0));
  // Only the model grows; the trigger and the shadow belong to the parent and keep their given
  // sizes.
  b->transform().setLocalScale(vec3(scale));
  return b;
}

AnimalAnimator* Hop(engine::GameObject& body, float up, float down, float angle, float half) {
  auto* h = body.AddComponent<AnimalAnimator>();
  h->_yPos = up;
  h->_yBottomPos = down;
  h->_angle = angle;
  h->timeHalfAnimation = half;
  return h;
}

// Something the mower and the weapons pass through, known by its tag: a moving trigger.
void Sensed(engine::GameObject& g, vec3 size) {
  g.setTag(GEL::ANIMAL);
  // Kinematic, because scripts move the animal and physics forces must not.
  g.AddComponent<engine::Rigidbody>()->isKinematic = true;
  // The centre lies at half the height, so the box stands on the ground: a height of 0.5 spans 0
  // to 0.5.
  g.AddComponent<engine::BoxCollider>(size, vec3(0, size.y / 2, 0))->isTrigger = true;
}

void Voices(engine::GameObject& g, std::initializer_list<const char*> names) {
  // Names without a sound are left out. If none is found the list stays empty and AnimalSounds
  // keeps silent.
  auto* s = g.AddComponent<AnimalSounds>();
  for (const char* n : names)
    if (auto c = Sound(n)) s->audioClips.push_back(c);
}

// The pig and chicken builders read the same two keys into fields of their own, so a renamed key
// must be changed there too.
void WalkerFields(AnimalWalking& w, const LevelObject& o) {
  w.pointsWalk = Ats(o.Points("waypoints"));
  w.velocityWalk = o.Float("velocityWalk");
}

// A puff of dust or splashes of water, off until asked.
engine::ParticleEmitter* Puffs(engine::GameObject& under, const char* name, vec4 colour, float up) {
  engine::GameObject* g = engine::GameObject::Create(name, &under.transform());
  auto* e = g->AddComponent<engine::ParticleEmitter>();
  auto& s = e->simulation;
  s.emit = false;
  // Equal limits make the emission rate constant.
  s.minEmission = s.maxEmission = 30;
  s.minSize = 0.08f;
  s.maxSize = 0.16f;
  s.minEnergy = 0.5f;
  s.maxEnergy = 0.8f;
  s.ellipsoid = vec3(0.4f, 0.05f, 0.4f);
  s.rndVelocity = vec3(0.6f, 0.3f, 0.6f);
  s.worldVelocity = vec3(0, up, 0);
  // An upward speed above 1 marks water, which is pulled down and keeps its size; a slower puff is
  // dust, which floats and grows. The pig's dust uses 0.4 and the fish's splashes 2.6.
  s.force = vec3(0, up > 1 ? -9.0f : 0.0f, 0);
  s.sizeGrow = up > 1 ? 0.0f : 0.8f;
  s.startColor = colour;
  s.animateColor = true;
  // The steps stay white and only alpha falls, from 1 to 0, so a particle fades without changing
  // its hue.
  s.colorAnimation = {vec4(1), vec4(1), vec4(1, 1, 1, 0.7f), vec4(1, 1, 1, 0.35f), vec4(1, 1, 1, 0)};
  return e;
}

// ---- kinds ----

void BushObject(engine::GameObject& g, const LevelObject& o) {
  g.transform().setPosition(At(o.Point("at")));
  g.AddComponent<engine::Rigidbody>()->isKinematic = true;
  g.AddComponent<engine::BoxCollider>(vec3(0.8f), vec3(0, 0.4f, 0));
  // The trigger reaches 0.05 beyond the solid box on each side, so something stopped by the bush
  // still touches it.
  g.AddComponent<engine::BoxCollider>(vec3(0.9f, 0.8f, 0.9f), vec3(0, 0.4f, 0))->isTrigger = true;
  engine::GameObject* body = Body(g, 0.08f);
  // Both heights equal the body's rest height, so the hop does not lift the bush and the angle
  // alone shows its walk.
  Hop(*body, 0.08f, 0.08f, 8, 0.22f);
  const AnimalLooks::BushLooks looks = AnimalLooks::Bush(*body);
  MonsterLooks::Shadow(g, 0.42f);
  auto* b = g.AddComponent<BushDefector>();
  WalkerFields(*b, o);
  b->timeSleep = o.Float("timeSleep");
  b->firstMovingDelay = o.Float("firstMovingDelay");
  b->sleepLook = looks.sleep;
  b->walkLook = looks.walk;
  b->smileLook = looks.smile;
  b->audioLaugh = Sound("laugh");
}

void CatObject(engine::GameObject& g, const LevelObject& o) {
  // Weapons tell a robot cat from a living one by its name.
  const bool robot = o.String("model") == "Robot";
  g.setName(robot ? "RobotCat" : "Cat");
  Stand(g, o.Point("at"));
  Sensed(g, vec3(0.6f, 0.5f, 0.6f));
  // The rest height 0.03 is repeated as the hop's lower height, so the hop returns the body to
  // where it began.
  engine::GameObject& body = *Hop(*Body(g, 0.03f, 1.45f), 0.05f, 0.03f, 6, 0.18f)->gameObject();
  robot ? AnimalLooks::RobotCat(body) : AnimalLooks::Cat(body);
  MonsterLooks::Shadow(g, 0.36f);
  auto* c = g.AddComponent<Cat>();
  WalkerFields(*c, o);
  c->pointsWay = Ats(o.Points("escape"));
  c->velocityGoWay = o.Float("velocityGoWay");
  c->meow = Sound("meow");
  // The same clip serves the flight and the voice during the stroll; the voice list gets it only
  // if it exists.
  if (auto m = Sound("meow")) c->voice.push_back(m);
  c->minDelayVoice = 8;
  c->maxDelayVoice = 25;
}

void FarmAnimalObject(engine::GameObject& g, const LevelObject& o) {
  const std::string model = o.String("model");
  g.setName(model);
  Stand(g, o.Point("at"));
  Sensed(g, vec3(0.8f, 0.8f, 0.8f));
  engine::GameObject* body = Body(g);
  Hop(*body, 0.04f, 0.0f, 3, 0.3f);
  AnimalLooks::FarmAnimal(*body, model);
  MonsterLooks::Shadow(g, 0.42f);
  WalkerFields(*g.AddComponent<AnimalWalking>(), o);
  // A model other than "Sheep" gets the cow's voice.
  Voices(g, {model == "Sheep" ? "sheep" : "cow"});
}

void PigObject(engine::GameObject& g, const LevelObject& o) {
  g.setName("Pig");
  Stand(g, o.Point("at"));
  Sensed(g, vec3(0.8f, 0.6f, 0.6f));
  engine::GameObject* body = Body(g);
  AnimalLooks::Pig(*body);
  // The body carries two components of this type, a jump and a wiggle, besides the hop added
  // below. Whoever looks one up must tell them apart by typeAnim.
  auto* jump = body->AddComponent<AnimationAnimalAround>();
  jump->typeAnim = AnimationAnimalAround::TypeAnimtions::Jump;
  jump->_yPos = 0.28f;
  jump->_yBottomPos = 0.04f;
  jump->_angle = 6;
  jump->_scale = 0.85f;
  jump->timeHalfAnimation = 0.22f;
  auto* bath = body->AddComponent<AnimationAnimalAround>();
  bath->typeAnim = AnimationAnimalAround::TypeAnimtions::Wiggle;
  bath->_yPos = 0.0f;
  bath->_yBottomPos = 0.06f;
  bath->_angle = 22;
  bath->timeHalfAnimation = 0.2f;
  Hop(*body, 0.06f, 0.0f, 5, 0.15f);
  MonsterLooks::Shadow(g, 0.36f);
  auto* p = g.AddComponent<Pig>();
  p->body = body;
  p->pointsWay = Ats(o.Points("waypoints"));
  p->velocity = o.Float("velocityWalk");
  // The dust hangs on the parent rather than on the body, so it does not jump along with the pig.
  auto* dust = Puffs(g, "Dust", vec4(0.75f, 0.62f, 0.45f, 0.8f), 0.4f)->gameObject()->AddComponent<SpEffectGrassCut>();
  dust->timeEmmitSpEffect = 0.8f;
  p->spEffect = dust;
  Voices(g, {"pig"});
}

void ChickenObject(engine::GameObject& g, const LevelObject& o) {
  g.setName("Chicken");
  Stand(g, o.Point("at"));
  Sensed(g, vec3(0.5f, 0.5f, 0.5f));
  // Two nested objects keep the motions apart: the outer one hops and the inner one pecks. Walk
  // can then reset the hop, and Peck the body, without disturbing each other.
  engine::GameObject* hop = Body(g, 0, 1.35f);
  hop->setName("Hop");
  engine::GameObject* body = engine::GameObject::Create("Body", &hop->transform());
  AnimalLooks::Chicken(*body);
  MonsterLooks::Shadow(g, 0.28f);
  // Chicken::Awake reads chickenBody and pointsWay, so this relies on Awake running after the
  // fields below are set.
  auto* c = g.AddComponent<Chicken>();
  c->goingAnim = Hop(*hop, 0.07f, 0.0f, 8, 0.12f);
  c->chickenBody = &body->transform();
  c->pointsWay = Ats(o.Points("waypoints"));
  c->velocity = o.Float("velocityWalk");
  Voices(g, {"chicken"});
}

engine::GameObject* Splash(engine::GameObject& fish, const char* name) {
  engine::ParticleEmitter* e = Puffs(fish, name, vec4(0.85f, 0.95f, 1.0f, 0.9f), 2.6f);
  // Twice the rate set by Puffs, in a tighter ring than the dust.
  e->simulation.minEmission = e->simulation.maxEmission = 60;
  e->simulation.ellipsoid = vec3(0.3f, 0.05f, 0.3f);
  return e->gameObject();
}

void FishObject(engine::GameObject& g, const LevelObject& o) {
  g.setName("Fish");
  g.setTag(GEL::ANIMAL);
  engine::GameObject* body = engine::GameObject::Create("FishBody", &g.transform());
  AnimalLooks::Fish(*body);
  // The body does the leaping while the parent stays put, so the rigidbody, the trigger and the
  // tag belong on the body.
  body->AddComponent<engine::Rigidbody>()->isKinematic = true;
  body->AddComponent<engine::BoxCollider>(vec3(0.5f, 0.3f, 0.3f))->isTrigger = true;
  body->setTag(GEL::ANIMAL);
  // Fish::Awake places the splashes and works out the heading from the two points, so they must be
  // set before it runs.
  auto* f = g.AddComponent<Fish>();
  f->pointOut = At(o.Point("pointOut"));
  f->pointIn = At(o.Point("pointIn"));
  f->minDelay = o.Float("minDelay");
  f->maxDelay = o.Float("maxDelay");
  f->heightFlying = o.Float("heightFlying");
  f->velocity = o.Float("velocity");
  f->fishBody = body;
  f->spEffectOut = Splash(g, "SplashOut")->AddComponent<ParticleDisabler>();
  f->spEffectIn = Splash(g, "SplashIn")->AddComponent<ParticleDisabler>();
  // The splashes must not start by themselves; Jump and completeJump call enable() when the fish
  // leaves and enters the water.
  f->spEffectOut->isOnEnable = f->spEffectIn->isOnEnable = false;
  f->soundOut = Sound("fish");
  f->soundIn = Sound("splash");
}

void BirdsObject(engine::GameObject& g, const LevelObject& o) {
  g.setName("Birds");
  g.transform().setPosition(At(o.Point("at")));
  auto* flock = g.AddComponent<BirdFLy>();
  // A count of zero or less still gives one bird.
  const int n = std::max(1, o.Int("count"));
  for (int i = 0; i < n; ++i) {
    engine::GameObject* b = engine::GameObject::Create("Bird", &g.transform());
    // The first in the middle of the cell, the others round it.
    const float a = 2.4f * static_cast<float>(i);
    // The step of 2.4 radians is about 137.5 degrees, which spreads the birds round the circle:
    // the second stands at 137.5, the third at 275 and the fourth at 52.5 degrees.
    const float r = i == 0 ? 0.0f : 0.42f;
    b->transform().setLocalPosition(vec3(r * std::cos(a), 0, r * std::sin(a)));
    // The headings run 0, 90, 180, 270 and begin again with the fifth bird.
    b->transform().setEulerAngles(vec3(0, static_cast<float>((i * 90) % 360), 0));
    // Each bird has a trigger of its own, so a touch scares that bird and not the whole flock.
    Sensed(*b, vec3(0.35f, 0.35f, 0.35f));
    AnimalLooks::Bird(*Body(*b, 0, 1.7f));
    MonsterLooks::Shadow(*b, 0.2f);
    auto* bird = b->AddComponent<Bird>();
    bird->sound = Sound("bird");
    flock->birds.push_back(bird);
  }
}

void DogObject(engine::GameObject& g, const LevelObject& o) {
  g.setName("DogHouse");
  g.transform().setPosition(At(o.Point("at")));
  engine::GameObject* walls = engine::GameObject::Create("Walls", &g.transform());
  // The solid box sits on a child, while the watched trigger goes on the parent beside DogHouse,
  // which handles its events. That trigger spans x from -0.5 to 1.5 and z from -1.5 to 0.5 around
  // the kennel.
  walls->AddComponent<engine::BoxCollider>(vec3(0.9f, 0.8f, 0.9f), vec3(0, 0.4f, 0));
  AnimalLooks::Kennel(*walls);
  // The watched area: the kennel's cell, the one to its right and the two in front.
  g.AddComponent<engine::BoxCollider>(vec3(2, 1, 2), vec3(0.5f, 0.5f, -0.5f))->isTrigger = true;
  engine::GameObject* dog = engine::GameObject::Create("Dog", &g.transform());
  // The front wall ends at z -0.45, so at -0.66 the dog stands outside.
  dog->transform().setLocalPosition(vec3(0, 0, -0.66f));
  dog->transform().setLocalEulerAngles(vec3(0, 60, 0));
  dog->transform().setLocalScale(vec3(1.3f));
  AnimalLooks::Dog(*dog);
  auto* d = dog->AddComponent<Dog>();
  d->soundHappy = Sound("dogYip");
  d->soundWoof = Sound("dog");
  d->soundIn = Sound("dogWhine");
  d->soundOut = Sound("dogBark");
  g.AddComponent<DogHouse>()->dog = d;
}

// No position is set here; that is left to whoever creates the dung.
void DungTemplate(engine::GameObject& g) {
  g.setTag(GEL::SHIT);
  g.AddComponent<engine::BoxCollider>(vec3(0.6f, 0.4f, 0.6f), vec3(0, 0.2f, 0))->isTrigger = true;
  engine::GameObject* body = Body(g);
  AnimalLooks::Dung(*body);
  auto* s = g.AddComponent<ShitAnimal>();
  s->shitBody = body;
  // The source is made here and handed over, with its clip set only if the bank has one.
  s->audioSource = g.AddComponent<engine::AudioSource>();
  s->audioSource->setPlayOnAwake(false);
  if (auto c = Sound("mudSquelch")) s->audioSource->setClip(c);
  s->shockwave = ShockwaveRing::Create(&g.transform(), 1.5f);
}

}  // namespace

void RegisterAnimalKinds() {
  engine::Resources::RegisterPrefab(ShitAnimal::PATH, DungTemplate);
  // The kinds are registered together, so finding "Cat" means the rest are there as well and a
  // repeated call stops here. The prefab above is registered again on each call.
  if (LevelLoader::HasObjectKind("Cat")) return;
  LevelLoader::RegisterObjectKind("BushDefector", BushObject);
  LevelLoader::RegisterObjectKind("Cat", CatObject);
  LevelLoader::RegisterObjectKind("FarmAnimal", FarmAnimalObject);
  LevelLoader::RegisterObjectKind("Pig", PigObject);
  LevelLoader::RegisterObjectKind("Chicken", ChickenObject);
  LevelLoader::RegisterObjectKind("Fish", FishObject);
  LevelLoader::RegisterObjectKind("Birds", BirdsObject);
  LevelLoader::RegisterObjectKind("Dog", DogObject);
}
