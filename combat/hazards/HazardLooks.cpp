/*
 * Builds the looks of the hazards from simple shapes in code, and for shots and thorns the
 * colliders and behaviour components too. Fixed shapes are built once in function statics and
 * shared by later calls, while shapes that depend on a length or size are made per call. Materials
 * come mostly from one shared palette, so objects using the same entry change together if it is
 * edited. Where a look has states, the builder returns the renderers, materials or objects that
 * the caller switches between.
 */
#include "combat/hazards/HazardLooks.h"

#include <cmath>
#include <map>

#include "combat/hazards/Bullet.h"
#include "combat/hazards/Thorns.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/LineStrip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "foundation/GameElementsList.h"
#include "level/scenery/ModelParts.h"

namespace HazardLooks {
namespace {

using glm::vec3;
using glm::vec4;

MaterialRef Flat(const char* name, vec4 c) {
  auto m = engine::Material::Create(c, name);
  return m;
}

// Emission adds the glow to the shaded colour, and a glowing part casts no shadow. Callers that
// want the plain colour whatever the light turn lit off afterwards.
MaterialRef Lit(const char* name, vec4 c, vec3 emission) {
  auto m = engine::Material::Create(c, name);
  m->emission = emission;
  m->castShadows = false;
  return m;
}

// Additive blending only brightens what lies behind, so overlapping sparks grow brighter.
MaterialRef Halo(const char* name, vec4 c) {
  auto m = engine::Material::Create(c, name);
  m->blend = engine::BlendMode::Additive;
  m->lit = false;
  m->castShadows = false;
  return m;
}

// Blends by alpha and stays lit unless the caller turns that off, as the alarm zone does and the
// rotors do not.
MaterialRef Clear(const char* name, vec4 c) {
  auto m = engine::Material::Create(c, name);
  m->blend = engine::BlendMode::Transparent;
  m->castShadows = false;
  return m;
}

struct Palette {
  MaterialRef steel, darkSteel, rubber, thorn, thornTip, mound, grate, lensOn, lensOff, lensRim, plateBase, plateOn,
      plateOff, rail, gun, barrel, robot, robotAlert, robotFace, lampOn, lampDanger, zone, dash, drone, rotor, led;
};

// Filled on the first call, so no material is made before a hazard needs one. The result is const,
// but its handles point to shared materials: to change one object's state, swap its material
// rather than edit the entry.
const Palette& Colours() {
  static const Palette p = [] {
    Palette k;
    k.steel = Flat("HazardSteel", vec4(0.62f, 0.65f, 0.7f, 1));
    k.darkSteel = Flat("HazardDarkSteel", vec4(0.26f, 0.28f, 0.32f, 1));
    k.rubber = Flat("HazardRubber", vec4(0.1f, 0.1f, 0.11f, 1));
    k.thorn = Flat("Thorn", vec4(0.5f, 0.3f, 0.13f, 1));
    k.thornTip = Flat("ThornTip", vec4(0.93f, 0.86f, 0.66f, 1));
    k.mound = Flat("ThornMound", vec4(0.33f, 0.22f, 0.12f, 1));
    k.grate = Flat("ThornGrate", vec4(0.2f, 0.17f, 0.14f, 1));
    k.lensOn = Lit("LaserLensOn", vec4(1, 0.15f, 0.1f, 1), vec3(1, 0.1f, 0.05f));
    k.lensOn->lit = false;
    k.lensOff = Flat("LaserLensOff", vec4(0.3f, 0.12f, 0.12f, 1));
    k.lensRim = Flat("LaserLensRim", vec4(0.85f, 0.72f, 0.2f, 1));
    k.plateBase = Flat("SwitchBase", vec4(0.34f, 0.35f, 0.38f, 1));
    k.plateOn = Lit("SwitchArmed", vec4(0.2f, 0.9f, 0.3f, 1), vec3(0.05f, 0.45f, 0.1f));
    k.plateOff = Lit("SwitchOff", vec4(0.95f, 0.2f, 0.15f, 1), vec3(0.45f, 0.05f, 0.03f));
    k.rail = Flat("TurretRail", vec4(0.55f, 0.57f, 0.6f, 1));
    k.gun = Flat("TurretBody", vec4(0.4f, 0.46f, 0.4f, 1));
    k.barrel = Flat("TurretBarrel", vec4(0.18f, 0.19f, 0.2f, 1));
    k.robot = Flat("RobotBody", vec4(0.66f, 0.69f, 0.74f, 1));
    k.robotAlert = Lit("RobotAlert", vec4(0.95f, 0.22f, 0.18f, 1), vec3(0.35f, 0.03f, 0.02f));
    k.robotFace = Flat("RobotFace", vec4(0.16f, 0.18f, 0.22f, 1));
    k.lampOn = Lit("RobotLamp", vec4(1, 0.95f, 0.7f, 1), vec3(0.9f, 0.85f, 0.5f));
    k.lampOn->lit = false;
    k.lampDanger = Lit("RobotLampDanger", vec4(1, 0.1f, 0.05f, 1), vec3(1, 0.05f, 0.02f));
    k.lampDanger->lit = false;
    k.zone = Clear("RobotZone", vec4(1, 0.8f, 0.15f, 0.3f));
    k.zone->lit = false;
    k.dash = Lit("RobotZoneDash", vec4(1, 0.78f, 0.1f, 1), vec3(0.35f, 0.25f, 0.02f));
    k.drone = Flat("DroneBody", vec4(0.22f, 0.24f, 0.3f, 1));
    k.rotor = Clear("DroneRotor", vec4(0.85f, 0.88f, 0.92f, 0.45f));
    k.led = Lit("DroneLed", vec4(1, 0.2f, 0.15f, 1), vec3(1, 0.15f, 0.1f));
    k.led->lit = false;
    return k;
  }();
  return p;
}

engine::GameObject* Child(engine::GameObject& owner, const char* name, vec3 at = vec3(0)) {
  engine::GameObject* g = engine::GameObject::Create(name, &owner.transform());
  g->transform().setLocalPosition(at);
  return g;
}

// The mesh is held by shared pointer, so many objects can draw the same one.
engine::MeshRenderer* Draw(engine::GameObject& g, std::shared_ptr<engine::Mesh> mesh, const MaterialRef& m) {
  return g.AddComponent<engine::MeshRenderer>(std::move(mesh), m);
}

}  // namespace

// Makes a one-shot burst that fires each time its object is enabled. To replay it the object must
// be switched off and on again, which is what Bullet::Activate and Bullet::Boom do between them.
engine::ParticleEmitter* Sparks(engine::GameObject& owner, const char* name, vec3 at, vec4 colour, int count,
                                float speed) {
  engine::GameObject* g = Child(owner, name, at);
  auto* e = g->AddComponent<engine::ParticleEmitter>();
  e->burstOnEnable = count;
  // White, so the tint comes from startColor alone and one setup serves any colour.
  e->material = Halo(name, vec4(1));
  auto& s = e->simulation;
  // No steady stream; the particles come from the burst count.
  s.emit = false;
  s.minSize = 0.06f;
  s.maxSize = 0.14f;
  s.minEnergy = 0.25f;
  s.maxEnergy = 0.55f;
  s.radialVelocity = speed;
  s.damping = 0.2f;
  s.sizeGrow = -0.8f;
  s.startColor = colour;
  s.animateColor = true;
  // The keys stay white and only alpha falls, from 1 to 0, so the sparks fade without changing
  // hue.
  s.colorAnimation = {vec4(1), vec4(1), vec4(1, 1, 1, 0.8f), vec4(1, 1, 1, 0.45f), vec4(1, 1, 1, 0)};
  // Left off, so nothing bursts until the owner shows it.
  g->SetActive(false);
  return e;
}

// ---- shots ----

void BuildBullet(engine::GameObject& g, const std::string& name) {
  // The name picks the colour by substring, spittle first: "BulletCrazyMonsterBoss" gives violet,
  // and a name with neither part, such as "BulletMonorailgun", falls back to orange.
  const bool spittle = name.find(Bullet::BULLET_SPITTLE) != std::string::npos;
  const bool crazy = name.find(Bullet::BULLET_CRAZY_MONSTER_BOSS) != std::string::npos;
  const vec4 colour = spittle ? vec4(0.45f, 1, 0.25f, 1) : crazy ? vec4(0.85f, 0.35f, 1, 1) : vec4(1, 0.62f, 0.15f, 1);
  static const auto core = engine::Mesh::Sphere(0.13f, 8, 12);
  static const auto glow = engine::Mesh::Sphere(0.22f, 8, 12);
  // The core is the shot's colour moved 35% towards white, so it looks hotter than its glow:
  // spittle's red of 0.45 becomes 0.45 * 0.65 + 0.35, about 0.64.
  const MaterialRef coreLook = Lit((name + "Core").c_str(), vec4(glm::mix(vec3(colour), vec3(1), 0.35f), 1),
                                   vec3(colour) * 0.9f);
  coreLook->lit = false;
  MaterialRef glowLook = Clear((name + "Glow").c_str(), vec4(vec3(colour), 0.45f));
  glowLook->lit = false;

  // Added ahead of Bullet, whose Awake looks the rigid body up. Rotation is frozen so contacts
  // can't turn the shot from the heading Activate gives it.
  auto* body = g.AddComponent<engine::Rigidbody>();
  body->constraints = engine::RigidbodyConstraints::FreezeRotation;
  // Box, body and burst share the same lift above the root, so the shot hits where it is seen: the
  // box spans heights 0.25 to 0.55.
  auto* box = g.AddComponent<engine::BoxCollider>(vec3(Bullet::SIZE), vec3(0, Bullet::HEIGHT, 0));
  box->isTrigger = true;
  engine::GameObject* shot = Child(g, "Body", vec3(0, Bullet::HEIGHT, 0));
  Draw(*shot, core, coreLook);
  Draw(*Child(*shot, "Glow"), glow, glowLook);
  auto* bullet = g.AddComponent<Bullet>();
  bullet->bodyBullet = shot;
  bullet->boxCollider = box;
  bullet->particles = Sparks(g, "Burst", vec3(0, Bullet::HEIGHT, 0), colour, 14, 2.2f)->gameObject();
}

// ---- thorns ----

void BuildThorns(engine::GameObject& g) {
  static const ModelParts spikes = [] {
    ModelParts p;
    const Palette& c = Colours();
    // Flattened to 0.28 of its height, the ball rises only about 0.1 above its centre, enough to
    // cover the feet of the spikes.
    p.Sphere(c.mound, 0.36f, vec3(0, 0, 0), vec3(1, 0.28f, 1), 6, 12);
    // One tall spike in the middle and a ring of shorter ones leaning out.
    struct Spike {
      // Foot position, height, base radius and lean in degrees.
      float x, z, h, r, lean;
    };
    const Spike all[] = {{0, 0, 0.7f, 0.095f, 0},         {0.2f, 0.05f, 0.44f, 0.07f, 14},
                         {-0.17f, 0.14f, 0.5f, 0.07f, 12}, {-0.1f, -0.2f, 0.4f, 0.065f, 16},
                         {0.12f, -0.18f, 0.47f, 0.07f, 12}, {0.24f, -0.22f, 0.3f, 0.055f, 20},
                         {-0.26f, -0.06f, 0.34f, 0.06f, 18}, {0.05f, 0.26f, 0.36f, 0.06f, 18}};
    for (const Spike& s : all) {
      // Lean away from the middle: about z for x, about x for z.
      const float len = std::sqrt(s.x * s.x + s.z * s.z);
      // Splits the lean between the two axes by the foot's direction: for (0.2, 0.05) and 14
      // degrees, ax is about 3.4 and az about -13.6, which tips the top mainly towards +x. The
      // middle spike has length 0, so the test avoids a division by zero.
      const float ax = len > 0 ? s.z / len * s.lean : 0, az = len > 0 ? -s.x / len * s.lean : 0;
      const vec3 euler(ax, 0, az);
      const glm::mat4 at = ModelParts::At(vec3(s.x, 0, s.z), euler);
      // The cone is raised by half its height before the lean is applied, so it pivots about its
      // foot and not its middle.
      p.Add(c.thorn, *engine::Mesh::Cone(s.r, s.h, 8), at * ModelParts::At(vec3(0, s.h / 2, 0)));
      // The tip is 0.3 of the height centred at 0.86, so it runs from 0.71 to 1.01 of the spike
      // and just caps the point.
      p.Add(c.thornTip, *engine::Mesh::Cone(s.r * 0.36f, s.h * 0.3f, 6), at * ModelParts::At(vec3(0, s.h * 0.86f, 0)));
    }
    return p;
  }();
  g.setTag(GameElementsList::THORNS);
  auto* box = g.AddComponent<engine::BoxCollider>(vec3(0.7f, 0.5f, 0.7f), vec3(0, 0.25f, 0));
  box->isTrigger = true;
  // Only this child sinks and rises; the root and its trigger box stay in place.
  engine::GameObject* look = Child(g, "Spikes", vec3(0, -0.7f, 0));
  spikes.Build(*look);
  auto* a = g.AddComponent<engine::Animator>();
  auto clip = [&](const char* name, float from, float to, float length, bool loop) {
    engine::AnimationClip c;
    c.name = name;
    c.length = length;
    c.loop = loop;
    engine::TransformTrack t;
    // Must match the child's name above, or the clip moves nothing.
    t.path = "Spikes";
    t.position = {{0, vec3(0, from, 0)}, {length, vec3(0, to, 0)}};
    // Rising grows the spikes from 0.6 to full size and sinking reverses it. The direction is read
    // from the heights: -0.7 to 0.2 counts as rising.
    if (!loop) t.scale = {{0, vec3(from < to ? 0.6f : 1)}, {length, vec3(from < to ? 1 : 0.6f)}};
    c.tracks.push_back(t);
    a->AddClip(c);
  };
  // Risen, the mound sits on a grass tile's top.
  const float down = -0.7f, up = 0.2f;
  // Equal start and end heights make these two clips hold a pose, so the trap rests buried or
  // risen between moves.
  clip("Down", down, down, 1, true);
  clip("Up", up, up, 1, true);
  clip("Activate", down, up, Thorns::RISE_SECONDS, false);
  clip("Deactivate", up, down, Thorns::RISE_SECONDS, false);
  a->AddState({"Down", "Down", "", 1, ""});
  a->AddState({"Up", "Up", "", 1, ""});
  a->AddState({"Activate", "Activate", "", 1, "Up"});
  a->AddState({"Deactivate", "Deactivate", "", 1, "Down"});
  a->SetDefaultState("Down");
  a->AddTransition("", "Activate", "Activate");
  a->AddTransition("", "Deactivate", "Deactivate");
  // Both events sit at the very end of their clips, which last RISE_SECONDS, so the collider waits
  // for the full rise and the hiding for the full descent. Clip lengths and event times have to
  // change together.
  a->AddEvent("Activate", Thorns::RISE_SECONDS, "EnableCollider");
  a->AddEvent("Deactivate", Thorns::RISE_SECONDS, "Hide");
  auto* t = g.AddComponent<Thorns>();
  t->animator = a;
  t->boxCollider = box;
  g.SetActive(false);
}

void ThornVent(engine::GameObject& owner) {
  static const ModelParts grate = [] {
    ModelParts p;
    const Palette& c = Colours();
    p.Cylinder(c.grate, 0.4f, 0.04f, vec3(0, 0.02f, 0), vec3(0), 18);
    // Five bars 0.14 apart, from x -0.28 to 0.28; each is 0.07 wide, which leaves gaps of the same
    // width.
    for (int i = -2; i <= 2; ++i) p.Box(c.darkSteel, vec3(0.07f, 0.03f, 0.62f), vec3(0.14f * static_cast<float>(i), 0.05f, 0));
    p.Box(c.darkSteel, vec3(0.7f, 0.03f, 0.07f), vec3(0, 0.06f, 0));
    return p;
  }();
  grate.Build(*Child(owner, "Vent"));
}

// ---- lasers ----

Emitter LaserEmitter(engine::GameObject& owner) {
  static const ModelParts post = [] {
    ModelParts p;
    const Palette& c = Colours();
    p.RoundBox(c.darkSteel, vec3(0.46f, 0.8f, 0.46f), 0.05f, vec3(0, 0.4f, 0));
    p.Box(c.steel, vec3(0.52f, 0.08f, 0.52f), vec3(0, 0.82f, 0));
    p.Box(c.steel, vec3(0.5f, 0.06f, 0.5f), vec3(0, 0.03f, 0));
    // The lens barrel along -x at the beam's height, with a brass ring.
    p.Cylinder(c.steel, 0.13f, 0.3f, vec3(-0.3f, 0.5f, 0), vec3(0, 0, 90), 14);
    // The quarter turn about z lays the cylinder along x. The barrel ends at x -0.45 and the lens
    // disc covers -0.49 to -0.45, so the lens sits right on its mouth.
    p.Cylinder(c.lensRim, 0.15f, 0.05f, vec3(-0.44f, 0.5f, 0), vec3(0, 0, 90), 14);
    return p;
  }();
  // The lens and a lamp on the cap light up together, so a working emitter shows from above.
  static const auto lens = [] {
    // Joined into one mesh so that a single material swap on one renderer switches both.
    auto m = std::make_shared<engine::Mesh>();
    m->Append(*engine::Mesh::Cylinder(0.095f, 0.04f, 14), ModelParts::At(vec3(-0.47f, 0.5f, 0), vec3(0, 0, 90)));
    m->Append(*engine::Mesh::Sphere(0.11f, 6, 12), ModelParts::At(vec3(0, 0.86f, 0), vec3(0), vec3(1, 0.6f, 1)));
    m->RecalculateBounds();
    return m;
  }();
  const Palette& c = Colours();
  post.Build(*Child(owner, "Emitter"));
  engine::GameObject* l = Child(owner, "Lens");
  Emitter e;
  // The caller shows the state by giving this renderer the on or off material; it starts lit.
  e.lens = Draw(*l, lens, c.lensOn);
  e.on = c.lensOn;
  e.off = c.lensOff;
  return e;
}

namespace {

// A line of unlit colour in its own space, from the object's origin.
void BeamLine(engine::LineStrip& line, const char* name, float width, vec4 start, vec4 end) {
  static std::map<std::string, MaterialRef> looks;
  // The lookup adds an empty entry for a new name, which is then filled through the reference, so
  // each name gets one material however many beams use it.
  MaterialRef& m = looks[name];
  if (!m) {
    // White, leaving the tint to the line's start and end colours.
    m = Clear(name, vec4(1));
    m->lit = false;
  }
  line.useWorldSpace = false;
  line.startWidth = line.endWidth = width;
  line.startColor = start;
  line.endColor = end;
  line.material = m;
  // Only the count is set here; the caller places the two ends, in the object's own space.
  line.SetPositionCount(2);
}

}  // namespace

// The narrow, nearly opaque core of the beam; the glow below is almost four times as wide and more
// see-through, so the two are meant to be drawn together.
void LaserBeam(engine::LineStrip& line) {
  BeamLine(line, "LaserBeam", 0.07f, vec4(1, 0.55f, 0.5f, 1), vec4(1, 0.35f, 0.3f, 0.95f));
}

void LaserGlow(engine::LineStrip& line) {
  BeamLine(line, "LaserGlow", 0.26f, vec4(1, 0.05f, 0.03f, 0.55f), vec4(1, 0.1f, 0.05f, 0.4f));
}

Plate SwitchPlate(engine::GameObject& owner) {
  static const ModelParts base = [] {
    ModelParts p;
    const Palette& c = Colours();
    p.Cylinder(c.plateBase, 0.42f, 0.06f, vec3(0, 0.03f, 0), vec3(0), 20);
    p.Cylinder(c.rubber, 0.33f, 0.08f, vec3(0, 0.05f, 0), vec3(0), 20);
    return p;
  }();
  static const auto button = engine::Mesh::Cylinder(0.27f, 0.08f, 20);
  static const auto pressed = engine::Mesh::Cylinder(0.27f, 0.03f, 20);
  const Palette& c = Colours();
  base.Build(*Child(owner, "SwitchBase"));
  Plate p;
  // Two buttons share the plate and the caller shows one at a time. The armed one tops out at 0.16
  // and the pressed one at 0.105, just above the rubber at 0.09, so the state can be read from
  // height as well as colour.
  p.armed = Child(owner, "Armed", vec3(0, 0.12f, 0));
  Draw(*p.armed, button, c.plateOn);
  p.off = Child(owner, "Off", vec3(0, 0.09f, 0));
  Draw(*p.off, pressed, c.plateOff);
  p.off->SetActive(false);
  return p;
}

// ---- the rail turret ----

void Rail(engine::GameObject& owner, float length, bool alongX) {
  const Palette& c = Colours();
  // The track runs from the owner's origin to length and overshoots by 0.4 at both ends: a length
  // of 4 gives a rail of 4.8 centred on 2, from -0.4 to 4.4, with the end blocks centred on those
  // points.
  const float l = length + 0.8f;
  const vec3 along = alongX ? vec3(1, 0, 0) : vec3(0, 0, 1);
  const vec3 size = alongX ? vec3(l, 0.06f, 0.3f) : vec3(0.3f, 0.06f, l);
  engine::GameObject* rail = Child(owner, "Rail", along * (length / 2) + vec3(0, 0.58f, 0));
  Draw(*rail, engine::Mesh::Box(size), c.rail);
  const vec3 groove = alongX ? vec3(l, 0.02f, 0.08f) : vec3(0.08f, 0.02f, l);
  // Centred 0.035 above the rail's middle, the strip stands 0.015 proud of the top face, so the
  // two surfaces don't flicker against each other.
  Draw(*Child(*rail, "Groove", vec3(0, 0.035f, 0)), engine::Mesh::Box(groove), c.darkSteel);
  for (float end : {-0.4f, length + 0.4f})
    Draw(*Child(owner, "RailEnd", along * end + vec3(0, 0.62f, 0)), engine::Mesh::Box(vec3(0.34f, 0.12f, 0.34f)),
         c.darkSteel);
}

// Turns the gun's look towards the direction and returns the point shots start from, which a
// caller can pass to Bullet::Init as the muzzle.
engine::Transform* TurretGun(engine::GameObject& body, vec3 direction) {
  static const ModelParts gun = [] {
    ModelParts p;
    const Palette& c = Colours();
    p.RoundBox(c.gun, vec3(0.5f, 0.3f, 0.5f), 0.06f, vec3(0, 0.76f, 0));
    p.Box(c.darkSteel, vec3(0.56f, 0.06f, 0.56f), vec3(0, 0.62f, 0));
    p.Sphere(c.gun, 0.17f, vec3(0, 0.92f, 0), vec3(1, 0.7f, 1), 6, 12);
    // The barrel along +x before the turn, with a muzzle ring.
    p.Cylinder(c.barrel, 0.07f, 0.55f, vec3(0.42f, 0.72f, 0), vec3(0, 0, 90), 12);
    p.Cylinder(c.darkSteel, 0.095f, 0.08f, vec3(0.7f, 0.72f, 0), vec3(0, 0, 90), 12);
    return p;
  }();
  engine::GameObject* look = Child(body, "Gun");
  // The same yaw rule as in Bullet::Activate, so gun and shot line up: a direction of +z gives -90
  // degrees.
  look->transform().setLocalEulerAngles(vec3(0, glm::degrees(std::atan2(-direction.z, direction.x)), 0));
  gun.Build(*look);
  // Normalised so the muzzle is 0.8 ahead whatever the vector's length: (3, 0, 4) puts it at
  // (0.48, 0, 0.64). A zero direction falls back to +x, which is also where yaw 0 points.
  const float len = std::sqrt(direction.x * direction.x + direction.z * direction.z);
  const vec3 ahead = len > 0 ? vec3(direction.x, 0, direction.z) / len : vec3(1, 0, 0);
  // A child of the body and not of the turned look, because the offset already follows the
  // direction.
  engine::GameObject* muzzle = Child(body, "PointToFire", ahead * 0.8f);
  return &muzzle->transform();
}

// ---- the alarm robot ----

RobotLook Robot(engine::GameObject& owner) {
  static const ModelParts frame = [] {
    ModelParts p;
    const Palette& c = Colours();
    p.Box(c.rubber, vec3(0.22f, 0.14f, 0.5f), vec3(-0.2f, 0.07f, 0));  // tracks
    p.Box(c.rubber, vec3(0.22f, 0.14f, 0.5f), vec3(0.2f, 0.07f, 0));
    p.Box(c.robotFace, vec3(0.42f, 0.2f, 0.06f), vec3(0, 0.62f, -0.22f));  // the visor
    p.Cylinder(c.darkSteel, 0.02f, 0.25f, vec3(0.12f, 0.95f, 0));         // antenna
    p.Sphere(c.lampDanger, 0.045f, vec3(0.12f, 1.09f, 0));
    for (float x : {-0.3f, 0.3f}) p.Box(c.darkSteel, vec3(0.08f, 0.3f, 0.12f), vec3(x, 0.38f, 0));  // arms
    return p;
  }();
  // Kept apart from the frame so the alert colour can be swapped on the torso alone, while tracks,
  // visor and arms keep theirs.
  static const auto torso = [] {
    auto m = std::make_shared<engine::Mesh>();
    m->Append(*engine::Mesh::RoundedBox(vec3(0.5f, 0.36f, 0.42f), 0.06f), ModelParts::At(vec3(0, 0.33f, 0)));
    m->Append(*engine::Mesh::RoundedBox(vec3(0.44f, 0.28f, 0.36f), 0.07f), ModelParts::At(vec3(0, 0.67f, 0)));
    m->RecalculateBounds();
    return m;
  }();
  static const auto lamp = engine::Mesh::Sphere(0.055f, 6, 10);
  const Palette& c = Colours();
  RobotLook r;
  engine::GameObject* body = Child(owner, "RobotBody");
  r.body = Draw(*body, torso, c.robot);
  frame.Build(*body);
  r.normal = c.robot;
  r.alert = c.robotAlert;
  r.normalLights = Child(owner, "HeadLights");
  r.dangerLights = Child(owner, "DangerHeadLights");
  // Both sets of lamps occupy the same places, so only one may be shown at a time; the danger set
  // starts hidden. At z -0.26 they stick out of the visor, whose front is at -0.25.
  for (float x : {-0.1f, 0.1f}) {
    Draw(*Child(*r.normalLights, "Lamp", vec3(x, 0.63f, -0.26f)), lamp, c.lampOn);
    Draw(*Child(*r.dangerLights, "Lamp", vec3(x, 0.63f, -0.26f)), lamp, c.lampDanger);
  }
  r.dangerLights->SetActive(false);
  return r;
}

// Built afresh on each call because the shapes depend on the size in cells.
void AlarmZone(engine::GameObject& owner, float cells) {
  // Dashes round its edge, over the grass tops, and a faint wash on the floor.
  const Palette& c = Colours();
  engine::GameObject* zone = Child(owner, "AlarmZone");
  Draw(*Child(*zone, "Wash", vec3(0, 0.015f, 0)), engine::Mesh::Plane(glm::vec2(cells - 0.06f)), c.zone);
  auto dashes = std::make_shared<engine::Mesh>();
  const float h = cells / 2 - 0.06f;
  // About three dashes per cell and side. The size must be at least a third of a cell, or the
  // count becomes 0 and the divisions below fail.
  const int n = static_cast<int>(cells * 3);
  // Each dash fills 0.55 of its share of the side: for 3 cells there are 9 dashes, each about 0.18
  // long.
  const auto dash = engine::Mesh::Box(vec3(cells / static_cast<float>(n) * 0.55f, 0.02f, 0.06f));
  for (int side = 0; side < 4; ++side)
    for (int i = 0; i < n; ++i) {
      // Places the dash in the middle of its slot, which keeps the row symmetrical: for 3 cells
      // the half width is 1.44, slots are 0.32 wide and the first dash sits at -1.28.
      const float along = -h + (2 * h) * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
      // Sides 0 and 1 run along x at the two z edges, and sides 2 and 3 along z at the two x
      // edges, where the dash is turned by 90 degrees.
      const vec3 at = side < 2 ? vec3(along, 0.23f, side == 0 ? -h : h) : vec3(side == 2 ? -h : h, 0.23f, along);
      dashes->Append(*dash, ModelParts::At(at, vec3(0, side < 2 ? 0 : 90, 0)));
    }
  // Needed once all dashes are in, so the bounds cover the whole outline and not a part of it.
  dashes->RecalculateBounds();
  Draw(*Child(*zone, "Dashes"), dashes, c.dash);
}

// ---- the drone ----

std::vector<engine::Transform*> Quadrocopter(engine::GameObject& owner, float height) {
  static const ModelParts frame = [] {
    ModelParts p;
    const Palette& c = Colours();
    p.RoundBox(c.drone, vec3(0.26f, 0.1f, 0.26f), 0.04f, vec3(0));
    p.Sphere(c.steel, 0.08f, vec3(0, -0.05f, -0.1f), vec3(1, 0.7f, 1), 6, 10);  // camera
    p.Sphere(c.led, 0.03f, vec3(0, 0.06f, -0.12f));
    // Two crossed bars make the four arms; half a bar is 0.31, which is just the distance from the
    // centre to a rotor at (0.22, 0.22).
    for (float a : {45.f, 135.f}) p.Box(c.drone, vec3(0.62f, 0.035f, 0.05f), vec3(0), vec3(0, a, 0));
    for (float x : {-0.22f, 0.22f})
      for (float z : {-0.22f, 0.22f}) p.Cylinder(c.darkSteel, 0.03f, 0.07f, vec3(x, 0.04f, z), vec3(0), 8);
    return p;
  }();
  static const auto disc = [] {
    auto m = std::make_shared<engine::Mesh>();
    m->Append(*engine::Mesh::Cylinder(0.13f, 0.01f, 16), glm::mat4(1));
    // The blade is slightly thicker than the disc and shows on both faces; a plain disc would look
    // the same at any angle, so its spin could not be seen.
    m->Append(*engine::Mesh::Box(vec3(0.26f, 0.016f, 0.03f)), glm::mat4(1));
    m->RecalculateBounds();
    return m;
  }();
  const Palette& c = Colours();
  // The owner stays at ground level and only the body is lifted, with the rotors following as its
  // children.
  engine::GameObject* body = Child(owner, "DroneBody", vec3(0, height, 0));
  frame.Build(*body);
  // The rotors are separate objects so the caller can spin each one. The pointers don't own them
  // and last only as long as the drone's body.
  std::vector<engine::Transform*> rotors;
  for (float x : {-0.22f, 0.22f})
    for (float z : {-0.22f, 0.22f}) {
      engine::GameObject* r = Child(*body, "Rotor", vec3(x, 0.08f, z));
      Draw(*r, disc, c.rotor);
      rotors.push_back(&r->transform());
    }
  return rotors;
}

}  // namespace HazardLooks
