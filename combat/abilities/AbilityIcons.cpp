/*
 * Paints the abilities' button pictures in code, keeps each finished sprite for reuse, and builds
 * the superhero's glow from meshes. Icon looks in its cache first; on a miss it makes a canvas,
 * has Draw paint the picture for the kind and turns the canvas into a sprite. Draw's cases lay
 * down a coloured plate with Base and then stack shapes on it, some through Bolt, Missile and
 * Bomb, so a later call covers an earlier one. The glow is separate: it makes scene objects and
 * touches neither canvas nor cache.
 */
#include "combat/abilities/AbilityIcons.h"

#include <cmath>
#include <map>
#include <string>

#include "combat/weapons/ArsenalLook.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "ui/framework/PixelCanvas.h"

namespace AbilityIcons {
namespace {

using glm::vec2;
using glm::vec4;
using K = TypeAdditionalSettings;

// The shapes below use absolute pixel positions meant for this size, with y growing downward.
// Changing it alone would move the canvas edge but not scale the art; kMid must stay at half of
// it.
constexpr int kSize = 128;
constexpr vec2 kMid{64, 64};
constexpr vec4 kWhite{1, 1, 1, 1};
constexpr vec4 kInk{0.1f, 0.1f, 0.16f, 1};

// Has to come first in a picture, since its discs would cover anything drawn before. The
// half-bright disc shows as a 6 pixel rim round the plate. The gloss sits 22 above the middle with
// radius 40, so it reaches 62 from the centre and stays inside the 63 of the rim.
void Base(PixelCanvas& c, vec4 colour) {
  c.Disc(kMid, 63, vec4(glm::vec3(colour) * 0.5f, 1));
  c.Disc(kMid, 57, colour);
  c.Disc({64, 42}, 40, vec4(1, 1, 1, 0.15f));
  c.Ring(kMid, 59, 3, vec4(1, 1, 1, 0.6f));
}

void Bolt(PixelCanvas& c, vec4 colour) {
  const std::vector<vec2> bolt = {{72, 18}, {40, 68}, {60, 68}, {50, 110}, {88, 52}, {66, 52}, {80, 18}};
  c.Polygon(bolt, colour);
  c.PolygonOutline(bolt, 3, kWhite);
}

// Works for any direction: d is the unit vector from tail to nose and n is d turned a quarter, so
// the parts are placed along and across the body. Tail and nose must differ, or normalizing a zero
// vector gives no usable direction.
void Missile(PixelCanvas& c, vec2 tail, vec2 nose, vec4 body, vec4 tip) {
  const vec2 d = glm::normalize(nose - tail), n(-d.y, d.x);
  c.Line(tail - d * 14.0f, tail, 8, vec4(1, 0.7f, 0.2f, 0.9f));  // the flame
  // The body ends 14 short of the nose and the tip's base lies 16 short, so the two overlap by 2
  // and leave no gap.
  c.Line(tail, nose - d * 14.0f, 16, body);
  c.Polygon({nose - d * 16.0f + n * 8.0f, nose, nose - d * 16.0f - n * 8.0f}, tip);
  c.Polygon({tail + n * 8.0f, tail + d * 12.0f + n * 8.0f, tail + n * 18.0f}, tip);  // fins
  c.Polygon({tail - n * 8.0f, tail + d * 12.0f - n * 8.0f, tail - n * 18.0f}, tip);
}

// The body is centred near {60, 72}; the timer's digit is placed by that, so move both together.
// The antenna marks the bomb set off by hand, the curved fuse with a spark the timed one.
void Bomb(PixelCanvas& c, vec4 body, bool antenna) {
  c.Disc({60, 72}, 32, body);
  c.Disc({50, 62}, 10, vec4(1, 1, 1, 0.35f));
  c.Rect(72, 34, 86, 46, vec4(0.3f, 0.3f, 0.32f, 1));
  if (antenna) {
    c.Line({80, 36}, {96, 14}, 4, vec4(0.8f, 0.8f, 0.85f, 1));
    c.Disc({96, 14}, 6, vec4(1, 0.25f, 0.2f, 1));
  } else {
    c.Arc({92, 36}, 12, 4, 180, 300, vec4(0.75f, 0.6f, 0.4f, 1));
    c.Polygon(PixelCanvas::StarPoints({100, 24}, 10, 4), vec4(1, 0.85f, 0.2f, 1));
  }
}

// Only bombWithDetonate looks at `second`. There is no default case, so a kind added to the enum
// draws nothing, not even the plate, until it gets a case here.
void Draw(PixelCanvas& c, K kind, bool second) {
  switch (kind) {
    case K::none:
      Base(c, vec4(0.5f, 0.5f, 0.55f, 1));
      c.Polygon(PixelCanvas::StarPoints(kMid, 36, 15), kWhite);
      break;
    case K::fromMud:
      Base(c, vec4(0.55f, 0.38f, 0.2f, 1));
      c.Disc({64, 92}, 30, vec4(0.35f, 0.22f, 0.1f, 1));
      c.Polygon({{64, 20}, {88, 48}, {40, 48}}, kWhite);
      c.Rect(56, 46, 72, 84, kWhite);
      break;
    case K::accelerate:
      Base(c, vec4(0.15f, 0.65f, 0.85f, 1));
      // Two chevrons pointing right, 28 apart. For x = 34 the strokes run from (34, 36) to (58,
      // 64) and back to (34, 92).
      for (float x : {34.0f, 62.0f}) {
        c.Line({x, 36}, {x + 24, 64}, 12, kWhite);
        c.Line({x + 24, 64}, {x, 92}, 12, kWhite);
      }
      break;
    case K::superhero: {
      Base(c, vec4(0.95f, 0.72f, 0.12f, 1));
      const std::vector<vec2> shield = {{64, 20}, {98, 34}, {92, 74}, {64, 106}, {36, 74}, {30, 34}};
      c.Polygon(shield, vec4(0.85f, 0.2f, 0.2f, 1));
      c.PolygonOutline(shield, 4, kWhite);
      c.Polygon(PixelCanvas::StarPoints({64, 60}, 22, 9), vec4(1, 0.9f, 0.3f, 1));
      break;
    }
    case K::airAttackRocket:
      Base(c, vec4(0.35f, 0.5f, 0.3f, 1));
      Missile(c, {86, 30}, {44, 100}, vec4(0.85f, 0.85f, 0.8f, 1), vec4(0.8f, 0.2f, 0.15f, 1));
      break;
    case K::airAttackLightingBlue:
      Base(c, vec4(0.15f, 0.25f, 0.55f, 1));
      Bolt(c, vec4(0.45f, 0.8f, 1, 1));
      break;
    case K::airAttackLightingRed:
      Base(c, vec4(0.45f, 0.1f, 0.12f, 1));
      Bolt(c, vec4(1, 0.4f, 0.3f, 1));
      break;
    case K::airAttackMeteor:
      Base(c, vec4(0.3f, 0.15f, 0.35f, 1));
      // The trails go before the rock so that its disc hides their lower ends: (66, 62) is about
      // 17 from the rock's centre, inside its radius of 24.
      c.Line({98, 24}, {66, 62}, 22, vec4(1, 0.55f, 0.15f, 0.7f));
      c.Line({104, 36}, {72, 70}, 10, vec4(1, 0.85f, 0.3f, 0.7f));
      c.Disc({56, 76}, 24, vec4(0.45f, 0.3f, 0.25f, 1));
      c.Disc({50, 70}, 7, vec4(1, 0.6f, 0.2f, 1));
      c.Disc({64, 86}, 5, vec4(1, 0.6f, 0.2f, 1));
      break;
    case K::bombWithDetonate:
      Base(c, vec4(0.25f, 0.3f, 0.4f, 1));
      if (second) {
        // The detonator: a box with a plunger.
        c.RoundRect(30, 64, 98, 104, 6, vec4(0.85f, 0.6f, 0.15f, 1));
        // The shaft runs 2 pixels into the box and 4 under the handle, so the parts join without a
        // seam.
        c.Rect(58, 32, 70, 66, vec4(0.8f, 0.8f, 0.85f, 1));
        c.RoundRect(38, 22, 90, 36, 5, vec4(0.85f, 0.2f, 0.15f, 1));
        c.Glyphs("TNT", {64, 85}, 3, kInk);
      } else {
        Bomb(c, vec4(0.85f, 0.15f, 0.12f, 1), true);
      }
      break;
    case K::shit:
      Base(c, vec4(0.45f, 0.7f, 0.35f, 1));
      // Three tiers from the bottom up, each narrower, a little lighter and overlapping the one
      // below by 4.
      c.RoundRect(28, 78, 100, 100, 10, vec4(0.45f, 0.28f, 0.12f, 1));
      c.RoundRect(38, 58, 90, 82, 10, vec4(0.52f, 0.33f, 0.15f, 1));
      c.RoundRect(50, 40, 78, 62, 10, vec4(0.58f, 0.38f, 0.18f, 1));
      c.Polygon({{64, 24}, {74, 44}, {56, 44}}, vec4(0.58f, 0.38f, 0.18f, 1));
      break;
    case K::hommingMissile:
      Base(c, vec4(0.55f, 0.25f, 0.6f, 1));
      c.Arc({64, 80}, 34, 5, 200, 340, vec4(1, 1, 1, 0.6f));
      Missile(c, {36, 96}, {92, 36}, vec4(0.95f, 0.95f, 0.95f, 1), vec4(0.9f, 0.2f, 0.2f, 1));
      break;
    case K::electricity:
      Base(c, vec4(0.1f, 0.35f, 0.7f, 1));
      c.Arc({64, 90}, 40, 6, 0, 180, vec4(0.6f, 0.9f, 1, 0.9f));
      Bolt(c, vec4(0.8f, 0.95f, 1, 1));
      break;
    case K::bombWithTimer:
      Base(c, vec4(0.75f, 0.55f, 0.2f, 1));
      Bomb(c, vec4(0.12f, 0.12f, 0.14f, 1), false);
      c.Glyphs("3", {60, 74}, 4, kWhite);
      break;
    case K::timeFreeze:
      Base(c, vec4(0.3f, 0.6f, 0.9f, 1));
      c.Disc(kMid, 38, kWhite);
      c.Ring(kMid, 38, 5, vec4(0.15f, 0.3f, 0.55f, 1));
      c.Line(kMid, {64, 38}, 6, kInk);
      c.Line(kMid, {84, 72}, 6, kInk);
      c.Disc(kMid, 5, kInk);
      break;
    case K::bigBadaBoom:
      Base(c, vec4(0.9f, 0.35f, 0.1f, 1));
      c.Disc({64, 52}, 30, vec4(1, 0.85f, 0.35f, 1));
      c.Disc({44, 58}, 18, vec4(1, 0.7f, 0.25f, 1));
      c.Disc({84, 58}, 18, vec4(1, 0.7f, 0.25f, 1));
      c.Rect(54, 70, 74, 100, vec4(1, 0.75f, 0.3f, 1));
      c.RoundRect(34, 96, 94, 108, 5, vec4(1, 0.6f, 0.2f, 1));
      break;
    case K::standartMissile:
      Base(c, vec4(0.3f, 0.35f, 0.45f, 1));
      Missile(c, {30, 96}, {98, 30}, vec4(0.97f, 0.97f, 0.97f, 1), vec4(0.9f, 0.15f, 0.15f, 1));
      break;
    case K::pucks:
      Base(c, vec4(0.2f, 0.55f, 0.5f, 1));
      for (vec2 p : {vec2(44, 84), vec2(84, 84), vec2(64, 48)}) {
        // The lighter top is shifted up by 4 and is 2 smaller, which leaves a dark band of 6 at
        // the bottom that reads as thickness.
        c.Disc(p, 18, kInk);
        c.Disc(p + vec2(0, -4), 16, vec4(0.3f, 0.3f, 0.35f, 1));
      }
      break;
    case K::fireworks:
      Base(c, vec4(0.2f, 0.15f, 0.4f, 1));
      for (int i = 0; i < 12; ++i) {
        // Twelve rays, 30 degrees apart, with three colours in turn. For i = 3 the angle is a
        // quarter turn, so the ray goes from (64, 78) to (64, 106) in the first colour.
        const float a = 6.2831853f * static_cast<float>(i) / 12;
        const vec4 col = i % 3 == 0 ? vec4(1, 0.4f, 0.4f, 1) : i % 3 == 1 ? vec4(1, 0.9f, 0.3f, 1) : vec4(0.5f, 0.9f, 1, 1);
        c.Line(kMid + vec2(std::cos(a), std::sin(a)) * 14.0f, kMid + vec2(std::cos(a), std::sin(a)) * 42.0f, 6, col);
      }
      c.Disc(kMid, 8, kWhite);
      break;
  }
}

}  // namespace

std::shared_ptr<const engine::Sprite> Icon(K kind, bool second) {
  static std::map<std::pair<int, bool>, std::shared_ptr<const engine::Sprite>> made;
  // A new key gets an empty pointer here, which is what marks the picture as not yet drawn. The
  // reference stays valid because map entries do not move, so the assignment below fills the cache
  // itself. The static map holds its sprites until the program ends.
  auto& s = made[{static_cast<int>(kind), second}];
  if (s) return s;
  PixelCanvas c(kSize, kSize);
  Draw(c, kind, second);
  // The suffix keeps the two pictures of one kind apart by name: kind number 5 gives
  // "AbilityIcon5" and "AbilityIcon5b".
  s = c.ToSprite("AbilityIcon" + std::to_string(static_cast<int>(kind)) + (second ? "b" : ""));
  return s;
}

engine::GameObject* BuildSuperheroGlow(engine::GameObject& mower) {
  engine::GameObject* glow = engine::GameObject::Create("SuperheroGlow", &mower.transform());
  glow->transform().setLocalPosition(glm::vec3(0, 0.3f, 0));
  auto gold = ArsenalLook::Glow("SuperheroGlow", vec4(1, 0.8f, 0.25f, 0.35f));
  glow->AddComponent<engine::MeshRenderer>(engine::Mesh::Sphere(0.75f, 12, 24), gold);
  engine::GameObject* ring = engine::GameObject::Create("Ring", &glow->transform());
  // The ring hangs under the glow, so its height over the mower is 0.3 - 0.28 = 0.02, just off the
  // ground plane of the mower. Its radius of 0.85 lets it show beyond the 0.75 sphere.
  ring->transform().setLocalPosition(glm::vec3(0, -0.28f, 0));
  auto bright = ArsenalLook::Glow("SuperheroRing", vec4(1, 0.9f, 0.4f, 0.6f));
  ring->AddComponent<engine::MeshRenderer>(engine::Mesh::Cylinder(0.85f, 0.03f, 32), bright);
  // Switched off last, on the parent, so the sphere and ring are hidden together; the caller shows
  // both through the returned object.
  glow->SetActive(false);
  return glow;
}

}  // namespace AbilityIcons
