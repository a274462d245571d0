/*
 * Draws the rank badges in code and offers them as sprite assets. Register ties each icon path to
 * a small loader; the first load of a path calls Draw, which paints shield, numeral, chevrons and
 * stars in that order on a canvas, later shapes covering earlier ones. The finished sprite is kept
 * in a static array, so further loads return the same one.
 */
#include "ui/ranks/RankBadges.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/widgets/UIImage.h"
#include "foundation/RankData.h"
#include "ui/framework/PixelCanvas.h"

namespace RankBadges {
namespace {

using glm::vec2;
using glm::vec4;

// One colour set for four consecutive ranks: the face, its highlight and the darker border.
struct Tier {
  vec4 body, light, rim;
};
constexpr Tier kTiers[] = {
    {{0.72f, 0.45f, 0.22f, 1}, {0.9f, 0.65f, 0.4f, 1}, {0.42f, 0.24f, 0.1f, 1}},   // bronze
    {{0.68f, 0.72f, 0.78f, 1}, {0.9f, 0.93f, 0.97f, 1}, {0.38f, 0.42f, 0.5f, 1}},  // silver
    {{0.96f, 0.76f, 0.18f, 1}, {1.0f, 0.92f, 0.5f, 1}, {0.62f, 0.42f, 0.05f, 1}},  // gold
    {{0.56f, 0.3f, 0.82f, 1}, {0.78f, 0.6f, 1.0f, 1}, {0.3f, 0.12f, 0.5f, 1}},     // violet
};

// Returns the outline as one closed run of points: along the top, down the right side to the tip,
// then up the left. Canvas y grows downwards, so bottom is larger than top.
std::vector<vec2> Shield(vec2 c, float halfWidth, float top, float shoulder, float bottom) {
  std::vector<vec2> p{{c.x - halfWidth, top}, {c.x + halfWidth, top}, {c.x + halfWidth, shoulder}};
  // The lower edge bends in to the point.
  for (int i = 1; i < 8; ++i) {
    const float t = static_cast<float>(i) / 8;
    // The width shrinks while the sine carries y down, fast at first and flat near the tip.
    // Halfway, at t = 0.5, the edge is at 42.5% of the half width and about 71% of the way from
    // shoulder to bottom.
    p.push_back({c.x + halfWidth * (1 - t) * (1 - t * 0.3f), shoulder + (bottom - shoulder) * std::sin(t * 1.5708f)});
  }
  p.push_back({c.x, bottom});
  // Counts back from 7 so the mirrored left edge continues from the tip; counting up would make
  // the outline cross itself.
  for (int i = 7; i >= 1; --i) {
    const float t = static_cast<float>(i) / 8;
    p.push_back({c.x - halfWidth * (1 - t) * (1 - t * 0.3f), shoulder + (bottom - shoulder) * std::sin(t * 1.5708f)});
  }
  p.push_back({c.x - halfWidth, shoulder});
  return p;
}

// I, V and X are straight strokes: each numeral is drawn as lines.
void Numeral(PixelCanvas& c, const std::string& roman, vec2 centre, float h, float stroke, vec4 colour) {
  const float wI = stroke, wV = h * 0.7f, gap = stroke * 0.9f;
  float total = 0;
  for (char ch : roman) total += (ch == 'I' ? wI : wV) + gap;
  total -= gap;
  float x = centre.x - total / 2;
  const float y0 = centre.y - h / 2, y1 = centre.y + h / 2;
  for (char ch : roman) {
    if (ch == 'I') {
      c.Line({x + wI / 2, y0 + stroke / 2}, {x + wI / 2, y1 - stroke / 2}, stroke, colour);
      x += wI + gap;
    } else if (ch == 'V') {
      c.Line({x + stroke / 2, y0 + stroke / 2}, {x + wV / 2, y1 - stroke / 2}, stroke, colour);
      c.Line({x + wV - stroke / 2, y0 + stroke / 2}, {x + wV / 2, y1 - stroke / 2}, stroke, colour);
      x += wV + gap;
    } else {
      c.Line({x + stroke / 2, y0 + stroke / 2}, {x + wV - stroke / 2, y1 - stroke / 2}, stroke, colour);
      c.Line({x + wV - stroke / 2, y0 + stroke / 2}, {x + stroke / 2, y1 - stroke / 2}, stroke, colour);
      x += wV + gap;
    }
  }
}

// The index must be 0 to 15, four ranks to each of the four tiers. Index 6 gives silver, three
// chevrons and one star.
std::shared_ptr<engine::Sprite> Draw(int index) {
  const Tier& t = kTiers[index / 4];
  const int chevrons = index % 4 + 1;
  const int stars = index / 4;
  PixelCanvas c(128, 128);
  const vec2 mid(64, 0);
  c.Polygon(Shield(mid + vec2(0, 4), 50, 18, 70, 124), vec4(0, 0, 0, 0.3f));  // shadow
  c.Polygon(Shield(mid, 50, 14, 66, 120), t.rim);
  c.Polygon(Shield(mid, 44, 19, 66, 112), t.body);
  c.Polygon(Shield(mid + vec2(-3, 0), 34, 23, 52, 70), vec4(t.light.r, t.light.g, t.light.b, 0.45f));
  // The numeral on a dark plate.
  c.RoundRect(30, 26, 98, 54, 6, vec4(0, 0, 0, 0.35f));
  Numeral(c, Data::RankData::ROMAN_NUMBERS_RANK[index], {64, 40}, 18, 4, vec4(1, 1, 1, 1));
  // Chevrons, one more for each rank within the colour.
  for (int i = 0; i < chevrons; ++i) {
    const float y = 64 + 11 * static_cast<float>(i);
    // Wide rim-coloured strokes go down first, then narrower white ones a pixel higher, which
    // leaves a dark edge around each chevron.
    c.Line({40, y}, {64, y + 11}, 8, t.rim);
    c.Line({64, y + 11}, {88, y}, 8, t.rim);
    c.Line({40, y - 1}, {64, y + 10}, 4.5f, vec4(1, 1, 1, 0.9f));
    c.Line({64, y + 10}, {88, y - 1}, 4.5f, vec4(1, 1, 1, 0.9f));
  }
  // Stars along the top, one more for each colour.
  for (int i = 0; i < stars; ++i) {
    // Keeps the row centred on x = 64: two stars land at 53 and 75, three at 42, 64 and 86.
    const float x = 64 + 22 * (static_cast<float>(i) - static_cast<float>(stars - 1) / 2);
    c.Polygon(PixelCanvas::StarPoints({x, 12}, 11, 4.5f), vec4(0.35f, 0.2f, 0.0f, 1));
    c.Polygon(PixelCanvas::StarPoints({x, 12}, 9, 3.7f), vec4(1, 0.9f, 0.3f, 1));
  }
  return c.ToSprite(Data::RankData::WAY_TO_ICONS_RANK[index]);
}

}  // namespace

void Register() {
  for (int i = 0; i < 16; ++i)
    engine::Resources::RegisterAsset<engine::Sprite>(Data::RankData::WAY_TO_ICONS_RANK[i], [i] {
      // One array serves all 16 loaders, since they come from the same lambda. It outlives the
      // registrations, so calling Register again does not redraw badges already made.
      static std::array<std::shared_ptr<engine::Sprite>, 16> made;
      if (!made[i]) made[i] = Draw(i);
      return made[i];
    });
}

}  // namespace RankBadges
