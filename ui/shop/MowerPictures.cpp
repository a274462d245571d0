/*
 * Paints a character's picture from plain shapes on a square canvas and keeps the finished sprite
 * for the rest of the run. Preview and Silhouette look in their own cache first and call Draw only
 * on a miss. Draw picks Mower or Animal by the look's `animal` flag, and both layer their shapes
 * from back to front, so the order of calls decides what covers what.
 */
#include "ui/shop/MowerPictures.h"

#include <map>

#include <glm/glm.hpp>

#include "level/mower/MowerModels.h"
#include "ui/framework/PixelCanvas.h"

namespace MowerPictures {
namespace {

using glm::vec2;
using glm::vec4;

constexpr int kSize = 128;
const vec4 kTyre{0.16f, 0.16f, 0.18f, 1};
const vec4 kHub{0.75f, 0.76f, 0.8f, 1};
const vec4 kLine{0.1f, 0.1f, 0.14f, 1};

vec4 Shade(vec4 c, float k) { return vec4(glm::vec3(c) * k, c.a); }
// Moves the colour towards white by `k` and keeps its alpha: 0 changes nothing, 1 gives pure
// white.
vec4 Lift(vec4 c, float k) { return vec4(glm::mix(glm::vec3(c), glm::vec3(1), k), c.a); }

// Offsets are taken from the centre `at`, with y growing downwards: the heart's point is at +11,
// below its two discs at -2. An empty name draws nothing, while a name that matches no branch
// still gets a mark, a plain disc with a darker ring.
void Badge(PixelCanvas& c, const MowerModels::Look& l, vec2 at) {
  if (l.badge.empty()) return;
  const vec4 b = l.badgeColor;
  if (l.badge == "heart") {
    c.Disc(at + vec2(-5, -2), 6, b);
    c.Disc(at + vec2(5, -2), 6, b);
    c.Polygon({at + vec2(-11, 0), at + vec2(11, 0), at + vec2(0, 11)}, b);
  } else if (l.badge == "crown") {
    c.Polygon({at + vec2(-12, 7), at + vec2(-12, -6), at + vec2(-6, 1), at + vec2(0, -9), at + vec2(6, 1),
               at + vec2(12, -6), at + vec2(12, 7)},
              b);
  } else if (l.badge == "skull") {
    c.Disc(at + vec2(0, -2), 10, b);
    c.Rect(at.x - 6, at.y + 4, at.x + 6, at.y + 10, b);
    c.Disc(at + vec2(-4, -2), 3, kLine);
    c.Disc(at + vec2(4, -2), 3, kLine);
  } else if (l.badge == "smile") {
    c.Disc(at, 11, vec4(1, 0.86f, 0.2f, 1));
    c.Disc(at + vec2(-4, -3), 2, kLine);
    c.Disc(at + vec2(4, -3), 2, kLine);
    c.Arc(at, 6, 2, 20, 160, kLine);
  } else if (l.badge == "yinyang") {
    c.Disc(at, 11, b);
    // A factor of 1 leaves the colour as it is, so this half takes the mower's own body colour.
    c.Arc(at, 5.5f, 11, 90, 270, Shade(l.body, 1));
  } else if (l.badge == "super") {
    c.Polygon({at + vec2(-11, -7), at + vec2(11, -7), at + vec2(0, 10)}, b);
    c.Glyphs("S", at + vec2(0, -2), 1.4f, vec4(0.85f, 0.15f, 0.15f, 1));
  } else if (l.badge == "watermelon") {
    c.Arc(at + vec2(0, -4), 10, 4, 10, 170, vec4(0.2f, 0.6f, 0.25f, 1));
    c.Arc(at + vec2(0, -4), 6, 6, 10, 170, b);
  } else {
    c.Disc(at, 10, b);
    c.Ring(at, 10, 2, Shade(b, 0.6f));
  }
}

// A push mower seen from the front and above: the handle leaning back, a rounded deck with its
// engine and design on top, four wheels.
void Mower(PixelCanvas& c, const MowerModels::Look& l, bool dark) {
  // In the dark variant each visible part takes this one colour and the details are skipped, so
  // the look's own colours are not read at all.
  const vec4 body = dark ? vec4(0.1f, 0.12f, 0.2f, 0.92f) : l.body;
  const vec4 bar = dark ? body : vec4(0.5f, 0.52f, 0.58f, 1);
  c.RoundRect(12, 102, 116, 118, 8, vec4(0, 0, 0, dark ? 0 : 0.18f));  // the shadow
  c.Line(vec2(50, 62), vec2(28, 20), 5, bar);
  c.Line(vec2(82, 62), vec2(60, 14), 5, bar);
  c.Line(vec2(22, 22), vec2(64, 12), 8, dark ? body : kTyre);
  for (float x : {26.0f, 102.0f}) c.Disc(vec2(x, 80), 11, dark ? body : kTyre);
  c.RoundRect(12, 62, 116, 100, 18, dark ? body : Shade(body, 0.7f));
  c.RoundRect(14, 54, 114, 92, 20, body);
  // The stripes span 36 to 46 and 82 to 92, mirrored about the middle at 64, and stay within the
  // deck's 54 to 92 in height.
  if (!dark && l.stripes)
    for (float x : {36.0f, 82.0f}) c.Rect(x, 56, x + 10, 91, l.stripe);
  if (!dark) c.RoundRect(26, 57, 102, 66, 5, vec4(1, 1, 1, 0.25f));
  c.Disc(vec2(64, 66), 16, dark ? body : Lift(body, 0.22f));
  if (!dark) {
    c.Ring(vec2(64, 66), 16, 2, Shade(body, 0.55f));
    c.Disc(vec2(64, 60), 5, kTyre);
    Badge(c, l, vec2(64, 82));
  }
  // These wheels come last so that they overlap the deck: centre 98 and radius 14 reach down to
  // 112, past its lower edge at 100.
  for (float x : {20.0f, 108.0f}) {
    c.Disc(vec2(x, 98), 14, dark ? body : kTyre);
    if (!dark) c.Disc(vec2(x, 98), 5, kHub);
  }
}

// A farm animal side on, facing right: body, head, ears, legs and the second colour's patches.
void Animal(PixelCanvas& c, const MowerModels::Look& l, bool dark) {
  const vec4 body = dark ? vec4(0.1f, 0.12f, 0.2f, 0.92f) : l.body;
  // For an animal the stripe colour paints the patches and, lightened, the muzzle, whatever the
  // `stripes` flag says.
  const vec4 patch = dark ? body : l.stripe;
  c.RoundRect(18, 106, 104, 118, 6, vec4(0, 0, 0, dark ? 0 : 0.18f));
  // The legs start at 80 and the body drawn next ends at 92, so their tops are hidden and 20
  // pixels stay visible.
  for (float x : {30.0f, 46.0f, 78.0f, 92.0f}) c.RoundRect(x, 80, x + 10, 112, 4, dark ? body : Shade(body, 0.8f));
  c.RoundRect(18, 50, 104, 92, 20, body);
  if (!dark) {
    c.Disc(vec2(44, 64), 9, patch);
    c.Disc(vec2(70, 78), 7, patch);
    c.RoundRect(24, 54, 96, 62, 4, vec4(1, 1, 1, 0.2f));
  }
  c.Line(vec2(20, 60), vec2(10, 78), 4, dark ? body : Shade(body, 0.7f));  // the tail
  c.Disc(vec2(100, 46), 17, body);
  c.RoundRect(104, 46, 122, 62, 7, dark ? body : Lift(patch, 0.35f));  // the muzzle
  c.Polygon({vec2(86, 36), vec2(80, 22), vec2(94, 30)}, dark ? body : Shade(body, 0.8f));
  if (!dark) {
    c.Disc(vec2(104, 41), 3, kLine);
    c.Disc(vec2(104.5f, 40), 1, vec4(1));
  }
}

PixelCanvas Draw(const MowerModels::Look& l, bool dark) {
  PixelCanvas c(kSize, kSize);
  if (l.animal)
    Animal(c, l, dark);
  else
    Mower(c, l, dark);
  // Comes after all the shapes, so that it goes round the finished figure; a silhouette stays one
  // flat tone.
  if (!dark) c.Outline(vec4(0.08f, 0.08f, 0.12f, 0.9f));
  return c;
}

}  // namespace

std::shared_ptr<const engine::Sprite> Preview(const std::string& id) {
  static std::map<std::string, std::shared_ptr<const engine::Sprite>> made;
  // A new id gets an empty slot here, and a std::map reference stays valid as the map grows. Once
  // filled, the slot is never redrawn, so a later change to the model's look would not show.
  auto& slot = made[id];
  if (!slot) slot = Draw(MowerModels::LookOf(id), false).ToSprite("CharactersPreview/" + id);
  return slot;
}

std::shared_ptr<const engine::Sprite> Silhouette(bool animal) {
  static std::shared_ptr<const engine::Sprite> made[2];
  auto& slot = made[animal ? 1 : 0];
  if (!slot) {
    // A default look is enough, because the dark drawing reads nothing from it but `animal`.
    MowerModels::Look l;
    l.animal = animal;
    slot = Draw(l, true).ToSprite(animal ? "EmptyAnimal" : "EmptyMower");
  }
  return slot;
}

}  // namespace MowerPictures
