/*
 * Turns the entries of a level into live scenery. RegisterSceneryKinds hands LevelLoader a table
 * of kind names and builder functions. A builder receives an object and its entry, places the
 * object where the entry has a position, has the model functions draw its look, then adds the
 * behaviour components and copies the entry's numbers into them. Builders also link the components
 * to one another, for instance a rocket box to its rockets and its trigger. The spark and flare
 * materials and the burst palette are made on first use and shared from then on.
 */
#include "level/scenery/Kinds.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "combat/weapons/Shockwave.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Lights.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "foundation/SoundOnEnable.h"
#include "level/layout/LevelLoader.h"
#include "level/scenery/CarModels.h"
#include "level/scenery/ChristmasObject.h"
#include "level/scenery/DAX_Rotator.h"
#include "level/scenery/DAX_Rotator_XYZ.h"
#include "level/scenery/DoorsInParadise.h"
#include "level/scenery/FireworActivator.h"
#include "level/scenery/Firework.h"
#include "level/scenery/FireworkEffect.h"
#include "level/scenery/FireworkRocket.h"
#include "level/scenery/Fireworkbox.h"
#include "level/scenery/Fireworks.h"
#include "level/scenery/FlashLights.h"
#include "level/scenery/Garland.h"
#include "level/scenery/GhostHouse.h"
#include "level/scenery/GraffitiGenerator.h"
#include "level/scenery/IronRoad.h"
#include "level/scenery/LampMaterialScaler.h"
#include "level/scenery/ModelRotator.h"
#include "level/scenery/Rain.h"
#include "level/scenery/RainStreaks.h"
#include "level/scenery/Road.h"
#include "level/scenery/ScenePictures.h"
#include "level/scenery/SceneryModels.h"
#include "level/scenery/SunAmbientColor.h"
#include "level/scenery/TrackModels.h"
#include "level/scenery/Train.h"
#include "level/scenery/TvSlider.h"
#include "level/scenery/Wind.h"
#include "level/scenery/WindModels.h"
#include "level/scenery/Windmil.h"
#include "level/scenery/WorldModels.h"

namespace {

using glm::vec3;
using glm::vec4;

// A level point has no height, so it lies on the ground plane at y 0.
vec3 At(const Modules::Point& p) { return vec3(static_cast<float>(p.x), 0, static_cast<float>(p.z)); }

// Makes an empty child that holds a place. The position is set in world space after parenting, so
// the parent's own position does not shift it.
engine::Transform* Marker(engine::GameObject& parent, const char* name, const vec3& at) {
  engine::GameObject* g = engine::GameObject::Create(name, &parent.transform());
  g->transform().setPosition(at);
  return &g->transform();
}

// A look laid from one end to the other, whatever the direction.
engine::GameObject* Along(engine::GameObject& parent, const char* name, const vec3& from, const vec3& to) {
  engine::GameObject* g = engine::GameObject::Create(name, &parent.transform());
  g->transform().setPosition(from);
  const vec3 d = to - from;
  // Looks run along +x, and a positive yaw turns +x towards -z, hence the minus: for a road
  // towards +z atan2 gives 90 degrees and the yaw is -90.
  g->transform().setEulerAngles(vec3(0, -glm::degrees(std::atan2(d.z, d.x)), 0));
  return g;
}

void RoadObject(engine::GameObject& g, const LevelObject& o) {
  const vec3 from = At(o.Point("start")), to = At(o.Point("finish"));
  // The parent moves first; moved later, it would carry the carriageway and the markers along with
  // it.
  g.transform().setPosition(from);
  TrackModels::Carriageway(*Along(g, "Carriageway", from, to), glm::distance(from, to));
  auto* road = g.AddComponent<Road>();
  road->startPosition = Marker(g, "Start", from);
  road->finishPosition = Marker(g, "Finish", to);
  road->minDelay = o.Float("minDelay");
  road->maxDelay = o.Float("maxDelay");
  road->velocity = o.Float("velocity");
  // Road gets the four pools of car templates; no car is made here.
  road->cars = CarModels::Ordinary();
  road->sportCars = CarModels::Sport();
  road->racingCars = CarModels::Racing();
  road->militaryCars = CarModels::Military();
  // Horns are made now, not while the first car drives.
  for (const char* clip : {"carHorn", "carHorn2"}) engine::SoundBank::Get(clip);
}

// Builds the track and its one train, then the IronRoad that sends the train from marker to
// marker.
void IronRoadObject(engine::GameObject& g, const LevelObject& o) {
  const vec3 from = At(o.Point("start")), to = At(o.Point("finish"));
  g.transform().setPosition(from);
  TrackModels::Railway(*Along(g, "Track", from, to), glm::distance(from, to));
  engine::GameObject* t = engine::GameObject::Create("Train", &g.transform());
  CarModels::Train(*t);
  auto* train = t->AddComponent<Train>();
  // Without a horn sound the list stays empty instead of holding a null entry.
  if (auto horn = engine::SoundBank::Get("trainHorn")) train->hornAudios.push_back(horn);
  auto* track = g.AddComponent<IronRoad>();
  track->startPosition = Marker(g, "Start", from);
  track->finishPosition = Marker(g, "Finish", to);
  track->train = train;
  track->velocity = o.Float("velocity");
  track->minDelay = o.Float("minDelay");
  track->maxDelay = o.Float("maxDelay");
}

// ---- fireworks ----

std::shared_ptr<engine::Material> Sparks() {
  // One material serves the trails and the bursts alike, so a change to it shows in all of them.
  // Colour comes from the emitters, as the material itself is white.
  static const auto m = [] {
    auto s = engine::Material::Create(vec4(1), "Sparks");
    s->blend = engine::BlendMode::Additive;
    s->lit = false;
    return s;
  }();
  return m;
}

// A burst of sparks flying out from a point and fading as they fall.
engine::ParticleEmitter* BurstEmitter(engine::GameObject& g, int count, float speed, float life) {
  auto* e = g.AddComponent<engine::ParticleEmitter>();
  e->material = Sparks();
  // The sparks come from this burst each time the emitter is enabled; steady emission is off
  // below.
  e->burstOnEnable = count;
  auto& s = e->simulation;
  s.emit = false;
  s.radialVelocity = speed;
  s.damping = 0.3f;
  s.force = vec3(0, -1.5f, 0);
  // Sparks live between 60 % of life and the whole of it: 1.3 gives 0.78 to 1.3 s. Firework reads
  // maxEnergy to time its hiding.
  s.minEnergy = life * 0.6f;
  s.maxEnergy = life;
  s.minSize = 0.14f;
  s.maxSize = 0.22f;
  s.sizeGrow = -0.4f;
  s.animateColor = true;
  // The keys start brighter than white and end at alpha 0, so a spark has faded out when its life
  // ends.
  s.colorAnimation = {vec4(1.4f, 1.4f, 1.4f, 1), vec4(1), vec4(1, 1, 1, 0.85f), vec4(1, 1, 1, 0.45f), vec4(1, 1, 1, 0)};
  // Leaves a margin of ten above the burst, so 90 sparks get room for 100.
  s.maxParticles = count + 10;
  return e;
}

// The palette from which FireworkEffect draws one colour for each burst.
const std::vector<vec4>& BurstColours() {
  static const std::vector<vec4> c = {{1, 0.25f, 0.2f, 1}, {1, 0.8f, 0.2f, 1},  {0.3f, 1, 0.4f, 1},
                                      {0.3f, 0.6f, 1, 1},  {1, 0.35f, 0.9f, 1}, {0.7f, 0.4f, 1, 1}};
  return c;
}

// Builds one rocket at rest: a body, a trail, a launch sound and a hidden burst, all wired into
// its FireworkRocket. The caller sets speed, life and drift.
FireworkRocket* RocketObject(engine::GameObject& box, const vec3& at) {
  engine::GameObject* g = engine::GameObject::Create("Rocket", &box.transform());
  g->transform().setLocalPosition(at);
  auto* r = g->AddComponent<FireworkRocket>();
  r->rBody = g->AddComponent<engine::Rigidbody>();
  // The body is a child of its own, so Explosion can hide it while the rocket object lives on.
  r->rocketBody = engine::GameObject::Create("Body", &g->transform());
  WorldModels::Rocket(*r->rocketBody);
  engine::GameObject* trail = engine::GameObject::Create("Trail", &g->transform());
  r->particlesTrail = trail->AddComponent<engine::ParticleEmitter>();
  r->particlesTrail->material = Sparks();
  auto& t = r->particlesTrail->simulation;
  t.minEmission = t.maxEmission = 70;
  t.minEnergy = 0.25f;
  t.maxEnergy = 0.45f;
  t.minSize = 0.04f;
  t.maxSize = 0.08f;
  t.rndVelocity = vec3(0.3f);
  t.worldVelocity = vec3(0, -1, 0);
  t.startColor = vec4(1, 0.7f, 0.3f, 1);
  t.animateColor = true;
  t.colorAnimation = {vec4(1), vec4(1, 0.9f, 0.6f, 1), vec4(1, 0.6f, 0.3f, 0.8f), vec4(1, 0.4f, 0.2f, 0.4f),
                      vec4(1, 0.3f, 0.1f, 0)};
  r->soundOnEnable = g->AddComponent<SoundOnEnable>();
  r->soundOnEnable->audio = engine::SoundBank::Get("fireworkLaunch");
  // Switched off here because FireworkRocket::Launch sounds the launch by enabling it.
  r->soundOnEnable->setEnabled(false);
  // The burst: hidden until the rocket explodes.
  engine::GameObject* burst = engine::GameObject::Create("Burst", &g->transform());
  // Deactivated before the effect is added, so the sparks and the bang below wait until Explosion
  // activates this object.
  burst->SetActive(false);
  engine::GameObject* fx = engine::GameObject::Create(Shockwave::FX_NAME, &burst->transform());
  auto* colour = fx->AddComponent<FireworkEffect>();
  colour->colors = BurstColours();
  colour->particleSystems.push_back(BurstEmitter(*fx, 90, 3.2f, 1.3f));
  auto* bang = fx->AddComponent<SoundOnEnable>();
  bang->audio = engine::SoundBank::Get("firework");
  r->shockwave = burst->AddComponent<Shockwave>();
  return r;
}

// Builds the box with its rockets, then the plate and the trigger that fire it.
void FireworkboxObject(engine::GameObject& g, const LevelObject& o) {
  g.transform().setPosition(At(o.Point("at")));
  auto* box = g.AddComponent<Fireworkbox>();
  box->delay = o.Float("delay");
  // The model function draws the box and returns the places of the rockets; their order becomes
  // the launch order.
  for (const vec3& top : WorldModels::FireworkBox(g, o.Int("rockets"))) {
    FireworkRocket* r = RocketObject(g, top);
    r->speedMissile = o.Float("speedMissile");
    r->maxTimeLife = o.Float("maxTimeLife");
    r->maxDeviation = o.Float("maxDeviation");
    box->rockets.push_back(r);
  }
  // The plate stays when its trigger is spent.
  const vec3 plateAt = At(o.Point("activator"));
  engine::GameObject* plate = engine::GameObject::Create("Plate", &g.transform());
  plate->transform().setPosition(plateAt);
  WorldModels::FireworkPlate(*plate);
  // The trigger has its own object because FireworActivator deactivates the object it sits on.
  engine::GameObject* trigger = engine::GameObject::Create("Activator", &g.transform());
  trigger->transform().setPosition(plateAt);
  // The box is 0.4 high with its centre at 0.2, so it reaches from the ground to 0.4.
  trigger->AddComponent<engine::BoxCollider>(vec3(0.8f, 0.4f, 0.8f), vec3(0, 0.2f, 0))->isTrigger = true;
  trigger->AddComponent<FireworActivator>()->fireworkBox = box;
}

void FireworksObject(engine::GameObject& g, const LevelObject& o) {
  // Fireworks::Measure takes this local position as an offset from the point straight ahead of the
  // camera.
  g.transform().setLocalPosition(o.Vec3("position"));
  std::vector<Firework*> bursts;
  // Six bursts are reused in turn; when the next one is still showing, the show waits for it.
  for (int i = 0; i < 6; ++i) {
    engine::GameObject* b = engine::GameObject::Create("Firework", &g.transform());
    auto* colour = b->AddComponent<FireworkEffect>();
    colour->colors = BurstColours();
    engine::ParticleEmitter* sparks = BurstEmitter(*b, 160, 2.2f, 2.0f);
    sparks->simulation.minSize = 0.3f;
    sparks->simulation.maxSize = 0.45f;
    colour->particleSystems.push_back(sparks);
    auto* bang = b->AddComponent<engine::AudioSource>();
    // Firework::OnEnable plays the bang itself, after setting the volume.
    bang->setPlayOnAwake(false);
    bang->setClip(engine::SoundBank::Get("firework"));
    // Added after the emitter and the audio source, because Firework::Awake looks for both on this
    // object.
    bursts.push_back(b->AddComponent<Firework>());
  }
  // After the bursts, so each has woken (and hidden itself) before the show starts.
  auto* show = g.AddComponent<Fireworks>();
  show->emmiters = bursts;
  show->maxY = o.Float("maxY");
  show->minY = o.Float("minY");
  show->maxX = o.Float("maxX");
  show->minX = o.Float("minX");
  show->minInterval = o.Float("minInterval");
  show->maxInterval = o.Float("maxInterval");
}

// ---- decorations ----

void Place(engine::GameObject& g, const LevelObject& o) {
  g.transform().setPosition(o.Vec3("position"));
  // Rotation and scale are optional; an entry without them leaves the object's own values.
  if (o.values.count("rotation")) g.transform().setEulerAngles(o.Vec3("rotation"));
  if (o.values.count("scale")) g.transform().setLocalScale(o.Vec3("scale"));
}

void SceneryObject(engine::GameObject& g, const LevelObject& o) {
  Place(g, o);
  g.setName(o.String("model"));
  SceneryModels::Build(o.String("model"), g);
  // Unmarked scenery gets no ChristmasObject and so stays on levels of other types too.
  if (!o.Bool("showOnChristmasLevel")) return;
  auto* c = g.AddComponent<ChristmasObject>();
  c->showOnChristmasLevel = true;
  c->destroy = o.Bool("destroy");
}

void GarlandObject(engine::GameObject& g, const LevelObject& o) {
  const vec3 from = o.Vec3("from"), to = o.Vec3("to");
  const int n = o.Int("lamps");
  engine::GameObject* wire = WorldModels::GarlandWire(g, from, to, n);
  // The wire has to contain a child named "Look", as the result of Find is used unchecked.
  wire->transform().Find("Look")->gameObject()->AddComponent<LampMaterialScaler>();
  auto* garland = g.AddComponent<Garland>();
  for (int i = 0; i < n; ++i) {
    // Each lamp hangs in the middle of one of n equal parts: with 4 lamps t is 0.125, 0.375, 0.625
    // and 0.875, so none sits at an end of the wire.
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    garland->lamps.push_back(WorldModels::LitBulb(g, i, from + (to - from) * t - vec3(0, 0.06f, 0)));
  }
}

// ---- the rest of the world ----

void RainObject(engine::GameObject& g, const LevelObject&) {
  g.AddComponent<Rain>();
  engine::GameObject::Create("RainStreaks", &g.transform())->AddComponent<RainStreaks>();
}

void WindmilObject(engine::GameObject& g, const LevelObject& o) {
  // The position and rotation of the entry hold, but the fixed scale below replaces its scale.
  Place(g, o);
  // Small enough that the level camera sees it whole just beyond the far hedge.
  g.transform().setLocalScale(vec3(0.75f));
  engine::GameObject* hub = WorldModels::Windmill(g);
  auto* mill = g.AddComponent<Windmil>();
  // The body goes on the hub alone, so the tower does not turn with the propeller.
  mill->rbPropeller = hub->AddComponent<engine::Rigidbody>();
  mill->angVelocity = o.Float("angVelocity");
}

// Makes the glow's material once and shares it among the beacons; being additive and unlit, it
// brightens what is behind it even where no light falls.
std::shared_ptr<engine::Material> Flare() {
  static const auto m = [] {
    auto f = engine::Material::Create(vec4(1, 0.5f, 0.1f, 0.45f), "Flare");
    f->blend = engine::BlendMode::Additive;
    f->lit = false;
    f->castShadows = false;
    return f;
  }();
  return m;
}

void FlashLightsObject(engine::GameObject& g, const LevelObject& o) {
  Place(g, o);
  WorldModels::Beacon(g);
  engine::GameObject* l = engine::GameObject::Create("Light", &g.transform());
  l->transform().setLocalPosition(vec3(0, 0.5f, 0));
  auto* light = l->AddComponent<engine::Light>();
  light->type = engine::LightType::Point;
  light->color = vec4(1, 0.55f, 0.1f, 1);
  light->intensity = 3;
  // FlashLights takes this range as the peak of its flare, which at 0.25 a step is twelve steps
  // from dark to full.
  light->range = 3;
  auto* flash = g.AddComponent<FlashLights>();
  flash->light = light;
  // FlashLights scales this sphere by range / peak, so at range 1.5 the glow has half its size.
  flash->flare = engine::GameObject::Create("Flare", &l->transform());
  flash->flare->AddComponent<engine::MeshRenderer>(engine::Mesh::Sphere(0.6f, 8, 12), Flare());
  flash->minTimeDelay = o.Float("minTimeDelay");
  flash->maxTimeDelay = o.Float("maxTimeDelay");
}

vec4 Colour(const LevelObject& o, const char* field) {
  const std::vector<float> c = o.Floats(field);
  // An entry that does not give exactly four numbers yields opaque white.
  return c.size() == 4 ? vec4(c[0], c[1], c[2], c[3]) : vec4(1);
}

void SunAmbientColorObject(engine::GameObject& g, const LevelObject& o) {
  auto* sun = g.AddComponent<SunAmbientColor>();
  sun->skyColor = Colour(o, "skyColor");
  sun->equatorColor = Colour(o, "equatorColor");
  sun->groundColor = Colour(o, "groundColor");
}

void TvSliderObject(engine::GameObject& g, const LevelObject& o) {
  Place(g, o);
  auto* tv = g.AddComponent<TvSlider>();
  // TvSlider changes the picture on this renderer, so it is taken from the object that Television
  // returns.
  tv->meshRander = WorldModels::Television(g)->GetComponent<engine::MeshRenderer>();
  // A name without a picture gives a zero id and is left out, so the slides can be fewer than the
  // names in the entry.
  for (const std::string& name : o.Strings("textures"))
    if (engine::TextureId t = ScenePictures::Tv(name)) tv->textures.push_back(t);
  tv->autoChange = o.Bool("autoChange");
  tv->delayChange = o.Float("delayChange");
}

// Makes a child for the moving part, so that a rotator on it leaves the stick, pedestal or post
// standing still.
engine::GameObject* Turning(engine::GameObject& g, const char* name, const vec3& at) {
  engine::GameObject* part = engine::GameObject::Create(name, &g.transform());
  part->transform().setLocalPosition(at);
  return part;
}

void DaxRotatorObject(engine::GameObject& g, const LevelObject& o) {
  Place(g, o);
  WorldModels::PinwheelStick(g);
  engine::GameObject* rotor = Turning(g, "Rotor", vec3(0, 1.2f, -0.05f));
  WorldModels::PinwheelBlades(*rotor);
  // The rotator sits on the rotor, not on g, and spins the blades about the rotor's local z axis.
  rotor->AddComponent<DAX_Rotator>()->AngularSpeed = o.Float("AngularSpeed");
}

void DaxRotatorXyzObject(engine::GameObject& g, const LevelObject& o) {
  Place(g, o);
  WorldModels::Pedestal(g);
  engine::GameObject* gem = Turning(g, "Gem", vec3(0, 0.85f, 0));
  WorldModels::Gem(*gem);
  auto* r = gem->AddComponent<DAX_Rotator_XYZ>();
  // A speed takes effect only when the flag of the same axis is on.
  r->XAngularSpeed = o.Float("XAngularSpeed");
  r->YAngularSpeed = o.Float("YAngularSpeed");
  r->ZAngularSpeed = o.Float("ZAngularSpeed");
  r->XRotation = o.Bool("XRotation");
  r->YRotation = o.Bool("YRotation");
  r->ZRotation = o.Bool("ZRotation");
}

void ModelRotatorObject(engine::GameObject& g, const LevelObject& o) {
  Place(g, o);
  WorldModels::VanePost(g);
  engine::GameObject* vane = Turning(g, "Vane", vec3(0, 1.6f, 0));
  WorldModels::VaneArrow(*vane);
  auto* r = vane->AddComponent<ModelRotator>();
  // As with the windmill, the body is on the moving part, here the vane, and the post stays out of
  // it.
  r->rBody = vane->AddComponent<engine::Rigidbody>();
  r->speedRotate = o.Float("speedRotate");
}

// Starts a track without keys for the child at the given path; the caller fills in the rotation,
// position or scale it needs.
engine::TransformTrack Track(const char* path) {
  engine::TransformTrack t;
  t.path = path;
  return t;
}

void DoorsInParadiseObject(engine::GameObject& g, const LevelObject& o) {
  Place(g, o);
  WorldModels::ParadiseDoors(g);
  auto* anim = g.AddComponent<engine::Animator>();
  engine::AnimationClip open;
  open.name = "Open";
  open.length = 1.2f;
  // The two doors turn opposite ways, to 110 and -110 degrees, in the 1.2 s of the clip. The paths
  // must match the names of the children that ParadiseDoors makes.
  for (const auto& [path, angle] : {std::pair{"DoorLeft", 110.0f}, std::pair{"DoorRight", -110.0f}}) {
    engine::TransformTrack t = Track(path);
    t.rotation = {{0, vec3(0)}, {1.2f, vec3(0, angle, 0)}};
    open.tracks.push_back(t);
  }
  anim->AddClip(open);
  anim->AddState({"Open", "Open", "", 1, ""});
  // A disabled animator keeps the doors shut until DoorsInParadise::openDoors enables it.
  anim->setEnabled(false);
  g.AddComponent<DoorsInParadise>()->anim = anim;
}

// Animates the house with two clips: Wake, played once, and Haunt, which loops after it. The
// GhostHouse component decides when the animator runs.
void GhostHouseObject(engine::GameObject& g, const LevelObject& o) {
  Place(g, o);
  WorldModels::GhostHouse(g);
  auto* anim = g.AddComponent<engine::Animator>();
  engine::AnimationClip wake;
  wake.name = "Wake";
  wake.length = 2;
  engine::TransformTrack windows = Track("Windows");
  // The windows light up by growing from nothing to full size in the first 0.3 s.
  windows.scale = {{0, vec3(0)}, {0.3f, vec3(1)}};
  engine::TransformTrack rise = Track("Ghost");
  // The equal keys at 0 and 0.4 s hold the ghost low while the windows light; then it climbs 2
  // units, from 0.3 to 2.3, by the end of the clip.
  rise.position = {{0, vec3(0, 0.3f, 0)}, {0.4f, vec3(0, 0.3f, 0)}, {2, vec3(0, 2.3f, 0)}};
  wake.tracks = {windows, rise};
  engine::AnimationClip haunt;
  haunt.name = "Haunt";
  haunt.length = 2.4f;
  haunt.loop = true;
  engine::TransformTrack lit = Track("Windows");
  // Holds the windows at full size for as long as Haunt plays.
  lit.scale = {{0, vec3(1)}};
  engine::TransformTrack hover = Track("Ghost");
  // Begins at height 2.3, where Wake ends, and returns there at 2.4 s, so neither the change of
  // clip nor the loop makes the ghost jump.
  hover.position = {{0, vec3(0, 2.3f, 0)}, {1.2f, vec3(0.15f, 2.5f, 0)}, {2.4f, vec3(0, 2.3f, 0)}};
  hover.rotation = {{0, vec3(0, 0, -6)}, {1.2f, vec3(0, 0, 6)}, {2.4f, vec3(0, 0, -6)}};
  haunt.tracks = {lit, hover};
  anim->AddClip(wake);
  anim->AddClip(haunt);
  // Wake names Haunt as the state that follows it; Haunt names none, as its clip loops.
  anim->AddState({"Wake", "Wake", "", 1, "Haunt"});
  anim->AddState({"Haunt", "Haunt", "", 1, ""});
  g.AddComponent<GhostHouse>()->animator = anim;
}

void GraffitiGeneratorObject(engine::GameObject& g, const LevelObject& o) {
  g.transform().setPosition(o.Vec3("position"));
  const std::string model = o.String("model");
  // The model name is captured by value because the function is called long after this builder has
  // returned and its local string is gone.
  g.AddComponent<GraffitiGenerator>()->exampleGraffiti = [model](engine::Transform* parent) {
    engine::GameObject* copy = engine::GameObject::Create("Graffiti", parent);
    SceneryModels::Build(model, *copy);
    return copy;
  };
}

void WindObject(engine::GameObject& g, const LevelObject& o) {
  const vec3 size = o.Vec3("size");
  const vec3 force = o.Vec3("force");
  g.transform().setPosition(At(o.Point("at")));
  // Raising the centre by half the height stands the volume on the ground: a height of 4 covers y
  // 0 to 4.
  auto* volume = g.AddComponent<engine::BoxCollider>(size, vec3(0, size.y / 2, 0));
  volume->isTrigger = true;
  auto* w = g.AddComponent<Wind>();
  w->colliderWind = volume;
  w->delayOnAnimation = o.Float("delayOnAnimation");
  w->delayBetweenBlowing = o.Float("delayBetweenBlowing");
  w->delayToStartAnimation = o.Float("delayToStartAnimation");
  w->force = force;
  // The gust and the leaves are made from the same size and force as the wind itself, so what is
  // seen agrees with the volume and the push.
  w->animatorWind = WindModels::Gust(g, size, force);
  w->leaves = WindModels::Leaves(g, size, force);
  w->audioEffect = g.AddComponent<engine::AudioSource>();
  w->audioEffect->setPlayOnAwake(false);
  // Without a "wind" sound the source simply has no clip.
  if (engine::SoundBank::Has("wind")) w->audioEffect->setClip(engine::SoundBank::Get("wind"));
}

}  // namespace

void RegisterSceneryKinds() {
  // "Road" stands for the whole table: once it is known the rest has been registered too, so a
  // repeated call changes nothing.
  if (LevelLoader::HasObjectKind("Road")) return;
  // The first column is the kind as the loader knows it; a new kind of scenery needs a builder
  // above and a row here.
  const std::pair<const char*, LevelLoader::ObjectBuilder> kinds[] = {
      {"Road", RoadObject},
      {"IronRoad", IronRoadObject},
      {"Fireworkbox", FireworkboxObject},
      {"Fireworks", FireworksObject},
      {"Scenery", SceneryObject},
      {"Garland", GarlandObject},
      {"Rain", RainObject},
      {"Windmil", WindmilObject},
      {"FlashLights", FlashLightsObject},
      {"SunAmbientColor", SunAmbientColorObject},
      {"TvSlider", TvSliderObject},
      {"DAX_Rotator", DaxRotatorObject},
      {"DAX_Rotator_XYZ", DaxRotatorXyzObject},
      {"ModelRotator", ModelRotatorObject},
      {"DoorsInParadise", DoorsInParadiseObject},
      {"GhostHouse", GhostHouseObject},
      {"GraffitiGenerator", GraffitiGeneratorObject},
      {"Wind", WindObject},
  };
  for (const auto& [kind, build] : kinds) LevelLoader::RegisterObjectKind(kind, build);
}
