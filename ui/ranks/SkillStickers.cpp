/*
 * Paints the skill stickers and the drone picture in code. Makers maps each sticker path to a
 * function that draws it; Register walks that map and gives the resource system a loader per path,
 * which draws on first use and keeps the sprite. Most stickers start from Base and add their
 * symbol on top, so drawing order decides what covers what. Drone stands apart: it has no
 * registered path and is fetched by calling it.
 */
#include "ui/ranks/SkillStickers.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/widgets/UIImage.h"
#include "foundation/SkillsData.h"
#include "ui/framework/PhraseFormat.h"
#include "ui/framework/PixelCanvas.h"

namespace SkillStickers {
namespace {

using Data::SkillsData;
using glm::vec2;
using glm::vec4;

constexpr vec4 kWhite{1, 1, 1, 1};
constexpr vec4 kInk{0.12f, 0.13f, 0.18f, 1};

// A round sticker: a white rim, a coloured face, a soft shadow.
PixelCanvas Base(vec4 face) {
  PixelCanvas c(128, 128);
  // The shadow is the same size as the rim but 4 lower, so only a crescent shows beneath it.
  c.Disc({64, 67}, 60, vec4(0, 0, 0, 0.3f));
  c.Disc({64, 63}, 60, kWhite);
  c.Disc({64, 63}, 53, face);
  c.Disc({56, 50}, 34, vec4(1, 1, 1, 0.1f));
  return c;
}

// The six points are offsets from o scaled by s; at s = 2.2 the bolt reaches 26.4 above and below
// its centre.
void Bolt(PixelCanvas& c, vec2 o, float s, vec4 colour) {
  c.Polygon({o + s * vec2(4, -12), o + s * vec2(-6, 2), o + s * vec2(0, 2), o + s * vec2(-4, 12), o + s * vec2(6, -2),
             o + s * vec2(0, -2)},
            colour);
}

PixelCanvas Energy(int percent) {
  PixelCanvas c = Base(vec4(0.2f, 0.62f, 0.32f, 1));
  c.RoundRect(28, 30, 94, 66, 6, kInk);
  c.RoundRect(94, 40, 102, 56, 2, kInk);
  // The bar starts at 34 and is 54 wide when full, so 25 percent ends at 47.5 and 100 percent at
  // 88, leaving a border of 6 inside the battery's right edge at 94.
  const float fill = 34 + 54 * static_cast<float>(percent) / 100;
  c.RoundRect(34, 36, fill, 60, 3, vec4(0.55f, 1.0f, 0.45f, 1));
  c.Glyphs(PhraseFormat::Plus(percent) + "%", {64, 90}, 3.2f, kWhite);
  return c;
}

void Gear(PixelCanvas& c, vec2 centre, float r, vec4 colour) {
  for (int i = 0; i < 10; ++i) {
    // Ten teeth, a tenth of a full turn (in radians) apart.
    const float a = 0.6283185f * static_cast<float>(i);
    const vec2 d(std::cos(a), std::sin(a));
    const vec2 n(-d.y, d.x);
    // A tooth narrows from 16 wide at its root to 12 at its tip. The root starts 4 inside the
    // radius, so the disc drawn afterwards closes the joint.
    c.Polygon({centre + d * (r - 4) + n * 8.0f, centre + d * (r + 10) + n * 6.0f, centre + d * (r + 10) - n * 6.0f,
               centre + d * (r - 4) - n * 8.0f},
              colour);
  }
  c.Disc(centre, r, colour);
}

PixelCanvas BonusReward(int multiplier) {
  PixelCanvas c = Base(vec4(0.85f, 0.5f, 0.12f, 1));
  Gear(c, {64, 63}, 30, vec4(1.0f, 0.82f, 0.3f, 1));
  c.Disc({64, 63}, 22, vec4(0.6f, 0.36f, 0.06f, 1));
  std::string text(1, 'x');
  text += std::to_string(multiplier);
  c.Glyphs(text, {64, 63}, 3.4f, kWhite);
  return c;
}

PixelCanvas PowerupEnergy() {
  PixelCanvas c = Base(vec4(0.16f, 0.45f, 0.85f, 1));
  c.RoundRect(42, 30, 86, 98, 8, kInk);
  c.RoundRect(54, 22, 74, 32, 3, kInk);
  c.RoundRect(48, 36, 80, 92, 4, vec4(0.35f, 0.9f, 0.4f, 1));
  Bolt(c, {64, 64}, 2.2f, vec4(1, 0.95f, 0.3f, 1));
  return c;
}

PixelCanvas Shield() {
  PixelCanvas c = Base(vec4(0.1f, 0.3f, 0.6f, 1));
  c.Disc({64, 63}, 40, vec4(0.45f, 0.8f, 1, 0.35f));
  const std::vector<vec2> s{{64, 24}, {96, 36}, {92, 72}, {64, 102}, {36, 72}, {32, 36}};
  c.Polygon(s, vec4(0.35f, 0.75f, 1, 1));
  c.PolygonOutline(s, 4, kWhite);
  c.Polygon({{64, 34}, {86, 42}, {83, 68}, {64, 90}}, vec4(1, 1, 1, 0.3f));
  return c;
}

PixelCanvas ExplosionWave() {
  PixelCanvas c = Base(vec4(0.75f, 0.18f, 0.12f, 1));
  c.Ring({64, 63}, 40, 5, vec4(1, 0.75f, 0.3f, 0.8f));
  c.Ring({64, 63}, 29, 5, vec4(1, 0.85f, 0.4f, 0.9f));
  std::vector<vec2> burst;
  for (int i = 0; i < 16; ++i) {
    const float a = 0.3927f * static_cast<float>(i);
    // Radii alternate between 21 and 9 at steps of an eighth of pi, so the 16 points make an
    // eight-pointed star.
    const float r = i % 2 ? 9.0f : 21.0f;
    burst.push_back(vec2(64, 63) + r * vec2(std::cos(a), std::sin(a)));
  }
  c.Polygon(burst, vec4(1, 0.95f, 0.45f, 1));
  return c;
}

PixelCanvas DrawDrone() {
  PixelCanvas c(256, 128);
  const vec4 body(0.3f, 0.34f, 0.4f, 1), dark(0.15f, 0.17f, 0.21f, 1), accent(1.0f, 0.55f, 0.15f, 1);
  const vec2 rotors[] = {{52, 34}, {204, 34}, {52, 94}, {204, 94}};
  // The arms come before the rotors and the body, which cover their ends.
  for (vec2 r : rotors) c.Line({128, 64}, r, 10, dark);
  for (vec2 r : rotors) {
    c.Disc(r, 30, vec4(0.75f, 0.85f, 0.95f, 0.35f));
    c.Ring(r, 30, 3, vec4(0.9f, 0.95f, 1, 0.8f));
    c.Line(r - vec2(24, 6), r + vec2(24, 6), 5, dark);
    c.Disc(r, 7, accent);
  }
  c.RoundRect(92, 40, 164, 88, 16, body);
  c.RoundRect(100, 46, 156, 64, 8, vec4(0.5f, 0.56f, 0.64f, 1));
  c.Rect(120, 86, 136, 112, dark);  // the gun under it
  c.Rect(124, 108, 132, 124, dark);
  c.Disc({128, 72}, 8, vec4(0.3f, 0.9f, 1, 1));
  c.Outline(vec4(0, 0, 0, 0.5f));
  return c;
}

using Maker = std::function<PixelCanvas()>;

// Built once, on the first call, and read-only afterwards. The loaders look their drawing function
// up here again by path, so the keys must be the very strings GetSpritePath returns.
const std::map<std::string, Maker>& Makers() {
  static const std::map<std::string, Maker> makers = [] {
    std::map<std::string, Maker> m;
    using T = SkillsData::TypeSkill;
    // Levels count from 1 here: energy runs from 25 to 100 percent and the bonus multiplier from
    // x2 to x5.
    for (int level = 1; level <= 4; ++level) {
      m[SkillsData::GetSpritePath(T::energy, level)] = [level] { return Energy(25 * level); };
      m[SkillsData::GetSpritePath(T::bonusReward, level)] = [level] { return BonusReward(level + 1); };
    }
    // Power-up levels count from 0, unlike the two skills above.
    m[SkillsData::GetSpritePath(T::powerups, 0)] = PowerupEnergy;
    m[SkillsData::GetSpritePath(T::powerups, 1)] = Shield;
    m[SkillsData::GetSpritePath(T::powerups, 2)] = ExplosionWave;
    return m;
  }();
  return makers;
}

}  // namespace

void Register() {
  for (const auto& [path, make] : Makers()) {
    // The loader owns this copy of the path and uses it as cache key, lookup key and sprite name.
    const std::string p = path;
    engine::Resources::RegisterAsset<engine::Sprite>(p, [p] {
      // Shared by all the sticker loaders and kept between calls to Register, so a sticker is
      // painted once. The entry starts out null and is filled on the first load.
      static std::map<std::string, std::shared_ptr<engine::Sprite>> made;
      auto& s = made[p];
      if (!s) s = Makers().at(p)().ToSprite(p);
      return s;
    });
  }
}

std::shared_ptr<const engine::Sprite> Drone() {
  // Drawn on the first call; later callers share the same sprite.
  static std::shared_ptr<const engine::Sprite> made = DrawDrone().ToSprite("Drone");
  return made;
}

}  // namespace SkillStickers
