/*
 * Assembles the abilities' effects on objects handed in by the caller: meshes, glassy materials,
 * particles, pulsing scales, triggers and sounds, with the gameplay component added near the end
 * and given pointers to the parts. Both force fields go through Shell for their common body and
 * then add their own material, component and extras. Parts are tied together by child names, which
 * animation tracks and Find calls use, so a rename must be made on both sides. Most materials are
 * function statics, made on first use and shared by later objects of the same kind.
 */
#include "combat/abilities/AbilityLooks.h"

#include <memory>

#include "combat/abilities/ForceField.h"
#include "combat/abilities/ForceFieldBlue.h"
#include "combat/hazards/HazardLooks.h"
#include "combat/weapons/ExplosionWave.h"
#include "combat/weapons/Shockwave.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/TextMesh.h"
#include "foundation/GameElementsList.h"
#include "level/hud/CloudGameObject.h"
#include "text/LabelFontIniter.h"

namespace AbilityLooks {
namespace {

using glm::vec3;
using glm::vec4;
using MaterialRef = std::shared_ptr<engine::Material>;

// Makes a new material on each call, so callers that want to share one keep it in a static.
// Shadows are off both ways, as these looks stand for light and glass.
MaterialRef Glass(const char* name, vec4 c, vec3 emission, engine::BlendMode blend) {
  auto m = engine::Material::Create(c, name);
  m->emission = emission;
  m->blend = blend;
  m->castShadows = false;
  m->receiveShadows = false;
  return m;
}

// The position is in the owner's space, so the child moves with the owner; by default it sits at
// the owner's origin.
engine::GameObject* Child(engine::GameObject& owner, const char* name, vec3 at = vec3(0)) {
  engine::GameObject* g = engine::GameObject::Create(name, &owner.transform());
  g->transform().setLocalPosition(at);
  return g;
}

// A looping pulse of the child's scale between two sizes.
void Pulse(engine::GameObject& owner, const char* path, float low, float high, float seconds) {
  auto* a = owner.AddComponent<engine::Animator>();
  engine::AnimationClip c;
  c.name = "Pulse";
  c.length = seconds;
  c.loop = true;
  engine::TransformTrack t;
  t.path = path;
  // The first and last keys are equal, so the loop has no jump at its seam. For the flame that is
  // 0.86 at 0, 1.06 at 0.08 s and 0.86 again at 0.16 s.
  t.scale = {{0, vec3(low)}, {seconds / 2, vec3(high)}, {seconds, vec3(low)}};
  c.tracks.push_back(t);
  a->AddClip(c);
  a->AddState({"Pulse", "Pulse", "", 1, ""});
}

// The source does not start by itself; whoever receives the pointer has to play it. When the sound
// bank lacks the clip, the source is still returned, just without one, so the pointer can be
// stored either way.
engine::AudioSource* Hum(engine::GameObject& g, const char* clip) {
  auto* a = g.AddComponent<engine::AudioSource>();
  a->setPlayOnAwake(false);
  if (engine::SoundBank::Has(clip)) a->setClip(engine::SoundBank::Get(clip));
  return a;
}

// A shell of the mower's field: its trigger, its follow body and its burst on breaking.
engine::GameObject* Shell(engine::GameObject& g, float radius, const MaterialRef& look, vec4 burst) {
  // The tag, the kinematic body and the trigger go on the object itself, while the visible sphere
  // is a child. The look can then be scaled or hidden without changing the trigger. Both use the
  // same radius and the same 0.3 lift, so what is seen matches what is hit; change them together.
  g.setTag(GameElementsList::FORCE_FIELD_TURFER);
  g.AddComponent<engine::Rigidbody>()->isKinematic = true;
  g.AddComponent<engine::SphereCollider>(radius, vec3(0, 0.3f, 0))->isTrigger = true;
  engine::GameObject* body = Child(g, "BodyField", vec3(0, 0.3f, 0));
  body->AddComponent<engine::MeshRenderer>(engine::Mesh::Sphere(radius, 16, 24), look);
  HazardLooks::Sparks(g, "Explosion", vec3(0, 0.3f, 0), burst, 40, radius * 4);
  return body;
}

}  // namespace

void Flame(engine::GameObject& owner) {
  static const auto outer = engine::Mesh::RoundedBox(vec3(0.78f), 0.12f);
  static const auto inner = engine::Mesh::RoundedBox(vec3(0.5f), 0.1f);
  static const MaterialRef fire = Glass("FlameOuter", vec4(1, 0.45f, 0.08f, 0.8f), vec3(0.9f, 0.3f, 0.02f),
                                        engine::BlendMode::Transparent);
  // The lambda runs once, so the extra setting is made before the material is first used. Unlit
  // and opaque, the core keeps its full brightness inside the see-through outer cube.
  static const MaterialRef core = [] {
    auto m = Glass("FlameCore", vec4(1, 0.9f, 0.35f, 1), vec3(1, 0.8f, 0.3f), engine::BlendMode::Opaque);
    m->lit = false;
    return m;
  }();
  engine::GameObject* look = Child(owner, "Fire", vec3(0, 0.4f, 0));
  look->AddComponent<engine::MeshRenderer>(outer, fire);
  Child(*look, "Core")->AddComponent<engine::MeshRenderer>(inner, core);
  // The track scales "Fire", and the core with it as its child. The embers hang on the owner
  // instead, so the flicker does not stretch them.
  Pulse(owner, "Fire", 0.86f, 1.06f, 0.16f);
  engine::GameObject* embers = Child(owner, "Embers", vec3(0, 0.5f, 0));
  auto* e = embers->AddComponent<engine::ParticleEmitter>();
  e->material = Glass("Embers", vec4(1), vec3(0), engine::BlendMode::Additive);
  auto& s = e->simulation;
  // Equal limits give a steady emission. An ember that lives the longest, 0.6, climbs about 1.8 *
  // 0.6 = 1.08 before its random part is counted.
  s.minEmission = s.maxEmission = 30;
  s.minSize = 0.08f;
  s.maxSize = 0.18f;
  s.minEnergy = 0.3f;
  s.maxEnergy = 0.6f;
  s.ellipsoid = vec3(0.6f, 0.3f, 0.6f);
  s.worldVelocity = vec3(0, 1.8f, 0);
  s.rndVelocity = vec3(0.4f, 0.5f, 0.4f);
  s.sizeGrow = -0.9f;
  s.startColor = vec4(1, 0.6f, 0.15f, 1);
  s.animateColor = true;
  // The last colour has zero alpha, so embers fade out instead of vanishing abruptly, while the
  // negative growth shrinks them.
  s.colorAnimation = {vec4(1, 1, 0.8f, 1), vec4(1), vec4(1, 0.7f, 0.5f, 0.8f), vec4(0.6f, 0.3f, 0.2f, 0.4f),
                      vec4(0.3f, 0.2f, 0.2f, 0)};
}

void BuildForceField(engine::GameObject& g) {
  static const MaterialRef red = [] {
    auto m = Glass("ForceFieldRed", vec4(1, 0.25f, 0.2f, 0.32f), vec3(0.35f, 0.04f, 0.03f),
                   engine::BlendMode::Transparent);
    // The material is told which float holds its rim width; the name here and in SetFloat must be
    // the same.
    m->rimProperty = "_RimWidth";
    m->SetFloat("_RimWidth", 1.1f);
    return m;
  }();
  engine::GameObject* body = Shell(g, Powerups::ForceField::RADIUS, red, vec4(1, 0.35f, 0.25f, 1));
  // The empty path means the animated object itself. Pulsing the body by 3 percent either way
  // leaves the trigger on g at its constant radius.
  Pulse(*body, "", 0.97f, 1.03f, 0.8f);
  auto* f = g.AddComponent<Powerups::ForceField>();
  f->bodyField = body;
  // Shell made this child through its Sparks call, so it has to run before this lookup, and the
  // name must match the one given there.
  f->explosion = g.transform().Find("Explosion")->gameObject();
  f->audioSource = Hum(g, "forceField");
}

void BuildForceFieldBlue(engine::GameObject& g) {
  static const MaterialRef blue = [] {
    auto m = Glass("ForceFieldBlue", vec4(0.3f, 0.6f, 1, 0.3f), vec3(0.04f, 0.14f, 0.35f),
                   engine::BlendMode::Transparent);
    // The property name comes from the component's own constant, so material and component agree
    // on it. The rim starts at 0, and the renderer is handed over below for the component to work
    // with.
    m->rimProperty = Powerups::ForceFieldBlue::FRESNEL;
    m->SetFloat(Powerups::ForceFieldBlue::FRESNEL, 0);
    return m;
  }();
  engine::GameObject* body = Shell(g, Powerups::ForceFieldBlue::RADIUS, blue, vec4(0.4f, 0.75f, 1, 1));
  // The seconds float over the shell, turned to the camera like the bubbles.
  engine::GameObject* label = Child(g, "LabelTime", vec3(0, 1.9f, 0));
  label->transform().setEulerAngles(vec3(60, 0, 0));
  auto* text = label->AddComponent<engine::TextMesh>();
  text->color = vec4(0.85f, 0.95f, 1, 1);
  text->fontSize = 40;
  text->characterSize = 0.5f;
  // The font is kept in CloudGameObject's static and shared with it, so only the first user loads
  // it. Registration has to come before the load when the asset is not yet known.
  if (!CloudGameObject::font) {
    if (!engine::Resources::HasAsset(CloudGameObject::FONT)) LabelFontIniter::RegisterFonts();
    CloudGameObject::font = engine::Resources::Load<engine::Font>(CloudGameObject::FONT);
  }
  text->setFont(CloudGameObject::font);
  auto* f = g.AddComponent<Powerups::ForceFieldBlue>();
  f->bodyField = body;
  f->meshRender = body->GetComponent<engine::MeshRenderer>();
  f->explosion = g.transform().Find("Explosion")->gameObject();
  f->labelTime = text;
  f->audioSource = Hum(g, "forceField");
}

// Three objects share the work: g carries the kinematic body and Shockwave, the effect child holds
// what is seen and heard, and "ExplosionWave" holds the trigger.
void BuildShockwaveTurfer(engine::GameObject& g) {
  static const MaterialRef ring = Glass("ShockRing", vec4(0.7f, 0.95f, 1, 0.55f), vec3(0.4f, 0.6f, 0.7f),
                                        engine::BlendMode::Additive);
  g.AddComponent<engine::Rigidbody>()->isKinematic = true;
  engine::GameObject* fx = Child(g, Shockwave::FX_NAME);
  // A flat ring that grows from the mower to the blast's reach and fades.
  engine::GameObject* disc = Child(*fx, "Ring", vec3(0, 0.08f, 0));
  // Built at the full blast radius, so a scale of 1 in the clip below is exactly the trigger's
  // reach.
  disc->AddComponent<engine::MeshRenderer>(engine::Mesh::Cylinder(Powerups::ExplosionWave::RADIUS, 0.06f, 40), ring);
  auto* a = fx->AddComponent<engine::Animator>();
  engine::AnimationClip c;
  c.name = "Grow";
  c.length = 0.6f;
  engine::TransformTrack t;
  t.path = "Ring";
  // The ring spreads from a tenth of the reach to all of it in 0.45 s, then overshoots to 1.05
  // while flattening to a fifth of its height.
  t.scale = {{0, vec3(0.1f, 1, 0.1f)}, {0.45f, vec3(1, 1, 1)}, {0.6f, vec3(1.05f, 0.2f, 1.05f)}};
  c.tracks.push_back(t);
  a->AddClip(c);
  // A single key of zero scale. Grow leads on to this state, which keeps the finished ring from
  // staying on the ground at its last size.
  engine::AnimationClip gone;
  gone.name = "Gone";
  engine::TransformTrack g0;
  g0.path = "Ring";
  g0.scale = {{0, vec3(0)}};
  gone.tracks.push_back(g0);
  a->AddClip(gone);
  a->AddState({"Grow", "Grow", "", 1, "Gone"});
  a->AddState({"Gone", "Gone", "", 1, ""});
  HazardLooks::Sparks(*fx, "Dust", vec3(0, 0.2f, 0), vec4(0.8f, 0.95f, 1, 1), 50, 7);
  fx->transform().Find("Dust")->gameObject()->SetActive(true);
  // Unlike in Hum, the play-on-awake setting is left at the source's default here.
  auto* sound = fx->AddComponent<engine::AudioSource>();
  if (engine::SoundBank::Has("explosionWave")) sound->setClip(engine::SoundBank::Get("explosionWave"));
  engine::GameObject* hit = Child(g, "ExplosionWave");
  auto* trigger = hit->AddComponent<engine::SphereCollider>(Powerups::ExplosionWave::RADIUS, vec3(0, 0.3f, 0));
  trigger->isTrigger = true;
  // The links go both ways: Shockwave gets the collider, and ExplosionWave on the child gets
  // Shockwave, so Shockwave must be created before the last line.
  auto* wave = g.AddComponent<Shockwave>();
  wave->collider = trigger;
  hit->AddComponent<Powerups::ExplosionWave>()->shockwave = wave;
}

}  // namespace AbilityLooks
