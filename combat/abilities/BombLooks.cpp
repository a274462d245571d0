/*
 * Builds the bodies, count label, aimer mark and blast that the bomb scripts use. Each function
 * hangs new children on the object it is given and returns the one its caller has to keep hold of.
 * Solid shapes are first collected in a ModelParts and then made under their child by Build, so a
 * shape has to be added before that call. Timing, hiding and showing are left to the callers.
 */
#include "combat/abilities/BombLooks.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "combat/abilities/BombExplosion.h"
#include "combat/weapons/ArsenalLook.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Particles.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/TextMesh.h"
#include "level/hud/CloudGameObject.h"
#include "level/scenery/ModelParts.h"
#include "text/LabelFontIniter.h"

namespace BombLooks {
namespace {

using glm::vec3;
using glm::vec4;

using ArsenalLook::Paint;

}  // namespace

engine::GameObject* Detonator(engine::GameObject& bomb) {
  engine::GameObject* body = engine::GameObject::Create("Body", &bomb.transform());
  ModelParts p;
  const auto red = Paint("BombRed", vec4(0.86f, 0.14f, 0.12f, 1));
  const auto steel = Paint("BombSteel", vec4(0.7f, 0.72f, 0.76f, 1));
  const auto tip = Paint("BombTip", vec4(1, 0.3f, 0.25f, 1), vec3(1, 0.2f, 0.15f));
  // The centre is as high as the radius, so the ball rests on the bomb's origin; the timed bomb
  // does the same with 0.32.
  p.Sphere(red, 0.3f, vec3(0, 0.3f, 0), vec3(1), 10, 16);
  p.Sphere(Paint("BombShine", vec4(1, 0.6f, 0.55f, 1)), 0.07f, vec3(-0.12f, 0.45f, -0.15f), vec3(1), 5, 8);
  p.Cylinder(steel, 0.08f, 0.08f, vec3(0, 0.6f, 0));
  // The tip's place follows from this lean: half the 0.4 length at 12 degrees from upright ends
  // near (0.09, 1.02), where the next sphere sits. A change of length or angle has to move the tip
  // too.
  p.Cylinder(steel, 0.012f, 0.4f, vec3(0.05f, 0.82f, 0), vec3(0, 0, -12), 6);
  p.Sphere(tip, 0.045f, vec3(0.09f, 1.02f, 0), vec3(1), 5, 8);
  p.Build(*body, "Part");
  return body;
}

// The spark is a child of the returned body, so switching the body off takes the spark with it.
engine::GameObject* TimedBomb(engine::GameObject& bomb) {
  engine::GameObject* body = engine::GameObject::Create("Body", &bomb.transform());
  ModelParts p;
  const auto black = Paint("BombBlack", vec4(0.12f, 0.12f, 0.14f, 1));
  const auto cap = Paint("BombCap", vec4(0.35f, 0.35f, 0.38f, 1));
  const auto fuse = Paint("BombFuse", vec4(0.7f, 0.55f, 0.35f, 1));
  p.Sphere(black, 0.32f, vec3(0, 0.32f, 0), vec3(1), 10, 16);
  p.Sphere(Paint("BombGleam", vec4(0.55f, 0.55f, 0.6f, 1)), 0.06f, vec3(-0.13f, 0.48f, -0.16f), vec3(1), 5, 8);
  p.Cylinder(cap, 0.09f, 0.1f, vec3(0, 0.64f, 0));
  // Half of 0.22 at a lean of 30 degrees puts the fuse's end near (0.115, 0.855), and the spark is
  // set just past it at (0.13, 0.86).
  p.Cylinder(fuse, 0.02f, 0.22f, vec3(0.06f, 0.76f, 0), vec3(0, 0, -30), 6);
  p.Build(*body, "Part");
  // The spark at the fuse's end.
  engine::GameObject* spark = engine::GameObject::Create("Spark", &body->transform());
  spark->transform().setLocalPosition(vec3(0.13f, 0.86f, 0));
  auto* e = spark->AddComponent<engine::ParticleEmitter>();
  auto& s = e->simulation;
  s.minEmission = s.maxEmission = 40;
  s.minEnergy = 0.15f;
  s.maxEnergy = 0.35f;
  s.minSize = 0.04f;
  s.maxSize = 0.08f;
  s.rndVelocity = vec3(1.2f);
  s.startColor = vec4(1, 0.85f, 0.3f, 1);
  auto m = ArsenalLook::Glow("FuseSpark", vec4(1));
  e->material = m;
  return body;
}

engine::GameObject* AimerMark(engine::GameObject& aimer) {
  engine::GameObject* ring = engine::GameObject::Create("Ring", &aimer.transform());
  ModelParts p;
  const auto red = Paint("AimerRed", vec4(1, 0.2f, 0.15f, 1), vec3(0.9f, 0.15f, 0.1f));
  constexpr int kSegments = 20;
  constexpr float kRadius = 0.6f;
  for (int i = 0; i < kSegments; ++i) {
    // The half step puts the pieces at 9, 27, 45 degrees and so on, so each tick below falls
    // between two of them: the one at 90 lies between 81 and 99.
    const float a = glm::two_pi<float>() * (i + 0.5f) / kSegments;
    p.Box(red, vec3(0.22f, 0.05f, 0.09f), vec3(std::sin(a), 0, std::cos(a)) * kRadius,
          vec3(0, glm::degrees(a) + 90, 0));
  }
  for (int i = 0; i < 4; ++i) {
    const float a = glm::half_pi<float>() * i;
    // The tick's long side points outward: 0.3 long around 0.65, it runs from 0.5 to 0.8 and so
    // crosses the ring's radius of 0.6.
    p.Box(red, vec3(0.09f, 0.05f, 0.3f), vec3(std::sin(a), 0, std::cos(a)) * (kRadius + 0.05f),
          vec3(0, glm::degrees(a), 0));
  }
  p.Build(*ring, "Part");
  // The icon: a little black bomb with a lit fuse, high enough to clear the monster.
  engine::GameObject* icon = engine::GameObject::Create("IconBomb", &aimer.transform());
  icon->transform().setLocalPosition(vec3(0, 1.7f, 0));
  ModelParts b;
  b.Sphere(Paint("BombBlack", vec4(0.12f, 0.12f, 0.14f, 1)), 0.16f, vec3(0), vec3(1), 8, 12);
  b.Cylinder(Paint("BombCap", vec4(0.35f, 0.35f, 0.38f, 1)), 0.05f, 0.06f, vec3(0, 0.17f, 0));
  b.Sphere(Paint("AimerSpark", vec4(1, 0.8f, 0.3f, 1), vec3(1, 0.7f, 0.2f)), 0.045f, vec3(0.04f, 0.26f, 0));
  b.Build(*icon, "Part");
  return icon;
}

engine::TextMesh* CountLabel(engine::GameObject& body) {
  engine::GameObject* g = engine::GameObject::Create("Count", &body.transform());
  // High enough to clear the spark at 0.86. As a child of the body, the count disappears together
  // with it.
  g->transform().setLocalPosition(vec3(0, 1.3f, 0));
  g->transform().setLocalEulerAngles(vec3(60, 0, 0));
  auto* t = g->AddComponent<engine::TextMesh>();
  t->fontSize = 64;
  t->characterSize = 0.9f;
  t->color = vec4(1, 0.3f, 0.15f, 1);
  // The font is registered here when it is not there yet, so the label does not depend on other
  // text having been made first.
  if (!engine::Resources::HasAsset(CloudGameObject::FONT)) LabelFontIniter::RegisterFonts();
  t->setFont(engine::Resources::Load<engine::Font>(CloudGameObject::FONT));
  return t;
}

// The blast is a child of the bomb, not of its body, so the body can be hidden while the flames
// show.
engine::GameObject* Blast(engine::GameObject& bomb) {
  return BombExplosion::Create(&bomb.transform(), vec3(0))->gameObject();
}

}  // namespace BombLooks
