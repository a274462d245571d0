/*
 * Paints the achievement badges, the padlock and the tick from simple shapes and turns canvases
 * into sprites for the resources. Draw lays down a cached rim and a coloured field, then the
 * symbol that the key has in Looks, then a shine; later shapes cover earlier ones, so the order of
 * calls is part of each picture. Positions and sizes are fractions of the canvas with y growing
 * downwards, which lets the same numbers serve any icon size. Register ties it together: it offers
 * a sprite under a resource path for each listed achievement and keeps the ones already made.
 */
#include "services/achievements/AchievementIcons.h"

#include <cmath>
#include <functional>
#include <map>

#include <glm/gtc/constants.hpp>

#include "engine/render/Renderer2D.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/UIImage.h"
#include "services/achievements/AchievementsData.h"

using glm::vec2;
using glm::vec4;

namespace {

vec4 Rgb(uint32_t hex, float alpha = 1) { return IconCanvas::Rgb(hex, alpha); }

const vec4 kInk = Rgb(0x2b2118);
const vec4 kWhite = Rgb(0xffffff);

// The rim and its shadow, the same for every badge of a size and a metal: drawn once.
const IconCanvas& Rim(int size, bool secret) {
  // References into a std::map stay valid when other entries are added, so the returned rim is not
  // disturbed when a rim of another size or metal is drawn later.
  static std::map<std::pair<int, bool>, IconCanvas> rims;
  auto it = rims.find({size, secret});
  if (it != rims.end()) return it->second;
  IconCanvas c(size, size);
  const vec2 m(0.5f, 0.5f);
  // The shadow sits 0.02 lower and is 0.01 wider than the metal disc. Its bottom reaches 0.99
  // against the disc's 0.96, while its top at 0.05 is hidden under the disc's 0.04, so it shows as
  // a crescent below.
  c.Disc(m + vec2(0, 0.02f), 0.47f, Rgb(0x000000, 0.35f));
  if (secret)
    c.ShadedDisc(m, 0.46f, Rgb(0xf4f6fa), Rgb(0x7d8794));
  else
    c.ShadedDisc(m, 0.46f, Rgb(0xffe27a), Rgb(0xb97a12));
  c.Ring(m, 0.455f, 0.012f, secret ? Rgb(0x59616b) : Rgb(0x8a5a0c));
  return rims.emplace(std::make_pair(size, secret), std::move(c)).first->second;
}

// The badge under every symbol.
void Badge(IconCanvas& c, bool secret, vec4 field) {
  const vec2 m(0.5f, 0.5f);
  // This copies the cached rim over the whole canvas, so anything painted before is lost and Badge
  // has to come first. The cached rim itself stays unpainted.
  c = Rim(c.width(), secret);
  // The two shades come from the one field colour: a channel of 0.5 gives 0.68 for the light one
  // and 0.35 for the dark one. Adding 0 and multiplying by 1 in the last component leave alpha as
  // it was.
  c.ShadedDisc(m, 0.375f, field + vec4(0.18f, 0.18f, 0.18f, 0), field * vec4(0.7f, 0.7f, 0.7f, 1));
  c.Ring(m, 0.375f, 0.014f, secret ? Rgb(0x59616b, 0.8f) : Rgb(0x8a5a0c, 0.8f));
}

// A shine over the upper half of the badge, drawn last.
void Shine(IconCanvas& c) { c.Ellipse({0.42f, 0.27f}, {0.2f, 0.07f}, Rgb(0xffffff, 0.22f), -20); }

// The tail goes under the body and the wing over it. The pupil is 0.005 to the right of the eye's
// centre, towards the beak.
void Bird(IconCanvas& c) {
  const vec4 body = Rgb(0x4fa3e0), dark = Rgb(0x2a6fa8);
  c.Polygon({{0.34f, 0.56f}, {0.2f, 0.5f}, {0.24f, 0.64f}}, dark);
  c.Ellipse({0.47f, 0.58f}, {0.17f, 0.11f}, body, -10);
  c.Disc({0.62f, 0.46f}, 0.085f, body);
  c.Polygon({{0.69f, 0.43f}, {0.79f, 0.46f}, {0.69f, 0.5f}}, Rgb(0xf39c1f));
  c.Polygon({{0.38f, 0.56f}, {0.54f, 0.54f}, {0.36f, 0.36f}}, dark);
  c.Disc({0.64f, 0.44f}, 0.022f, kWhite);
  c.Disc({0.645f, 0.44f}, 0.011f, kInk);
  // Startled marks above the head.
  c.Line({0.6f, 0.3f}, {0.58f, 0.24f}, 0.022f, kWhite);
  c.Line({0.67f, 0.31f}, {0.7f, 0.25f}, 0.022f, kWhite);
  c.Line({0.73f, 0.36f}, {0.79f, 0.32f}, 0.022f, kWhite);
}

// The ears are painted before the head, so the head's disc hides their lower corners and they seem
// to grow out of it.
void Cat(IconCanvas& c) {
  const vec4 fur = Rgb(0xf0a04b), dark = Rgb(0xb96a1e);
  c.Polygon({{0.33f, 0.48f}, {0.34f, 0.27f}, {0.47f, 0.39f}}, fur);
  c.Polygon({{0.67f, 0.48f}, {0.66f, 0.27f}, {0.53f, 0.39f}}, fur);
  c.Polygon({{0.36f, 0.42f}, {0.365f, 0.32f}, {0.43f, 0.38f}}, Rgb(0xf7c6c6));
  c.Polygon({{0.64f, 0.42f}, {0.635f, 0.32f}, {0.57f, 0.38f}}, Rgb(0xf7c6c6));
  c.Disc({0.5f, 0.55f}, 0.18f, fur);
  c.Line({0.42f, 0.4f}, {0.44f, 0.46f}, 0.02f, dark);
  c.Line({0.58f, 0.4f}, {0.56f, 0.46f}, 0.02f, dark);
  for (float x : {0.43f, 0.57f}) {
    c.Disc({x, 0.53f}, 0.045f, kWhite);
    c.Disc({x, 0.53f}, 0.018f, kInk);
  }
  c.Polygon({{0.47f, 0.6f}, {0.53f, 0.6f}, {0.5f, 0.635f}}, Rgb(0xe0607e));
  // The whiskers fan out because dy is doubled at the outer end: the upper one goes from y 0.60 to
  // 0.56, the lower one stays at 0.64, so the gap widens from 0.04 to 0.08.
  for (float dy : {-0.02f, 0.02f}) {
    c.Line({0.4f, 0.62f + dy}, {0.27f, 0.6f + dy * 2}, 0.01f, kInk);
    c.Line({0.6f, 0.62f + dy}, {0.73f, 0.6f + dy * 2}, 0.01f, kInk);
  }
  c.Ellipse({0.5f, 0.68f}, {0.035f, 0.025f}, Rgb(0x7a2e2e));
}

void DogHouse(IconCanvas& c) {
  c.RoundedRect({0.32f, 0.45f}, {0.68f, 0.75f}, 0.02f, Rgb(0xc0603a));
  for (float y : {0.53f, 0.61f, 0.69f}) c.Line({0.33f, y}, {0.67f, y}, 0.008f, Rgb(0x8e3f22));
  // The dark roof is a chevron with its notch at (0.5, 0.32). The lighter gable painted next fills
  // the space under it.
  c.Polygon({{0.25f, 0.48f}, {0.5f, 0.25f}, {0.75f, 0.48f}, {0.7f, 0.5f}, {0.5f, 0.32f}, {0.3f, 0.5f}}, Rgb(0x6b3a1f));
  c.Polygon({{0.3f, 0.47f}, {0.5f, 0.3f}, {0.7f, 0.47f}}, Rgb(0xd97a4c));
  // The corner radius of 0.07 is half the door's width of 0.14, which rounds its top into a full
  // arch.
  c.RoundedRect({0.43f, 0.55f}, {0.57f, 0.76f}, 0.07f, Rgb(0x2b1a10));
  c.RoundedRect({0.43f, 0.36f}, {0.57f, 0.42f}, 0.01f, Rgb(0xf2e6c9));
  // A bone by the door.
  c.Line({0.6f, 0.73f}, {0.72f, 0.7f}, 0.025f, Rgb(0xf2e6c9));
  // Two knobs at each end of the bone, 0.015 above and below the end points of the line.
  for (vec2 p : {vec2(0.6f, 0.715f), vec2(0.6f, 0.745f), vec2(0.72f, 0.685f), vec2(0.72f, 0.715f)})
    c.Disc(p, 0.018f, Rgb(0xf2e6c9));
}

void Grass(IconCanvas& c) {
  c.RoundedRect({0.26f, 0.66f}, {0.74f, 0.74f}, 0.03f, Rgb(0x6b4423));
  const vec4 greens[] = {Rgb(0x2f8f2f), Rgb(0x49b649), Rgb(0x6fd36f)};
  // The three arrays run in parallel, one entry per blade: the middle of its foot, the height of
  // its tip and the sideways lean. A new blade needs an entry in each of them and a higher loop
  // limit.
  const float xs[] = {0.3f, 0.38f, 0.46f, 0.54f, 0.62f, 0.7f};
  const float tops[] = {0.42f, 0.3f, 0.24f, 0.28f, 0.34f, 0.44f};
  const float lean[] = {-0.06f, -0.03f, 0.0f, 0.02f, 0.04f, 0.07f};
  // Blade 0 stands on 0.255 to 0.345 and leans to a tip at x 0.24. Feet are 0.09 wide but 0.08
  // apart, so neighbours overlap and leave no gap; at y 0.68 they are sunk into the soil, which
  // starts at 0.66.
  for (int i = 0; i < 6; ++i)
    c.Polygon({{xs[i] - 0.045f, 0.68f}, {xs[i] + lean[i], tops[i]}, {xs[i] + 0.045f, 0.68f}}, greens[i % 3]);
}

void Stopwatch(IconCanvas& c) {
  const vec2 m(0.5f, 0.56f);
  c.RoundedRect({0.45f, 0.24f}, {0.55f, 0.31f}, 0.015f, Rgb(0x9aa3ad));
  c.Line({0.66f, 0.34f}, {0.7f, 0.3f}, 0.04f, Rgb(0x9aa3ad));
  c.Disc(m, 0.22f, Rgb(0x5d6670));
  c.Disc(m, 0.185f, Rgb(0xf7f7f2));
  // Twelve ticks 30 degrees apart, starting at the right. All begin at radius 0.15; the quarter
  // ticks (i = 0, 3, 6, 9) run in to 0.12, the others only to 0.135.
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * glm::pi<float>() / 6;
    const vec2 d(std::cos(a), std::sin(a));
    c.Line(m + d * 0.15f, m + d * (i % 3 == 0 ? 0.12f : 0.135f), 0.012f, kInk);
  }
  c.Line(m, m + vec2(0.07f, -0.1f), 0.022f, Rgb(0xd33b2c));
  c.Line(m, m + vec2(-0.06f, 0.02f), 0.02f, kInk);
  // The hub is painted after the hands to cover the place where they meet.
  c.Disc(m, 0.02f, kInk);
}

void Flag(IconCanvas& c) {
  c.Line({0.33f, 0.24f}, {0.33f, 0.78f}, 0.03f, Rgb(0x8d8d8d));
  c.Disc({0.33f, 0.24f}, 0.03f, Rgb(0xffd34d));
  // Five stripes of 0.05 fill 0.28 to 0.53, with red at the top and bottom. The blue corner ends
  // at 0.43, exactly under the third stripe, and the star stands in its centre; changing the
  // stripe height means moving both.
  for (int i = 0; i < 5; ++i)
    c.RoundedRect({0.35f, 0.28f + 0.05f * static_cast<float>(i)}, {0.72f, 0.33f + 0.05f * static_cast<float>(i)}, 0,
                  i % 2 == 0 ? Rgb(0xd63a3a) : kWhite);
  c.RoundedRect({0.35f, 0.28f}, {0.51f, 0.43f}, 0, Rgb(0x2f4fa8));
  c.Star({0.43f, 0.355f}, 0.05f, 0.02f, 5, kWhite);
  c.Polygon({{0.24f, 0.78f}, {0.42f, 0.78f}, {0.38f, 0.72f}, {0.28f, 0.72f}}, Rgb(0x5c5c5c));
}

void Medal(IconCanvas& c) {
  c.Polygon({{0.36f, 0.22f}, {0.46f, 0.22f}, {0.56f, 0.5f}, {0.46f, 0.52f}}, Rgb(0x2f5fc8));
  c.Polygon({{0.64f, 0.22f}, {0.54f, 0.22f}, {0.44f, 0.5f}, {0.54f, 0.52f}}, Rgb(0xd63a3a));
  // The medal is painted over the crossed ribbons: their lower ends lie inside its radius of 0.16
  // and disappear behind it.
  c.ShadedDisc({0.5f, 0.61f}, 0.16f, Rgb(0xffe27a), Rgb(0xc0851a));
  c.Ring({0.5f, 0.61f}, 0.13f, 0.012f, Rgb(0x9a6410));
  c.Star({0.5f, 0.615f}, 0.1f, 0.042f, 5, Rgb(0xfff4c2));
}

void Crosshair(IconCanvas& c) {
  const vec2 m(0.5f, 0.5f);
  const vec4 red = Rgb(0xe23b2e);
  c.Ring(m, 0.2f, 0.035f, red);
  c.Ring(m, 0.1f, 0.025f, red);
  // The bars start at 0.13, just outside the inner ring, and run to 0.3. Coming after the rings,
  // they cut across the outer one at 0.2.
  for (vec2 d : {vec2(1, 0), vec2(-1, 0), vec2(0, 1), vec2(0, -1)}) c.Line(m + d * 0.13f, m + d * 0.3f, 0.03f, kWhite);
  c.Disc(m, 0.03f, red);
}

void Snorkel(IconCanvas& c) {
  c.Line({0.73f, 0.58f}, {0.73f, 0.28f}, 0.05f, Rgb(0xf3c53a));
  c.Line({0.73f, 0.58f}, {0.64f, 0.64f}, 0.05f, Rgb(0xf3c53a));
  // The mask comes after the tube, so its right side covers the end of the mouthpiece piece at
  // (0.64, 0.64) only where they overlap.
  c.RoundedRect({0.24f, 0.4f}, {0.7f, 0.62f}, 0.08f, Rgb(0x222a33));
  c.RoundedRect({0.28f, 0.43f}, {0.46f, 0.59f}, 0.05f, Rgb(0x9fe0ff));
  c.RoundedRect({0.48f, 0.43f}, {0.66f, 0.59f}, 0.05f, Rgb(0x9fe0ff));
  c.Ellipse({0.33f, 0.47f}, {0.03f, 0.015f}, Rgb(0xffffff, 0.8f), -30);
  c.Ellipse({0.53f, 0.47f}, {0.03f, 0.015f}, Rgb(0xffffff, 0.8f), -30);
  for (vec2 p : {vec2(0.4f, 0.3f), vec2(0.47f, 0.24f), vec2(0.36f, 0.2f)}) c.Ring(p, 0.025f, 0.01f, kWhite);
  c.Ring({0.5f, 0.72f}, 0.035f, 0.01f, kWhite);
}

void Pig(IconCanvas& c) {
  const vec4 pink = Rgb(0xf4a7b9), dark = Rgb(0xd97b92);
  c.Polygon({{0.3f, 0.44f}, {0.3f, 0.26f}, {0.44f, 0.36f}}, dark);
  c.Polygon({{0.7f, 0.44f}, {0.7f, 0.26f}, {0.56f, 0.36f}}, dark);
  c.Disc({0.5f, 0.54f}, 0.2f, pink);
  c.Ellipse({0.5f, 0.6f}, {0.09f, 0.065f}, dark);
  c.Ellipse({0.47f, 0.6f}, {0.018f, 0.028f}, Rgb(0x8c3b52));
  c.Ellipse({0.53f, 0.6f}, {0.018f, 0.028f}, Rgb(0x8c3b52));
  c.Disc({0.42f, 0.47f}, 0.022f, kInk);
  c.Disc({0.58f, 0.47f}, 0.022f, kInk);
  // Mud on the cheek.
  c.Ellipse({0.36f, 0.64f}, {0.05f, 0.03f}, Rgb(0x7a4e2a), 20);
  c.Disc({0.64f, 0.7f}, 0.025f, Rgb(0x7a4e2a));
}

void Tyre(IconCanvas& c) {
  const vec2 m(0.5f, 0.5f);
  // Fourteen tread blocks run from 0.19 to 0.245. The tyre's disc of 0.21 painted next covers
  // their inner ends, leaving teeth about 0.035 long around the edge.
  for (int i = 0; i < 14; ++i) {
    const float a = static_cast<float>(i) * glm::two_pi<float>() / 14;
    const vec2 d(std::cos(a), std::sin(a));
    c.Line(m + d * 0.19f, m + d * 0.245f, 0.06f, Rgb(0x1d1d1d));
  }
  c.Disc(m, 0.21f, Rgb(0x33363a));
  c.Ring(m, 0.165f, 0.01f, Rgb(0x55595e));
  c.ShadedDisc(m, 0.1f, Rgb(0xe6e9ec), Rgb(0x8c949c));
  for (int i = 0; i < 5; ++i) {
    // Subtracting a quarter turn puts the first wheel bolt at the top, as y grows downwards; the
    // others follow 72 degrees apart.
    const float a = static_cast<float>(i) * glm::two_pi<float>() / 5 - glm::half_pi<float>();
    c.Disc(m + vec2(std::cos(a), std::sin(a)) * 0.06f, 0.014f, Rgb(0x4a4f55));
  }
  // Sand kicked up.
  c.Disc({0.28f, 0.74f}, 0.03f, Rgb(0xe8c77a));
  c.Disc({0.22f, 0.68f}, 0.02f, Rgb(0xe8c77a));
}

void Bolt(IconCanvas& c) {
  const std::initializer_list<vec2> bolt = {{0.56f, 0.2f}, {0.33f, 0.54f}, {0.48f, 0.54f},
                                            {0.42f, 0.8f}, {0.68f, 0.44f}, {0.53f, 0.44f}};
  // The larger brown bolt shows around the smaller yellow one as an outline, so moving a corner of
  // one needs the matching corner of the other moved too.
  c.Polygon(bolt, Rgb(0x7a4a00));
  c.Polygon({{0.55f, 0.25f}, {0.37f, 0.52f}, {0.51f, 0.52f}, {0.46f, 0.72f}, {0.64f, 0.46f}, {0.5f, 0.46f}},
            Rgb(0xffe03a));
}

void Swords(IconCanvas& c) {
  const vec4 blade = Rgb(0xe3e8ee), hilt = Rgb(0x8b5a2b), guard = Rgb(0xf1c232);
  // The side mirrors one sword about x 0.5: for 1 the blade runs from (0.26, 0.24) to (0.67,
  // 0.66), for -1 from (0.74, 0.24) to (0.33, 0.66). The sword for 1 is painted second and lies on
  // top.
  for (int side : {-1, 1}) {
    const float s = static_cast<float>(side);
    const vec2 tip(0.5f - 0.24f * s, 0.24f), grip(0.5f + 0.17f * s, 0.66f);
    c.Line(tip, grip, 0.05f, blade);
    c.Line(grip, grip + vec2(0.07f * s, 0.07f), 0.045f, hilt);
    c.Line(grip + vec2(-0.06f * s, 0.04f) * 1.2f, grip + vec2(0.05f * s, -0.06f), 0.035f, guard);
    c.Disc(grip + vec2(0.08f * s, 0.08f), 0.028f, guard);
  }
}

void Tank(IconCanvas& c) {
  const vec4 olive = Rgb(0x6b7f3a), dark = Rgb(0x3f4a22);
  // The barrel starts inside the turret, at x 0.5, and is painted first so that the turret hides
  // its inner end.
  c.Line({0.5f, 0.44f}, {0.8f, 0.38f}, 0.045f, dark);
  c.RoundedRect({0.38f, 0.37f}, {0.6f, 0.5f}, 0.05f, olive);
  c.RoundedRect({0.24f, 0.48f}, {0.76f, 0.6f}, 0.03f, olive);
  c.RoundedRect({0.22f, 0.58f}, {0.78f, 0.72f}, 0.07f, Rgb(0x2a2d22));
  for (int i = 0; i < 5; ++i) c.Disc({0.3f + 0.1f * static_cast<float>(i), 0.65f}, 0.035f, Rgb(0x9aa07a));
  c.Star({0.49f, 0.435f}, 0.035f, 0.015f, 5, Rgb(0xf1c232));
}

void Crown(IconCanvas& c) {
  const vec4 gold = Rgb(0xffcc33);
  c.Polygon(
      {{0.26f, 0.66f}, {0.24f, 0.36f}, {0.37f, 0.5f}, {0.5f, 0.3f}, {0.63f, 0.5f}, {0.76f, 0.36f}, {0.74f, 0.66f}},
      gold);
  c.RoundedRect({0.26f, 0.64f}, {0.74f, 0.73f}, 0.02f, Rgb(0xe0a817));
  // The beads sit 0.01 above the three points of the crown and cover their sharp tips.
  for (vec2 p : {vec2(0.24f, 0.35f), vec2(0.5f, 0.29f), vec2(0.76f, 0.35f)}) c.Disc(p, 0.03f, Rgb(0xfff0a8));
  c.Disc({0.5f, 0.585f}, 0.04f, Rgb(0xd63a3a));
  c.Disc({0.38f, 0.6f}, 0.03f, Rgb(0x3aa0d6));
  c.Disc({0.62f, 0.6f}, 0.03f, Rgb(0x3ad67a));
}

void CrateInWater(IconCanvas& c) {
  const vec4 wood = Rgb(0xc98a4b), dark = Rgb(0x8a5a2b);
  c.RoundedRect({0.33f, 0.3f}, {0.67f, 0.64f}, 0.02f, wood);
  c.RoundedRectOutline({0.34f, 0.31f}, {0.66f, 0.63f}, 0.02f, 0.03f, dark);
  c.Line({0.35f, 0.33f}, {0.65f, 0.61f}, 0.03f, dark);
  c.Line({0.65f, 0.33f}, {0.35f, 0.61f}, 0.03f, dark);
  std::vector<vec2> wave;
  // Seventeen points run from x 0.14 to 0.86 and make about three waves between y 0.515 and 0.565.
  // The two corners added after the loop close the shape at the bottom.
  for (int i = 0; i <= 16; ++i) {
    const float x = 0.14f + 0.72f * static_cast<float>(i) / 16;
    wave.push_back({x, 0.54f + 0.025f * std::sin(static_cast<float>(i) * 1.2f)});
  }
  wave.push_back({0.86f, 0.86f});
  wave.push_back({0.14f, 0.86f});
  // The water's lower corners lie about 0.51 from the centre, beyond the rim. Clipping to 0.368, a
  // little inside the field's 0.375, keeps the water off the metal.
  c.ClipToDisc({0.5f, 0.5f}, 0.368f);
  c.Polygon(wave, Rgb(0x2f7fd0, 0.85f));
  // The clip is reset before the ripples because the canvas keeps being used: Draw paints the
  // shine on it after this function returns.
  c.ClipToDisc({}, 0);
  c.Line({0.25f, 0.63f}, {0.36f, 0.63f}, 0.015f, Rgb(0xffffff, 0.7f));
  c.Line({0.6f, 0.68f}, {0.74f, 0.68f}, 0.015f, Rgb(0xffffff, 0.7f));
}

void Coins(IconCanvas& c) {
  // The stack is built from the bottom up at y 0.70, 0.64 and 0.58, so each coin covers part of
  // the one below. The dark ellipse 0.02 lower gives each its edge.
  for (int i = 0; i < 3; ++i) {
    const float y = 0.7f - 0.06f * static_cast<float>(i);
    c.Ellipse({0.37f, y + 0.02f}, {0.13f, 0.05f}, Rgb(0x9a6410));
    c.Ellipse({0.37f, y}, {0.13f, 0.05f}, Rgb(0xf5c542));
  }
  c.ShadedDisc({0.58f, 0.47f}, 0.17f, Rgb(0xffe682), Rgb(0xc98a12));
  c.Ring({0.58f, 0.47f}, 0.135f, 0.014f, Rgb(0x9a6410));
  c.RoundedRect({0.555f, 0.38f}, {0.605f, 0.56f}, 0.02f, Rgb(0x9a6410));
  c.Ellipse({0.53f, 0.39f}, {0.04f, 0.02f}, Rgb(0xffffff, 0.6f), -35);
}

void RainCloud(IconCanvas& c) {
  const vec4 cloud = Rgb(0xe9eef3), shade = Rgb(0xb7c2cc);
  // The rain is painted before the cloud, which hides the upper ends of the drops. Each drop moves
  // 0.03 to the left as it falls, the first from x 0.32 to 0.29.
  for (int i = 0; i < 5; ++i) {
    const float x = 0.34f + 0.08f * static_cast<float>(i);
    c.Line({x - 0.02f, 0.58f}, {x - 0.05f, 0.72f}, 0.025f, Rgb(0x3a8fe0));
  }
  // The shaded base reaches 0.58 and the light part painted last only 0.55, so a darker strip is
  // left along the underside.
  c.RoundedRect({0.24f, 0.44f}, {0.76f, 0.58f}, 0.07f, shade);
  c.Disc({0.38f, 0.44f}, 0.11f, cloud);
  c.Disc({0.55f, 0.38f}, 0.14f, cloud);
  c.Disc({0.68f, 0.47f}, 0.09f, cloud);
  c.RoundedRect({0.26f, 0.44f}, {0.75f, 0.55f}, 0.06f, cloud);
}

void Burst(IconCanvas& c) {
  c.Star({0.5f, 0.5f}, 0.3f, 0.17f, 12, Rgb(0xf0592a), -75);
  c.Star({0.5f, 0.5f}, 0.2f, 0.11f, 10, Rgb(0xffc531), -60);
  // Two marks for two at once.
  c.Line({0.43f, 0.43f}, {0.47f, 0.57f}, 0.03f, kInk);
  c.Line({0.53f, 0.43f}, {0.57f, 0.57f}, 0.03f, kInk);
}

// One face serves the five bosses: the caller picks the skin and the number of dots, and the brow
// colour is the skin at 0.6 of its brightness with alpha kept.
void Monster(IconCanvas& c, int dots, vec4 skin) {
  const vec4 dark = skin * vec4(0.6f, 0.6f, 0.6f, 1);
  c.Polygon({{0.3f, 0.4f}, {0.26f, 0.2f}, {0.4f, 0.33f}}, Rgb(0xf2e6c9));
  c.Polygon({{0.7f, 0.4f}, {0.74f, 0.2f}, {0.6f, 0.33f}}, Rgb(0xf2e6c9));
  c.Ellipse({0.5f, 0.5f}, {0.22f, 0.19f}, skin);
  c.Line({0.36f, 0.41f}, {0.46f, 0.45f}, 0.025f, dark);
  c.Line({0.64f, 0.41f}, {0.54f, 0.45f}, 0.025f, dark);
  for (float x : {0.42f, 0.58f}) {
    c.Disc({x, 0.49f}, 0.045f, Rgb(0xfff36b));
    c.Disc({x, 0.495f}, 0.02f, kInk);
  }
  c.RoundedRect({0.37f, 0.56f}, {0.63f, 0.64f}, 0.03f, Rgb(0x3a1020));
  for (int i = 0; i < 4; ++i) {
    const float x = 0.4f + 0.065f * static_cast<float>(i);
    c.Polygon({{x, 0.56f}, {x + 0.05f, 0.56f}, {x + 0.025f, 0.6f}}, kWhite);
  }
  const float w = 0.07f;
  // The row of dots is centred on x 0.5: one dot sits at 0.5, three at 0.43, 0.50 and 0.57, five
  // run from 0.36 to 0.64. The step of 0.07 is more than a dot's width of 0.052, so they do not
  // touch.
  const float x0 = 0.5f - w * static_cast<float>(dots - 1) / 2;
  for (int i = 0; i < dots; ++i) {
    c.Disc({x0 + w * static_cast<float>(i), 0.77f}, 0.026f, Rgb(0x2b2118));
    c.Disc({x0 + w * static_cast<float>(i), 0.77f}, 0.018f, Rgb(0xffd34d));
  }
}

void Heart(IconCanvas& c) {
  const vec4 red = Rgb(0xe2334a);
  // Two discs make the lobes and a triangle the point. The triangle's top edge, 0.295 to 0.705,
  // stays just inside the discs' outer edges at 0.29 and 0.71.
  c.Disc({0.41f, 0.43f}, 0.12f, red);
  c.Disc({0.59f, 0.43f}, 0.12f, red);
  c.Polygon({{0.295f, 0.47f}, {0.705f, 0.47f}, {0.5f, 0.74f}}, red);
  c.Ellipse({0.39f, 0.39f}, {0.04f, 0.025f}, Rgb(0xffffff, 0.55f), -30);
  c.RoundedRect({0.48f, 0.42f}, {0.52f, 0.6f}, 0.01f, kWhite);
  c.RoundedRect({0.41f, 0.49f}, {0.59f, 0.53f}, 0.01f, kWhite);
}

void Battery(IconCanvas& c) {
  c.RoundedRect({0.44f, 0.22f}, {0.56f, 0.28f}, 0.015f, Rgb(0x9aa3ad));
  c.RoundedRect({0.34f, 0.26f}, {0.66f, 0.78f}, 0.05f, Rgb(0x3b4048));
  c.RoundedRect({0.37f, 0.29f}, {0.63f, 0.75f}, 0.035f, Rgb(0x1e2226));
  // Four cells 0.09 high at steps of 0.11 leave gaps of 0.02. The last ends at 0.73, inside the
  // dark well that ends at 0.75.
  for (int i = 0; i < 4; ++i) {
    const float y = 0.31f + 0.11f * static_cast<float>(i);
    c.RoundedRect({0.39f, y}, {0.61f, y + 0.09f}, 0.015f, Rgb(0x4cd964));
  }
  c.Polygon({{0.52f, 0.36f}, {0.44f, 0.53f}, {0.5f, 0.53f}, {0.47f, 0.68f}, {0.56f, 0.49f}, {0.5f, 0.49f}},
            Rgb(0xffffff, 0.85f));
}

void Gift(IconCanvas& c) {
  const vec4 box = Rgb(0xe2334a), ribbon = Rgb(0xffd34d);
  c.Ellipse({0.42f, 0.33f}, {0.09f, 0.045f}, ribbon, 25);
  c.Ellipse({0.58f, 0.33f}, {0.09f, 0.045f}, ribbon, -25);
  // The lid is wider than the box by 0.04 on both sides and overlaps it by 0.02. The upright
  // ribbon comes after both so that it runs unbroken over the seam.
  c.RoundedRect({0.32f, 0.46f}, {0.68f, 0.76f}, 0.02f, box);
  c.RoundedRect({0.28f, 0.37f}, {0.72f, 0.48f}, 0.02f, Rgb(0xf0566b));
  c.RoundedRect({0.46f, 0.37f}, {0.54f, 0.76f}, 0, ribbon);
  c.Disc({0.5f, 0.36f}, 0.035f, Rgb(0xe0a817));
}

void Quadcopter(IconCanvas& c) {
  const vec4 arm = Rgb(0x3b4048);
  c.Line({0.3f, 0.3f}, {0.7f, 0.7f}, 0.04f, arm);
  c.Line({0.7f, 0.3f}, {0.3f, 0.7f}, 0.04f, arm);
  for (vec2 p : {vec2(0.3f, 0.3f), vec2(0.7f, 0.3f), vec2(0.3f, 0.7f), vec2(0.7f, 0.7f)}) {
    // The rotor disc is translucent, so the end of the arm painted before it still shows through.
    c.Disc(p, 0.1f, Rgb(0xbfe6ff, 0.55f));
    c.Ring(p, 0.1f, 0.012f, Rgb(0x2a6fa8));
    c.Ellipse(p, {0.085f, 0.015f}, arm, 30);
    c.Disc(p, 0.022f, arm);
  }
  // The body is painted last over the crossing of the arms.
  c.RoundedRect({0.42f, 0.42f}, {0.58f, 0.58f}, 0.04f, Rgb(0xe23b2e));
  c.Disc({0.5f, 0.5f}, 0.025f, Rgb(0x9fe0ff));
}

void Robot(IconCanvas& c) {
  const vec4 metal = Rgb(0xb8c2cc), dark = Rgb(0x5d6670);
  c.Line({0.5f, 0.33f}, {0.5f, 0.22f}, 0.025f, dark);
  c.Disc({0.5f, 0.21f}, 0.035f, Rgb(0xe23b2e));
  c.RoundedRect({0.23f, 0.45f}, {0.3f, 0.6f}, 0.02f, dark);
  c.RoundedRect({0.7f, 0.45f}, {0.77f, 0.6f}, 0.02f, dark);
  c.RoundedRect({0.29f, 0.32f}, {0.71f, 0.72f}, 0.07f, metal);
  c.RoundedRect({0.34f, 0.4f}, {0.66f, 0.53f}, 0.04f, Rgb(0x1e2226));
  c.Disc({0.42f, 0.465f}, 0.035f, Rgb(0x4ef0ff));
  c.Disc({0.58f, 0.465f}, 0.035f, Rgb(0x4ef0ff));
  c.RoundedRect({0.38f, 0.59f}, {0.62f, 0.66f}, 0.02f, dark);
  // Starting at 1 skips the mouth's left edge: the bars at 0.44, 0.50 and 0.56 divide the width
  // from 0.38 to 0.62 into four equal parts.
  for (int i = 1; i < 4; ++i) {
    const float x = 0.38f + 0.06f * static_cast<float>(i);
    c.Line({x, 0.595f}, {x, 0.655f}, 0.01f, metal);
  }
}

struct Look {
  uint32_t field;
  std::function<void(IconCanvas&)> symbol;
};

// The table is built on the first call and then shared. The transparent std::less<> lets Draw
// search with a string_view without making a string. Keys have to match those of AchievementsData
// exactly, since a key that is not found here gets no symbol.
const std::map<std::string, Look, std::less<>>& Looks() {
  static const std::map<std::string, Look, std::less<>> looks = {
      {"SCARED_BIRDS", {0x9bd3f5, Bird}},
      {"SCARED_CATS", {0x6a4c93, Cat}},
      {"SCARED_DOGS", {0x8fc46a, DogHouse}},
      {"GRASSES_1000", {0x9fd6ff, Grass}},
      {"RECORD_HOLDER", {0x3b6fb6, Stopwatch}},
      {"MR_PRESIDENT", {0x8ecae6, Flag}},
      {"HEROS_MEDAL", {0x7b2d43, Medal}},
      {"DESTROYER", {0x2b2d42, Crosshair}},
      {"DIVER", {0x1f6fb2, Snorkel}},
      {"PIG", {0x8b5e34, Pig}},
      {"OFF_ROAD_VEHICLE", {0xf2c57c, Tyre}},
      {"VOLATILE", {0x3d2b70, Bolt}},
      {"KAMIKAZE", {0x9e2a2b, Swords}},
      {"I_AM_IN_THE_TANK", {0xc9b27c, Tank}},
      {"LEVEL_GOD", {0x5a189a, Crown}},
      {"DROP", {0x9ad1f0, CrateInWater}},
      {"EASY_MONEY", {0x2d8a4e, Coins}},
      {"BAD_WEATHER", {0x4a5a6a, RainCloud}},
      {"DOUBLE_KILL", {0x3a0ca3, Burst}},
      {"BOSS_1", {0x2a2a3a, [](IconCanvas& c) { Monster(c, 1, Rgb(0x5dbb3f)); }}},
      {"BOSS_2", {0x3a2a2a, [](IconCanvas& c) { Monster(c, 2, Rgb(0xa05ad6)); }}},
      {"BOSS_3", {0x2a3a3a, [](IconCanvas& c) { Monster(c, 3, Rgb(0x3fa7d6)); }}},
      {"BOSS_4", {0x3a3a2a, [](IconCanvas& c) { Monster(c, 4, Rgb(0xd6573f)); }}},
      {"BOSS_5", {0x1a1a1a, [](IconCanvas& c) { Monster(c, 5, Rgb(0x2f8f5f)); }}},
      {"MAX_HP", {0xffd6dc, Heart}},
      {"NON_VOLATILE", {0xf7d95c, Battery}},
      {"PRESENT", {0x2a9d8f, Gift}},
      {"QUADRACOPTER", {0xf4e3b2, Quadcopter}},
      {"ROBOT_SECURITY", {0xe76f51, Robot}},
  };
  return looks;
}

}  // namespace

IconCanvas AchievementIcons::Draw(std::string_view key, int size) {
  IconCanvas c(size, size);
  auto look = Looks().find(key);
  // A key without a look still gives a usable badge: a grey field with the shine and no symbol.
  // The metal does not come from Looks but from whether AchievementsData calls the achievement
  // secret.
  Badge(c, AchievementsGame::AchievementsData::IsSecretAchievement(key),
        Rgb(look != Looks().end() ? look->second.field : 0x808080));
  if (look != Looks().end()) look->second.symbol(c);
  Shine(c);
  return c;
}

IconCanvas AchievementIcons::Padlock(int size) {
  IconCanvas c(size, size);
  // The shackle is a whole ring; the body painted next starts at y 0.42 and covers its lower half.
  c.Ring({0.5f, 0.4f}, 0.15f, 0.07f, Rgb(0xaab3bd));
  c.RoundedRect({0.26f, 0.42f}, {0.74f, 0.84f}, 0.08f, Rgb(0xe0a817));
  c.RoundedRectOutline({0.26f, 0.42f}, {0.74f, 0.84f}, 0.08f, 0.03f, Rgb(0x8a5a0c));
  c.Disc({0.5f, 0.58f}, 0.06f, kInk);
  c.Polygon({{0.47f, 0.6f}, {0.53f, 0.6f}, {0.55f, 0.74f}, {0.45f, 0.74f}}, kInk);
  return c;
}

IconCanvas AchievementIcons::Tick(int size) {
  IconCanvas c(size, size);
  c.Disc({0.5f, 0.5f}, 0.46f, Rgb(0x2f9e44));
  // Both strokes share the point (0.43, 0.68), so they join into one mark without a gap.
  c.Line({0.27f, 0.52f}, {0.43f, 0.68f}, 0.11f, kWhite);
  c.Line({0.43f, 0.68f}, {0.74f, 0.33f}, 0.11f, kWhite);
  return c;
}

std::shared_ptr<engine::Sprite> AchievementIcons::ToSprite(const IconCanvas& canvas, std::string name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = std::move(name);
  // The texture is made right here from the canvas's pixels, so the renderer must be usable by the
  // time this is called.
  sprite->texture = engine::Renderer2D::Instance().CreateTexture(canvas.width(), canvas.height(),
                                                                 canvas.pixels().data(), engine::TextureFilter::Linear);
  // The sprite's size is the canvas's size in pixels: a canvas of 128 by 128 gives a size of 128
  // by 128.
  sprite->size = {static_cast<float>(canvas.width()), static_cast<float>(canvas.height())};
  return sprite;
}

void AchievementIcons::Register() {
  // Drawn once per run, however often the resources are registered again.
  static std::map<std::string, std::shared_ptr<engine::Sprite>> drawn;
  for (const auto& row : AchievementsGame::AchievementsData::ListAllAchs()) {
    const std::string path = std::string(PATH) + row.key;
    // The loader holds its own copy of the path because it can be called after this loop's
    // variables are gone. The map is static, so it needs no capture and outlives the registration.
    engine::Resources::RegisterAsset<engine::Sprite>(path, [path] {
      std::shared_ptr<engine::Sprite>& sprite = drawn[path];
      // A first request finds a null entry and fills it; later ones get the same sprite. Cutting
      // off PATH gives back the key that Draw expects, so PATH followed by PIG becomes PIG. If
      // drawing throws, the entry stays null and the next request tries again.
      if (!sprite) sprite = ToSprite(Draw(path.substr(std::string_view(PATH).size()), SIZE), path);
      return sprite;
    });
  }
}
