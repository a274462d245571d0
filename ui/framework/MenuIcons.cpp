/*
 * Paints the menu pictures pixel by pixel and hands them out as sprites. Get passes an index to a
 * cache, whose callback sends it through Draw to the painter for that icon, and the painter
 * returns a finished canvas. PanelPieces goes its own way: it paints one small rounded square for
 * a pair of colours, then shares it out as nine sprites that differ only in their texture window.
 * Both keep their results in function statics, created on the first call. Within a painter the
 * order of calls is the order of layers, so later shapes cover or erase earlier ones.
 */
#include "ui/framework/MenuIcons.h"

#include <array>
#include <cmath>
#include <map>

#include "engine/widgets/UIImage.h"
#include "ui/framework/IconCache.h"
#include "ui/framework/PixelCanvas.h"

namespace MenuIcons {
namespace {

using glm::vec2;
using glm::vec4;

constexpr int kSize = 96;
constexpr vec4 kWhite{1, 1, 1, 1};
constexpr vec4 kShade{0, 0, 0, 0.35f};

// Takes red from the top byte and alpha from the lowest. For 0x1d3557f0 red is 29 / 255, about
// 0.11, and alpha is 240 / 255, about 0.94.
vec4 Rgba(unsigned c) { return vec4((c >> 24) & 255, (c >> 16) & 255, (c >> 8) & 255, c & 255) / 255.0f; }

// Icons carry a soft dark rim so they read on any button colour.
void Finish(PixelCanvas& c) { c.Outline(kShade, 0.4f); }

PixelCanvas DrawNext() {
  PixelCanvas c(kSize, kSize);
  // Both strokes share the point (62, 48), where their round ends of radius 7 fill the corner of
  // the chevron.
  c.Line({36, 22}, {62, 48}, 14, kWhite);
  c.Line({62, 48}, {36, 74}, 14, kWhite);
  // The rim comes last because it is worked out from the alpha already on the canvas; a shape
  // added afterwards would have none.
  Finish(c);
  return c;
}

PixelCanvas DrawReplay() {
  PixelCanvas c(kSize, kSize);
  // The sweep of 290 degrees leaves a gap of 70 at the top, since y grows downwards and angles
  // therefore turn clockwise.
  c.Arc({48, 50}, 24, 11, -40, 250, kWhite);
  // The arrow head at the open end, pointing along the turn.
  c.Polygon({{56, 18}, {80, 30}, {58, 44}}, kWhite);
  Finish(c);
  return c;
}

PixelCanvas DrawLevels() {
  PixelCanvas c(kSize, kSize);
  for (int r = 0; r < 3; ++r)
    for (int col = 0; col < 3; ++col) {
      // Tiles of 14 at a step of 19 leave gaps of 5. The last one ends at 22 + 38 + 14 = 74, so
      // the margin is 22 on both sides.
      const float x = 22.0f + 19.0f * static_cast<float>(col), y = 22.0f + 19.0f * static_cast<float>(r);
      c.RoundRect(x, y, x + 14, y + 14, 3, kWhite);
    }
  Finish(c);
  return c;
}

PixelCanvas DrawHome() {
  PixelCanvas c(kSize, kSize);
  c.Polygon({{48, 16}, {82, 46}, {14, 46}}, kWhite);
  c.Rect(24, 44, 72, 78, kWhite);
  c.Rect(62, 22, 70, 40, kWhite);  // chimney
  // The cut runs one pixel past the wall's lower edge at 78, so no strip of wall stays across the
  // doorway. It must precede Finish, which then rims the opening too.
  c.Cut(41, 54, 55, 79, 3);        // the door
  Finish(c);
  return c;
}

PixelCanvas DrawClose() {
  PixelCanvas c(kSize, kSize);
  c.Line({28, 28}, {68, 68}, 14, kWhite);
  c.Line({68, 28}, {28, 68}, 14, kWhite);
  Finish(c);
  return c;
}

PixelCanvas DrawOk() {
  PixelCanvas c(kSize, kSize);
  c.Line({22, 50}, {40, 68}, 14, kWhite);
  c.Line({40, 68}, {74, 30}, 14, kWhite);
  Finish(c);
  return c;
}

PixelCanvas DrawContinue() {
  PixelCanvas c(kSize, kSize);
  c.RoundRect(18, 30, 72, 68, 6, kWhite);
  c.Rect(72, 40, 80, 58, kWhite);
  // The green is fixed in the picture, so a tint multiplies it as well as the white parts.
  c.RoundRect(24, 36, 66, 62, 3, vec4(0.2f, 0.75f, 0.3f, 1));
  c.Line({45, 40}, {45, 58}, 6, kWhite);
  c.Line({36, 49}, {54, 49}, 6, kWhite);
  Finish(c);
  return c;
}

PixelCanvas DrawRoundBase() {
  PixelCanvas c(128, 128);
  c.Disc({64, 66}, 58, vec4(0, 0, 0, 0.3f));  // drop shadow
  c.Disc({64, 62}, 58, kWhite);
  // A lighter cap over the upper half: the button looks domed once tinted.
  for (int i = 0; i < 10; ++i)
    c.Disc({64, 50 - static_cast<float>(i)}, 46 - 3.0f * static_cast<float>(i), vec4(1, 1, 1, 0.04f));
  // With a width of 4 around radius 56 the dark edge ends at 58, flush with the disc.
  c.Ring({64, 62}, 56, 4, vec4(0, 0, 0, 0.25f));
  return c;
}

PixelCanvas DrawRoundRing() {
  PixelCanvas c(128, 128);
  c.Ring({64, 64}, 57, 7, vec4(1, 0.93f, 0.35f, 1));
  // The pale ring starts at 60.5, exactly where the yellow one ends, and stops at 62.5, inside the
  // half width of 64.
  c.Ring({64, 64}, 61.5f, 2, vec4(1, 1, 1, 0.6f));
  return c;
}

// Kind 0 is the bright star, 1 the dim one and 2 the empty one; any other value would be painted
// as dim. The three share the same outer points, so swapping one for another does not shift the
// star.
PixelCanvas DrawStar(int kind) {
  PixelCanvas c(128, 128);
  const auto outer = PixelCanvas::StarPoints({64, 68}, 58, 24);
  if (kind == 2) {
    c.Polygon(outer, vec4(0.2f, 0.2f, 0.22f, 0.55f));
    c.PolygonOutline(outer, 6, vec4(0.62f, 0.64f, 0.66f, 1));
    return c;
  }
  const vec4 body = kind == 0 ? vec4(1.0f, 0.8f, 0.12f, 1) : vec4(0.72f, 0.6f, 0.3f, 1);
  const vec4 light = kind == 0 ? vec4(1.0f, 0.95f, 0.55f, 1) : vec4(0.82f, 0.74f, 0.5f, 1);
  const vec4 rim = kind == 0 ? vec4(0.75f, 0.45f, 0.05f, 1) : vec4(0.5f, 0.4f, 0.2f, 1);
  // The shadow is the same star 4 pixels lower, so it must be painted before the body that hides
  // most of it.
  c.Polygon(PixelCanvas::StarPoints({64, 72}, 58, 24), vec4(0, 0, 0, 0.3f));
  c.Polygon(outer, body);
  c.Polygon(PixelCanvas::StarPoints({60, 62}, 34, 14), light);
  c.PolygonOutline(outer, 5, rim);
  return c;
}

PixelCanvas DrawCoin() {
  PixelCanvas c(64, 64);
  // The dark disc lies 3 pixels lower than the bright one, and the crescent left showing reads as
  // the coin's thickness.
  c.Disc({32, 34}, 28, vec4(0.7f, 0.45f, 0.05f, 1));
  c.Disc({32, 31}, 28, vec4(1.0f, 0.8f, 0.15f, 1));
  c.Ring({32, 31}, 21, 4, vec4(0.85f, 0.6f, 0.08f, 1));
  c.Rect(28, 18, 36, 44, vec4(1.0f, 0.93f, 0.5f, 1));
  return c;
}

PixelCanvas DrawSparkle() {
  PixelCanvas c(32, 32);
  c.Polygon({{16, 0}, {19, 13}, {32, 16}, {19, 19}, {16, 32}, {13, 19}, {0, 16}, {13, 13}}, kWhite);
  c.Disc({16, 16}, 4, kWhite);
  return c;
}

PixelCanvas DrawBattery() {
  PixelCanvas c(160, 96);
  c.RoundRect(8, 12, 140, 88, 12, vec4(0.15f, 0.16f, 0.2f, 1));
  c.RoundRect(140, 32, 154, 68, 4, vec4(0.15f, 0.16f, 0.2f, 1));
  for (int i = 0; i < 4; ++i) {
    // Cells of 24 at a step of 30 start at 18, 48, 78 and 108. The last ends at 132, inside the
    // case that ends at 140.
    const float x = 18.0f + 30.0f * static_cast<float>(i);
    c.RoundRect(x, 22, x + 24, 78, 4, vec4(0.3f, 0.88f, 0.35f, 1));
    c.Rect(x + 3, 25, x + 21, 36, vec4(0.6f, 1, 0.6f, 0.6f));
  }
  c.Outline(vec4(1, 1, 1, 0.8f));
  return c;
}

PixelCanvas DrawBatteryEmpty() {
  PixelCanvas c(160, 96);
  // The case and its cap use the same coordinates as in DrawBattery, so the full and empty
  // pictures line up when swapped.
  c.RoundRect(8, 12, 140, 88, 12, vec4(0.15f, 0.16f, 0.2f, 1));
  c.RoundRect(140, 32, 154, 68, 4, vec4(0.15f, 0.16f, 0.2f, 1));
  c.RoundRect(18, 22, 138, 78, 6, vec4(0.28f, 0.3f, 0.36f, 1));
  c.RoundRect(18, 22, 30, 78, 4, vec4(0.95f, 0.25f, 0.2f, 1));  // the last red sliver
  c.Outline(vec4(1, 1, 1, 0.8f));
  return c;
}

PixelCanvas DrawLock() {
  PixelCanvas c(kSize, kSize);
  // From 180 to 360 degrees is the upper half circle. Its ends at x = 48 - 17 and 48 + 17 meet the
  // two legs at 31 and 65.
  c.Arc({48, 40}, 17, 9, 180, 360, kWhite);
  c.Line({31, 40}, {31, 48}, 9, kWhite);
  c.Line({65, 40}, {65, 48}, 9, kWhite);
  c.RoundRect(20, 46, 76, 84, 8, kWhite);
  c.Cut(44, 56, 52, 72, 3);
  Finish(c);
  return c;
}

PixelCanvas DrawVideo() {
  PixelCanvas c(kSize, kSize);
  c.RoundRect(12, 22, 84, 74, 10, kWhite);
  // Hollows the screen to a frame 6 pixels thick. The play sign has to follow, or this cut would
  // erase it.
  c.Cut(18, 28, 78, 68, 6);
  c.Polygon({{40, 34}, {62, 48}, {40, 62}}, kWhite);
  Finish(c);
  return c;
}

PixelCanvas DrawClock() {
  PixelCanvas c(kSize, kSize);
  c.Ring({48, 50}, 32, 9, kWhite);
  c.Line({48, 50}, {48, 30}, 7, kWhite);
  c.Line({48, 50}, {62, 58}, 7, kWhite);
  // The knob reaches down to y = 16, past the ring's outer edge at 50 - 36.5 = 13.5, so the two
  // join.
  c.Rect(42, 8, 54, 16, kWhite);
  Finish(c);
  return c;
}

PixelCanvas Draw(Icon icon) {
  switch (icon) {
    case Icon::Next: return DrawNext();
    case Icon::Replay: return DrawReplay();
    case Icon::Levels: return DrawLevels();
    case Icon::Home: return DrawHome();
    case Icon::Close: return DrawClose();
    case Icon::Ok: return DrawOk();
    case Icon::Continue: return DrawContinue();
    case Icon::RoundBase: return DrawRoundBase();
    case Icon::RoundRing: return DrawRoundRing();
    case Icon::StarGold: return DrawStar(0);
    case Icon::StarDim: return DrawStar(1);
    case Icon::StarEmpty: return DrawStar(2);
    case Icon::Coin: return DrawCoin();
    case Icon::Sparkle: return DrawSparkle();
    case Icon::Battery: return DrawBattery();
    case Icon::BatteryEmpty: return DrawBatteryEmpty();
    case Icon::Lock: return DrawLock();
    case Icon::Video: return DrawVideo();
    case Icon::Clock: return DrawClock();
    case Icon::Count: break;
  }
  // Reached for Count or a value outside the enum: one transparent pixel, so the caller still
  // receives a valid canvas.
  return PixelCanvas(1, 1);
}

}  // namespace

std::shared_ptr<const engine::Sprite> Get(Icon icon) {
  // The cache is sized by Count, so a new icon belongs before Count and also needs a case in Draw,
  // or it comes out blank.
  static IconCache cache("MenuIcon", static_cast<size_t>(Icon::Count),
                         [](size_t i) { return Draw(static_cast<Icon>(i)); });
  return cache.Get(static_cast<size_t>(icon));
}

std::array<std::shared_ptr<const engine::Sprite>, 9> PanelPieces(unsigned rgba, unsigned borderRgba) {
  static std::map<std::pair<unsigned, unsigned>, std::array<std::shared_ptr<const engine::Sprite>, 9>> made;
  // A new key gets nine null pointers, so an empty first piece means this look has not been
  // painted yet.
  auto& pieces = made[{rgba, borderRgba}];
  if (pieces[0]) return pieces;
  // With a radius of 28 the side is 60: two corners and a middle strip of 4 pixels, which is the
  // part that gets stretched.
  constexpr int r = kPanelRadius, size = 2 * r + 4;
  PixelCanvas c(size, size);
  const float s = static_cast<float>(size);
  c.RoundRect(0, 0, s, s, r, Rgba(borderRgba));
  // A clear fill leaves a ring: painting clear over the border would change nothing.
  if ((rgba & 0xffu) == 0)
    c.Cut(4, 4, s - 4, s - 4, r - 4);
  else
    c.RoundRect(4, 4, s - 4, s - 4, r - 4, Rgba(rgba));
  auto whole = c.ToSprite("Panel");
  // Texture columns and rows: the corner, the middle strip, the corner.
  const float a = static_cast<float>(r) / s, b = static_cast<float>(size - r) / s;
  const glm::vec4 uv[9] = {{0, 0, a, a}, {b, 0, 1, a}, {0, b, a, 1}, {b, b, 1, 1}, {a, 0, b, a},
                           {a, b, b, 1}, {0, a, a, b}, {b, a, 1, b}, {a, a, b, b}};
  for (int i = 0; i < 9; ++i) {
    // Copies the whole sprite, so the pieces keep its texture and differ only in the window set
    // next.
    auto piece = std::make_shared<engine::Sprite>(*whole);
    piece->uv = uv[i];
    pieces[i] = piece;
  }
  return pieces;
}

}  // namespace MenuIcons
