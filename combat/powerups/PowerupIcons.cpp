#include "combat/powerups/PowerupIcons.h"

#include <cmath>
#include <map>

#include "ui/framework/PixelCanvas.h"

namespace PowerupIcons {
namespace {

using glm::vec2;
using glm::vec4;
using T = Powerups::PowerupsData::TypePowerup;

constexpr int kSize = 128;
constexpr vec2 kMid{64, 64};
constexpr vec4 kWhite{1, 1, 1, 1};

// A button base: a darker rim, the disc, a soft highlight at the top.
void Base(PixelCanvas& c, vec4 colour) {
  c.Disc(kMid, 62, vec4(glm::vec3(colour) * 0.55f, 1));
  c.Disc(kMid, 56, colour);
  c.Disc({64, 44}, 38, vec4(1, 1, 1, 0.16f));
  c.Ring(kMid, 58, 3, vec4(1, 1, 1, 0.55f));
}

void DrawBattery(PixelCanvas& c) {
  Base(c, vec4(0.22f, 0.66f, 0.3f, 1));
  c.RoundRect(36, 40, 88, 96, 8, kWhite);
  c.Rect(54, 31, 70, 41, kWhite);
  c.Rect(43, 47, 81, 89, vec4(0.15f, 0.45f, 0.2f, 1));
  // The charge, with a plus: the reserve it adds.
  c.Rect(46, 70, 78, 86, vec4(0.5f, 1, 0.45f, 1));
  c.Rect(58, 50, 66, 68, kWhite);
  c.Rect(53, 55, 71, 63, kWhite);
}

void DrawShield(PixelCanvas& c) {
  Base(c, vec4(0.18f, 0.45f, 0.92f, 1));
  const std::vector<vec2> shield = {{64, 24}, {96, 36}, {92, 72}, {64, 102}, {36, 72}, {32, 36}};
  c.Polygon(shield, vec4(0.75f, 0.92f, 1, 1));
  c.PolygonOutline(shield, 4, kWhite);
  c.Polygon({{64, 32}, {88, 41}, {85, 70}, {64, 93}}, vec4(0.45f, 0.75f, 1, 1));
}

void DrawWave(PixelCanvas& c) {
  Base(c, vec4(0.92f, 0.48f, 0.12f, 1));
  c.Ring(kMid, 40, 5, vec4(1, 0.9f, 0.6f, 0.8f));
  c.Ring(kMid, 28, 6, vec4(1, 0.95f, 0.75f, 1));
  c.Polygon(PixelCanvas::StarPoints(kMid, 22, 10), vec4(1, 0.98f, 0.6f, 1));
  c.Disc(kMid, 8, kWhite);
}

PixelCanvas DrawGun() {
  PixelCanvas c(kSize, kSize);
  const vec4 ink(0.12f, 0.1f, 0.2f, 1), body(1, 0.97f, 0.8f, 1), shine(1, 1, 1, 1), glow(1, 0.75f, 0.15f, 1);
  // A chunky blaster drawn twice: a dark silhouette a little larger, then the light body.
  auto shape = [&](float g, vec4 col) {
    c.RoundRect(14 - g, 34 - g, 100 + g, 62 + g, 8 + g, col);                               // the body
    c.Rect(98 - g, 40 - g, 118 + g, 56 + g, col);                                           // the muzzle
    c.Polygon({{30 - g, 56}, {58 + g, 56}, {50 + g, 104 + g}, {20 - g, 104 + g}}, col);  // the grip
  };
  shape(5, ink);
  shape(0, body);
  c.Ring({64, 70}, 10, 4, ink);                    // the trigger guard
  c.Rect(22, 40, 92, 46, shine);                   // a highlight along the top
  c.Disc({112, 48}, 7, glow);                      // the charged muzzle
  c.Disc({112, 48}, 3, shine);
  return c;
}

}  // namespace

std::shared_ptr<const engine::Sprite> Button(T type) {
  static std::map<T, std::shared_ptr<const engine::Sprite>> made;
  auto& s = made[type];
  if (s) return s;
  PixelCanvas c(kSize, kSize);
  switch (type) {
    case T::Battery: DrawBattery(c); break;
    case T::BlueForceField: DrawShield(c); break;
    case T::ShockWave: DrawWave(c); break;
  }
  s = c.ToSprite("PowerupButton" + std::to_string(static_cast<int>(type)));
  return s;
}

std::shared_ptr<const engine::Sprite> Gun() {
  static std::shared_ptr<const engine::Sprite> s = DrawGun().ToSprite("PowerupGun");
  return s;
}

}  // namespace PowerupIcons
