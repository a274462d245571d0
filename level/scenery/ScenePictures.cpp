/*
 * Paints the scenery's pictures on a PixelCanvas and turns them into textures or sprites on first
 * request. Tv picks one of four small painters by name and keeps the texture id in a map; the wire
 * stripes and the two backdrops sit in function-local statics, so their painting runs once.
 * Painters work from back to front, later shapes covering earlier ones. What looks random comes
 * from Dice with fixed seeds, so the order of draws matters: one Next call more or fewer shifts
 * the values after it.
 */
#include "level/scenery/ScenePictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/widgets/UIImage.h"
#include "ui/framework/PixelCanvas.h"

namespace ScenePictures {
namespace {

using glm::vec2;
using glm::vec4;

// A small fixed sequence, so every run draws the same pictures.
struct Dice {
  uint32_t s;
  float Next() {
    s = s * 1664525u + 1013904223u;
    // The low 8 bits are dropped and the other 24 divided by 2^24, so a float holds the result
    // exactly and it stays below 1. Code that scales it to an index relies on that.
    return static_cast<float>(s >> 8) / 16777216.0f;
  }
};

constexpr int kW = 64, kH = 48;
// The season backdrops cover a whole screen: drawn at its usual shape, so nothing stretches.
constexpr int kBackdropW = 448, kBackdropH = 252;

// Row 0 gets the top colour and the last row the bottom one; the max keeps a single row from
// dividing by zero.
void Sky(PixelCanvas& c, vec4 top, vec4 bottom, int rows) {
  for (int y = 0; y < rows; ++y) {
    const float t = static_cast<float>(y) / static_cast<float>(std::max(1, rows - 1));
    c.Rect(0, static_cast<float>(y), kW, static_cast<float>(y + 1), glm::mix(top, bottom, t));
  }
}

// Pairs of 4-pixel stripes run down to the canvas's bottom edge; kW is a multiple of 8, so the
// last pair ends exactly at the right edge.
void Stripes(PixelCanvas& c, int from) {
  for (int x = 0; x < kW; x += 8) {
    c.Rect(static_cast<float>(x), static_cast<float>(from), static_cast<float>(x + 4), kH, vec4(0.3f, 0.7f, 0.25f, 1));
    c.Rect(static_cast<float>(x + 4), static_cast<float>(from), static_cast<float>(x + 8), kH,
           vec4(0.22f, 0.58f, 0.2f, 1));
  }
}

PixelCanvas Mower() {
  PixelCanvas c(kW, kH);
  Sky(c, vec4(0.45f, 0.7f, 0.95f, 1), vec4(0.75f, 0.88f, 1, 1), 20);
  Stripes(c, 20);
  c.Rect(0, 30, 30, 40, vec4(0.45f, 0.78f, 0.35f, 1));  // the cut strip behind it
  // The handle goes down before the body, which then covers its lower end.
  c.Line(vec2(24, 31), vec2(14, 18), 2, vec4(0.35f, 0.35f, 0.4f, 1));
  c.Line(vec2(11, 18), vec2(17, 18), 2, vec4(0.15f, 0.15f, 0.18f, 1));
  c.RoundRect(24, 26, 44, 36, 3, vec4(0.9f, 0.15f, 0.15f, 1));
  c.RoundRect(30, 23, 40, 27, 2, vec4(0.95f, 0.95f, 0.92f, 1));
  for (float x : {28.0f, 40.0f}) {
    c.Disc(vec2(x, 37), 3.5f, vec4(0.12f, 0.12f, 0.14f, 1));
    c.Disc(vec2(x, 37), 1.3f, vec4(0.7f, 0.7f, 0.72f, 1));
  }
  return c;
}

PixelCanvas Lawn() {
  PixelCanvas c(kW, kH);
  Sky(c, vec4(0.3f, 0.55f, 0.95f, 1), vec4(0.7f, 0.85f, 1, 1), 22);
  c.Disc(vec2(50, 9), 6, vec4(1, 0.88f, 0.3f, 1));
  Stripes(c, 22);
  c.Rect(12, 12, 15, 24, vec4(0.45f, 0.3f, 0.15f, 1));
  c.Disc(vec2(13.5f, 10), 7, vec4(0.15f, 0.5f, 0.2f, 1));
  c.Disc(vec2(9, 13), 4.5f, vec4(0.18f, 0.55f, 0.22f, 1));
  c.Disc(vec2(18, 13), 4.5f, vec4(0.13f, 0.45f, 0.18f, 1));
  return c;
}

PixelCanvas Monster() {
  PixelCanvas c(kW, kH);
  c.Clear(vec4(0.18f, 0.08f, 0.25f, 1));
  c.Polygon({{22, 12}, {19, 3}, {27, 10}}, vec4(0.95f, 0.9f, 0.7f, 1));
  c.Polygon({{42, 12}, {45, 3}, {37, 10}}, vec4(0.95f, 0.9f, 0.7f, 1));
  c.Disc(vec2(32, 26), 17, vec4(0.35f, 0.75f, 0.2f, 1));
  // The block starts at the disc's centre line and is as wide as its diameter, 32 - 17 = 15 to 32
  // + 17 = 49, so the head runs straight down without a step.
  c.Rect(15, 26, 49, 44, vec4(0.35f, 0.75f, 0.2f, 1));
  for (float x : {25.0f, 39.0f}) {
    c.Disc(vec2(x, 21), 5, vec4(1, 1, 1, 1));
    c.Disc(vec2(x + 1, 22), 2.3f, vec4(0.9f, 0.1f, 0.1f, 1));
  }
  c.RoundRect(21, 31, 43, 39, 3, vec4(0.2f, 0.05f, 0.1f, 1));
  for (int i = 0; i < 5; ++i) {
    const float x = 22 + 4.4f * static_cast<float>(i);
    c.Polygon({{x, 31}, {x + 4, 31}, {x + 2, 35}}, vec4(1, 1, 0.95f, 1));
  }
  c.Outline(vec4(0.05f, 0.02f, 0.08f, 1));
  return c;
}

PixelCanvas Noise() {
  PixelCanvas c(kW, kH);
  Dice d{7};
  for (int y = 0; y < kH; ++y) {
    // One band of 6 rows in three is lighter: rows 0 to 5, 18 to 23 and 36 to 41. There a value
    // can come close to 1.1, hence the clamp.
    const float band = (y / 6) % 3 == 0 ? 0.25f : 0.0f;
    for (int x = 0; x < kW; ++x) {
      const float v = std::clamp(d.Next() * 0.85f + band, 0.0f, 1.0f);
      c.Pixel(x, y, vec4(v, v, v, 1));
    }
  }
  return c;
}

// Six arms 60 degrees (1.0472 radians) apart, each with two branches leaving at 60% of its length,
// 0.7 radians to either side. Thickness grows with r from a fixed minimum, so small flakes keep
// visible arms: r = 10 gives arms 1.8 thick and branches 3.5 long.
void Flake(PixelCanvas& c, vec2 at, float r, float turn, vec4 colour) {
  for (int i = 0; i < 6; ++i) {
    const float a = turn + static_cast<float>(i) * 1.0472f;
    const vec2 dir(std::cos(a), std::sin(a));
    c.Line(at, at + dir * r, r * 0.12f + 0.6f, colour);
    for (float s : {-1.0f, 1.0f}) {
      const float b = a + s * 0.7f;
      const vec2 branch = at + dir * (r * 0.6f);
      c.Line(branch, branch + vec2(std::cos(b), std::sin(b)) * (r * 0.35f), r * 0.08f + 0.5f, colour);
    }
  }
}

// std::less<> lets a string_view be looked up without building a string.
std::map<std::string, engine::TextureId, std::less<>>& Textures() {
  static std::map<std::string, engine::TextureId, std::less<>> t;
  return t;
}

}  // namespace

bool IsTvPicture(std::string_view name) { return std::find(TV.begin(), TV.end(), name) != TV.end(); }

engine::TextureId Tv(std::string_view name) {
  auto& made = Textures();
  if (auto it = made.find(name); it != made.end()) return it->second;
  PixelCanvas (*draw)() = name == "Mower"     ? Mower
                          : name == "Lawn"    ? Lawn
                          : name == "Monster" ? Monster
                          : name == "Noise"   ? Noise
                                              : nullptr;
  // An unknown name is not cached. A name added to TV needs a painter above as well, or it passes
  // IsTvPicture and still gives 0.
  if (!draw) return 0;
  const engine::TextureId id = draw().ToSprite(std::string(name), engine::TextureFilter::Nearest)->texture;
  made.emplace(std::string(name), id);
  return id;
}

engine::TextureId WireStripes() {
  static const engine::TextureId id = [] {
    PixelCanvas c(8, 2);
    for (int x = 0; x < 8; ++x) {
      // Columns 0 and 1 are the light stripe; columns 2 to 7 brighten from 0.44 to 0.59 in green.
      // Both rows are equal, so the colour changes only along x.
      const vec4 colour =
          x < 2 ? vec4(0.75f, 0.9f, 0.6f, 1) : vec4(0.1f, 0.38f + 0.03f * static_cast<float>(x), 0.15f, 1);
      c.Pixel(x, 0, colour);
      c.Pixel(x, 1, colour);
    }
    return c.ToSprite("GarlandWire", engine::TextureFilter::Linear)->texture;
  }();
  return id;
}

std::shared_ptr<const engine::Sprite> Snowflakes() {
  static const std::shared_ptr<const engine::Sprite> sprite = [] {
    PixelCanvas c(kBackdropW, kBackdropH);
    // Sky fills only kW columns, so the gradient is painted here across the backdrop's own width.
    for (int y = 0; y < kBackdropH; ++y)
      c.Rect(0, static_cast<float>(y), kBackdropW, static_cast<float>(y + 1),
             glm::mix(vec4(0.05f, 0.1f, 0.3f, 1), vec4(0.2f, 0.38f, 0.62f, 1),
                      static_cast<float>(y) / static_cast<float>(kBackdropH - 1)));
    Dice d{11};
    for (int i = 0; i < 70; ++i)
      c.Disc(vec2(d.Next() * kBackdropW, d.Next() * kBackdropH), 0.8f + d.Next() * 1.5f, vec4(1, 1, 1, 0.7f));
    for (int i = 0; i < 26; ++i) {
      const vec2 at(d.Next() * kBackdropW, d.Next() * kBackdropH);
      // Radius 7 to 21 and opacity 0.55 to 0.95. A turn of up to 1 radian is enough, as six arms
      // look the same again after 1.0472.
      Flake(c, at, 7 + d.Next() * 14, d.Next() * 1.0f, vec4(1, 1, 1, 0.55f + d.Next() * 0.4f));
    }
    return std::shared_ptr<const engine::Sprite>(c.ToSprite("Snowflakes"));
  }();
  return sprite;
}

std::shared_ptr<const engine::Sprite> Circuit() {
  static const std::shared_ptr<const engine::Sprite> sprite = [] {
    // 28 columns and 15 rows: 252 / 16 is cut down, so the lowest 12 pixels belong to no cell.
    constexpr int kCell = 16, kCols = kBackdropW / kCell, kRows = kBackdropH / kCell;
    const vec4 board(0.02f, 0.12f, 0.08f, 1), trace(0.15f, 0.75f, 0.4f, 1), pad(0.85f, 0.75f, 0.35f, 1);
    PixelCanvas c(kBackdropW, kBackdropH);
    c.Clear(board);
    Dice d{5};
    // Chips first, on whole cells and apart from each other; traces then run between them.
    struct Chip {
      int x, y, w, h;
    };
    std::vector<Chip> chips;
    // The cap on tries ends the loop even when no room is left, so there may be fewer than six
    // chips.
    for (int tries = 0; tries < 60 && chips.size() < 6; ++tries) {
      const bool wide = d.Next() < 0.6f;
      Chip k{1 + static_cast<int>(d.Next() * (kCols - 6)), 1 + static_cast<int>(d.Next() * (kRows - 5)), wide ? 4 : 2,
             wide ? 2 : 3};
      const bool clear = std::none_of(chips.begin(), chips.end(), [&](const Chip& o) {
        // The + 1 keeps an empty cell between chips: beside one at x = 1 that is 4 wide, x = 5 is
        // refused and x = 6 accepted.
        return k.x < o.x + o.w + 1 && o.x < k.x + k.w + 1 && k.y < o.y + o.h + 1 && o.y < k.y + k.h + 1;
      });
      if (clear) chips.push_back(k);
    }
    // Each trace leaves a pad on the grid, runs straight, may bend through 45 degrees once, and
    // ends on another pad; only the screen's right angles and diagonals, as on a real board.
    const vec2 dirs[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (int i = 0; i < 34; ++i) {
      vec2 p((std::floor(d.Next() * kCols) + 0.5f) * kCell, (std::floor(d.Next() * kRows) + 0.5f) * kCell);
      // Even entries of dirs are the axes, odd ones the diagonals.
      int dir = static_cast<int>(d.Next() * 4) * 2;  // starts along an axis
      const vec2 first = p;
      for (int leg = 0; leg < 2; ++leg) {
        const vec2 next = p + dirs[dir] * static_cast<float>(kCell * (1 + static_cast<int>(d.Next() * 4)));
        // A leg that would leave the canvas ends the trace. If it is the first one, p still equals
        // first and a lone pad remains.
        if (next.x < 0 || next.y < 0 || next.x > kBackdropW || next.y > kBackdropH) break;
        c.Line(p, next, 2.2f, trace);
        p = next;
        // Adding 1 or 7 modulo 8 turns 45 degrees one way or the other: from 0 to 1 or to 7.
        dir = (dir + (d.Next() < 0.5f ? 1 : 7)) % 8;
      }
      for (const vec2& end : {first, p}) {
        c.Disc(end, 3.5f, pad);
        c.Disc(end, 1.4f, board);
      }
    }
    // Chips are painted after the traces, so a trace crossing a chip's cells disappears under its
    // body.
    for (const Chip& k : chips) {
      const float x0 = static_cast<float>(k.x * kCell) + 2, y0 = static_cast<float>(k.y * kCell) + 4;
      const float x1 = static_cast<float>((k.x + k.w) * kCell) - 2, y1 = static_cast<float>((k.y + k.h) * kCell) - 4;
      // Legs are 3 wide, one every 7 pixels, and stop short of the corner: a body 60 wide gets 8
      // on each side, one 28 wide gets 3.
      for (float px = x0 + 3; px + 3 <= x1 - 2; px += 7) {
        c.Rect(px, y0 - 4, px + 3, y0, pad);
        c.Rect(px, y1, px + 3, y1 + 4, pad);
      }
      c.RoundRect(x0, y0, x1, y1, 2, vec4(0.08f, 0.08f, 0.1f, 1));
      c.Disc(vec2(x0 + 4, y0 + 4), 1.5f, vec4(0.3f, 0.3f, 0.34f, 1));  // the pin-one mark
    }
    for (int i = 0; i < 4; ++i) {
      const vec2 led((std::floor(d.Next() * kCols) + 0.5f) * kCell, (std::floor(d.Next() * kRows) + 0.5f) * kCell);
      // The wide faint disc goes first, as a halo around the solid core.
      c.Disc(led, 6, vec4(0.9f, 0.05f, 0.05f, 0.35f));
      c.Disc(led, 3, vec4(1, 0.2f, 0.15f, 1));
    }
    return std::shared_ptr<const engine::Sprite>(c.ToSprite("Circuit"));
  }();
  return sprite;
}

}  // namespace ScenePictures
