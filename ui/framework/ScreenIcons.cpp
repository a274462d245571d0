/*
 * Draws the menu pictures in code and hands them out as shared sprites. Get passes the icon's
 * number to a cache, whose callback runs Draw, and Draw's switch picks the function that fills a
 * new canvas. Later shapes cover earlier ones and Cut removes only what is there so far, so the
 * order of calls is part of the picture. The rim comes last, when the silhouette is whole: most
 * icons get it from Finish, the bonus lawns, monster head and medal pass their own colour to
 * Outline, and the dot has none.
 */
#include "ui/framework/ScreenIcons.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/widgets/UIImage.h"
#include "ui/framework/IconCache.h"
#include "ui/framework/PixelCanvas.h"

namespace ScreenIcons {
namespace {

using glm::vec2;
using glm::vec4;

constexpr int kSize = 96;
constexpr float kPi = 3.14159265358979f;
constexpr vec4 kWhite{1, 1, 1, 1};
constexpr vec4 kShade{0, 0, 0, 0.35f};

// Call it after the last shape and the last Cut, so that the rim also follows the edges of the
// holes.
void Finish(PixelCanvas& c) { c.Outline(kShade, 0.4f); }

// Points start at the right and run clockwise on the screen, 7.5 degrees apart at the default 48.
// The first point is not repeated at the end, since the polygon closes itself.
std::vector<vec2> Ellipse(vec2 c, vec2 r, int n = 48) {
  std::vector<vec2> p;
  for (int i = 0; i < n; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    p.push_back(c + vec2(std::cos(a) * r.x, std::sin(a) * r.y));
  }
  return p;
}

PixelCanvas DrawPlay() {
  PixelCanvas c(kSize, kSize);
  c.Polygon({{34, 20}, {78, 48}, {34, 76}}, kWhite);
  Finish(c);
  return c;
}

PixelCanvas DrawGear() {
  PixelCanvas c(kSize, kSize);
  const vec2 m(48, 48);
  for (int i = 0; i < 8; ++i) {
    const float a = kPi / 4 * static_cast<float>(i);
    const vec2 d(std::cos(a), std::sin(a));
    // The inner ends at 20 lie under the disc of radius 27 drawn next, so only the outer part of
    // each stroke shows as a tooth.
    c.Line(m + d * 20.0f, m + d * 34.0f, 13, kWhite);
  }
  c.Disc(m, 27, kWhite);
  // A radius of 10 is half the 20-pixel side, which makes the rounded square a circle.
  c.Cut(38, 38, 58, 58, 10);  // the hole: the button shows through
  Finish(c);
  return c;
}

PixelCanvas DrawTrophy() {
  PixelCanvas c(kSize, kSize);
  c.Polygon({{26, 16}, {70, 16}, {66, 44}, {56, 54}, {40, 54}, {30, 44}}, kWhite);
  // Angles grow clockwise from the right, so 90 to 270 passes through 180 and bulges left; the
  // other handle's -90 to 90 bulges right.
  c.Arc({26, 30}, 10, 6, 90, 270, kWhite);
  c.Arc({70, 30}, 10, 6, -90, 90, kWhite);
  c.Rect(44, 52, 52, 66, kWhite);
  c.RoundRect(32, 66, 64, 74, 2, kWhite);
  c.RoundRect(26, 74, 70, 84, 3, kWhite);
  Finish(c);
  return c;
}

PixelCanvas DrawReset() {
  PixelCanvas c(kSize, kSize);
  c.RoundRect(22, 20, 74, 28, 3, kWhite);  // lid
  c.RoundRect(40, 13, 56, 22, 3, kWhite);  // handle
  c.Polygon({{26, 32}, {70, 32}, {65, 82}, {31, 82}}, kWhite);
  // Each slot is 4 pixels wide with a corner radius of 2, so its ends are half circles.
  for (float x : {38.0f, 48.0f, 58.0f}) c.Cut(x - 2, 40, x + 2, 74, 2);
  Finish(c);
  return c;
}

PixelCanvas DrawQuit() {
  PixelCanvas c(kSize, kSize);
  c.RoundRect(20, 14, 54, 82, 4, kWhite);
  c.Cut(26, 20, 48, 76, 2);
  // The knob stands inside the opening, so it has to be drawn after the Cut or it would be erased.
  c.Disc({42, 50}, 3, kWhite);
  c.Line({50, 48}, {78, 48}, 9, kWhite);
  c.Polygon({{70, 34}, {86, 48}, {70, 62}}, kWhite);
  Finish(c);
  return c;
}

// A small lawn seen from above: two greens in stripes, framed in the set's colour.
void Lawn(PixelCanvas& c, float x, float y, float s, vec4 frame) {
  c.RoundRect(x, y, x + s, y + s, 5, frame);
  const float in = 4;
  for (int i = 0; i < 4; ++i) {
    // Four equal stripes fill the square inside the frame: with s = 40 and a 4-pixel frame each is
    // (40 - 8) / 4 = 8 wide.
    const float w = (s - 2 * in) / 4;
    const vec4 g = i % 2 ? vec4(0.33f, 0.72f, 0.28f, 1) : vec4(0.45f, 0.84f, 0.35f, 1);
    c.Rect(x + in + w * static_cast<float>(i), y + in, x + in + w * static_cast<float>(i + 1), y + s - in, g);
  }
}

PixelCanvas DrawBonusSets() {
  PixelCanvas c(kSize, kSize);
  Lawn(c, 10, 40, 40, vec4(0.6f, 0.64f, 0.7f, 1));    // steel grey
  Lawn(c, 46, 44, 40, vec4(1.0f, 0.5f, 0.75f, 1));    // pink
  // Drawn last because it lies over the upper corners of the other two.
  Lawn(c, 28, 12, 40, vec4(0.15f, 0.78f, 0.75f, 1));  // turquoise
  c.Outline(vec4(0.05f, 0.08f, 0.12f, 0.8f));
  return c;
}

PixelCanvas DrawMower() {
  PixelCanvas c(kSize, kSize);
  c.Line({22, 22}, {40, 50}, 6, kWhite);    // handle
  c.Line({16, 22}, {28, 22}, 7, kWhite);    // grip
  c.RoundRect(32, 46, 82, 66, 8, kWhite);   // deck
  c.RoundRect(48, 38, 70, 50, 5, kWhite);   // engine
  c.Disc({42, 70}, 10, kWhite);
  c.Disc({72, 70}, 10, kWhite);
  // Translucent black over the white wheels gives grey hubs, which still take on the image's tint.
  c.Disc({42, 70}, 4, vec4(0, 0, 0, 0.35f));
  c.Disc({72, 70}, 4, vec4(0, 0, 0, 0.35f));
  Finish(c);
  return c;
}

PixelCanvas DrawInfinity() {
  PixelCanvas c(kSize, kSize);
  // A lemniscate traced as a thick line.
  vec2 last(0);
  // The bound is inclusive: step 96 returns to the start at (86, 48) and closes the curve. Step 0
  // only stores its point, as there is no earlier one to join.
  for (int i = 0; i <= 96; ++i) {
    const float t = 2 * kPi * static_cast<float>(i) / 96;
    // The divisor pinches the curve: at step 24 the cosine is zero and the line crosses the
    // centre, at step 48 it reaches the left end, (10, 48).
    const float d = 1 + std::sin(t) * std::sin(t);
    const vec2 p = vec2(48, 48) + vec2(38 * std::cos(t) / d, 30 * std::sin(t) * std::cos(t) / d);
    if (i > 0) c.Line(last, p, 10, kWhite);
    last = p;
  }
  Finish(c);
  return c;
}

PixelCanvas DrawSnowflake() {
  PixelCanvas c(kSize, kSize);
  const vec2 m(48, 48);
  for (int i = 0; i < 6; ++i) {
    // The quarter turn back makes the first arm point up, as y grows downwards.
    const float a = kPi / 3 * static_cast<float>(i) - kPi / 2;
    const vec2 d(std::cos(a), std::sin(a));
    // At right angles to the arm, for the side twigs. For the first arm d is (0, -1) and s is (1,
    // 0), so its twigs run from (48, 28) to (57, 20) and (39, 20).
    const vec2 s(-d.y, d.x);
    c.Line(m, m + d * 34.0f, 7, kWhite);
    c.Line(m + d * 20.0f, m + d * 28.0f + s * 9.0f, 5, kWhite);
    c.Line(m + d * 20.0f, m + d * 28.0f - s * 9.0f, 5, kWhite);
  }
  Finish(c);
  return c;
}

PixelCanvas DrawMonsterHead() {
  PixelCanvas c(kSize, kSize);
  const vec4 horn(0.95f, 0.92f, 0.8f, 1), skin(0.35f, 0.75f, 0.25f, 1), dark(0.12f, 0.3f, 0.1f, 1);
  // The horns go first so that the head covers their roots.
  c.Polygon({{22, 40}, {8, 8}, {38, 30}}, horn);
  c.Polygon({{74, 40}, {88, 8}, {58, 30}}, horn);
  c.Polygon(Ellipse({48, 54}, {34, 30}), skin);
  // Leafy tufts: it is a grass monster.
  for (float x : {30.0f, 42.0f, 54.0f, 66.0f}) c.Polygon({{x - 6, 30}, {x, 16}, {x + 6, 30}}, skin);
  c.Disc({36, 48}, 9, kWhite);
  c.Disc({60, 48}, 9, kWhite);
  // The pupils sit 2 pixels inward and 2 down from the centres of the eyes.
  c.Disc({38, 50}, 4, dark);
  c.Disc({58, 50}, 4, dark);
  c.Line({26, 36}, {42, 42}, 4, dark);  // angry brows
  c.Line({70, 36}, {54, 42}, 4, dark);
  c.Polygon({{30, 64}, {66, 64}, {60, 76}, {36, 76}}, dark);
  // The teeth share the mouth's upper edge at y = 64 and hang 6 pixels into it, so they must
  // follow the mouth.
  for (float x : {38.0f, 48.0f, 58.0f}) c.Polygon({{x - 4, 64}, {x + 4, 64}, {x, 70}}, kWhite);
  c.Outline(vec4(0.05f, 0.12f, 0.05f, 1));
  return c;
}

PixelCanvas DrawHand() {
  PixelCanvas c(kSize, kSize);
  // An open hand reaching down to grab.
  c.RoundRect(28, 40, 70, 80, 14, kWhite);
  for (int i = 0; i < 4; ++i) {
    const float x = 32.0f + 10.5f * static_cast<float>(i);
    // The outer two fingers start 8 pixels lower, at 22 instead of 14. All four run down to 52,
    // well into the palm that starts at 40, so no seam shows.
    c.RoundRect(x, 14 + (i == 0 || i == 3 ? 8.0f : 0.0f), x + 8, 52, 4, kWhite);
  }
  c.Line({30, 58}, {16, 44}, 10, kWhite);  // thumb
  Finish(c);
  return c;
}

void Speaker(PixelCanvas& c) {
  c.Rect(14, 38, 30, 58, kWhite);
  c.Polygon({{28, 38}, {48, 22}, {48, 74}, {28, 58}}, kWhite);
}

PixelCanvas DrawSpeaker(int waves) {
  PixelCanvas c(kSize, kSize);
  Speaker(c);
  // A negative count means muted: the cross is drawn and the wave loop below runs zero times.
  if (waves < 0) {
    c.Line({60, 36}, {82, 60}, 7, kWhite);
    c.Line({82, 36}, {60, 60}, 7, kWhite);
  }
  // Waves open to the right, 13 pixels apart: two of them have radii 14 and 27.
  for (int i = 0; i < waves; ++i) c.Arc({48, 48}, 14.0f + 13.0f * static_cast<float>(i), 6, -50, 50, kWhite);
  Finish(c);
  return c;
}

PixelCanvas DrawMusicNote() {
  PixelCanvas c(kSize, kSize);
  c.Polygon(Ellipse({32, 70}, {12, 9}), kWhite);
  c.Polygon(Ellipse({66, 62}, {12, 9}), kWhite);
  c.Rect(40, 22, 46, 70, kWhite);
  c.Rect(74, 16, 80, 62, kWhite);
  // The beam rises 8 pixels to the right, the same as the difference between the two heads at y =
  // 70 and 62.
  c.Polygon({{40, 22}, {80, 14}, {80, 26}, {40, 34}}, kWhite);
  Finish(c);
  return c;
}

PixelCanvas DrawMonitor() {
  PixelCanvas c(kSize, kSize);
  c.RoundRect(12, 16, 84, 66, 6, kWhite);
  c.Cut(19, 23, 77, 59, 3);
  c.Rect(42, 66, 54, 76, kWhite);
  c.RoundRect(28, 76, 68, 82, 3, kWhite);
  Finish(c);
  return c;
}

PixelCanvas DrawWindowMode() {
  PixelCanvas c(kSize, kSize);
  c.RoundRect(10, 20, 86, 76, 5, kWhite);
  // Empties the big window, leaving 5-pixel edges and a 12-pixel title bar. It comes before the
  // small window, which lies in the emptied area.
  c.Cut(15, 32, 81, 71, 2);
  // A smaller window inside, and arrows out to the corners: window or whole screen.
  c.RoundRect(34, 42, 62, 62, 3, kWhite);
  c.Cut(37, 48, 59, 59, 1);
  c.Line({66, 44}, {76, 36}, 4, kWhite);
  c.Line({30, 60}, {20, 66}, 4, kWhite);
  Finish(c);
  return c;
}

PixelCanvas DrawSoundEffects() {
  PixelCanvas c(kSize, kSize);
  c.Disc({48, 18}, 5, kWhite);
  c.Disc({48, 42}, 19, kWhite);
  // The skirt begins at the dome's widest line, 48 - 19 = 29 to 48 + 19 = 67, so the sides join
  // without a step.
  c.Polygon({{29, 42}, {67, 42}, {72, 66}, {24, 66}}, kWhite);
  c.RoundRect(16, 64, 80, 72, 4, kWhite);
  c.Disc({48, 79}, 7, kWhite);
  // It rings: a wave either side.
  c.Arc({48, 46}, 38, 5, -35, 35, kWhite);
  // The mirror of the right wave: 35 degrees either side of 180.
  c.Arc({48, 46}, 38, 5, 145, 215, kWhite);
  Finish(c);
  return c;
}

PixelCanvas DrawResolution() {
  PixelCanvas c(kSize, kSize);
  c.RoundRect(30, 34, 66, 62, 4, kWhite);
  c.Cut(35, 39, 61, 57, 2);
  // Brackets at the corners: the picture's size.
  for (const vec2 corner : {vec2(12, 16), vec2(84, 16), vec2(12, 80), vec2(84, 80)}) {
    // Signs that point from the corner towards the middle: for (84, 16) they are -1 and 1, so the
    // arms end at (64, 16) and (84, 36).
    const vec2 in(corner.x < 48 ? 1.0f : -1.0f, corner.y < 48 ? 1.0f : -1.0f);
    c.Line(corner, corner + vec2(in.x * 20, 0), 7, kWhite);
    c.Line(corner, corner + vec2(0, in.y * 20), 7, kWhite);
  }
  Finish(c);
  return c;
}

void SmallMonitor(PixelCanvas& c, vec2 at) {
  c.RoundRect(at.x, at.y, at.x + 46, at.y + 34, 4, kWhite);
  c.Cut(at.x + 5, at.y + 5, at.x + 41, at.y + 29, 2);
  c.Rect(at.x + 20, at.y + 34, at.x + 26, at.y + 42, kWhite);
  c.RoundRect(at.x + 12, at.y + 42, at.x + 34, at.y + 46, 2, kWhite);
}

PixelCanvas DrawDisplays() {
  PixelCanvas c(kSize, kSize);
  SmallMonitor(c, {6, 20});
  // Clears 4 pixels more than the second monitor covers at the left, top and right, which leaves a
  // gap between the two. It must stay between the two calls: earlier it would not cut the first,
  // later it would erase the second.
  c.Cut(40, 26, 94, 76, 6);  // the second stands in front of the first
  SmallMonitor(c, {44, 30});
  Finish(c);
  return c;
}

PixelCanvas DrawWindow() {
  PixelCanvas c(kSize, kSize);
  c.RoundRect(12, 18, 84, 78, 6, kWhite);
  // Starting at 34 leaves a 16-pixel title bar above the 6-pixel edges; the loop then punches
  // three buttons into that bar.
  c.Cut(18, 34, 78, 72, 2);
  for (int i = 0; i < 3; ++i) {
    const float x = 22 + 9 * static_cast<float>(i);
    c.Cut(x, 23, x + 5, 29, 2);
  }
  Finish(c);
  return c;
}

PixelCanvas DrawGlobe() {
  PixelCanvas c(kSize, kSize);
  const vec2 m(48, 48);
  c.Ring(m, 32, 6, kWhite);
  c.Line({16, 48}, {80, 48}, 5, kWhite);
  c.Line({48, 16}, {48, 80}, 5, kWhite);
  c.PolygonOutline(Ellipse(m, {15, 32}), 5, kWhite);
  // The parallels are pieces of large circles centred above and below the globe. This one sags to
  // y = 40 in the middle and the next rises to y = 56, equally far from the equator at 48.
  c.Arc({48, 0}, 40, 4, 50, 130, kWhite);
  c.Arc({48, 96}, 40, 4, 230, 310, kWhite);
  Finish(c);
  return c;
}

PixelCanvas DrawShadow() {
  PixelCanvas c(kSize, kSize);
  c.Disc({30, 28}, 12, kWhite);
  for (int i = 0; i < 8; ++i) {
    const float a = kPi / 4 * static_cast<float>(i);
    const vec2 d(std::cos(a), std::sin(a));
    c.Line(vec2(30, 28) + d * 17.0f, vec2(30, 28) + d * 23.0f, 4, kWhite);
  }
  c.RoundRect(52, 40, 72, 70, 4, kWhite);  // a box
  // The shadow starts on the box's bottom edge and slants down to the right, away from the sun at
  // the upper left. Its half alpha keeps it paler than the box under a tint.
  c.Polygon({{72, 70}, {52, 70}, {78, 86}, {92, 86}}, vec4(1, 1, 1, 0.5f));
  Finish(c);
  return c;
}

PixelCanvas DrawSmooth() {
  PixelCanvas c(kSize, kSize);
  // Left half a stair of pixels, right half a smooth slope.
  for (int i = 0; i < 5; ++i) {
    const float x = 12.0f + 7.0f * static_cast<float>(i);
    // Each stair is 7 wide and 10 higher than the last: the first top is at y = 66, the fifth at y
    // = 26.
    c.Rect(x, 76 - 10.0f * static_cast<float>(i + 1), x + 7, 80, kWhite);
  }
  c.Polygon({{48, 80}, {84, 24}, {84, 80}}, kWhite);
  c.Line({48, 18}, {48, 84}, 2, vec4(1, 1, 1, 0.6f));
  Finish(c);
  return c;
}

PixelCanvas DrawGlow() {
  PixelCanvas c(kSize, kSize);
  // Six faint discs with radii from 38 down to 23 overlap, so the halo grows stronger towards the
  // bulb. With ordinary alpha blending, 1 - 0.93^6 gives about 0.35 where all six meet.
  for (int i = 0; i < 6; ++i) c.Disc({48, 40}, 38.0f - 3.0f * static_cast<float>(i), vec4(1, 1, 1, 0.07f));
  c.Disc({48, 40}, 18, kWhite);
  c.RoundRect(40, 56, 56, 72, 3, kWhite);
  c.Rect(42, 74, 54, 78, kWhite);
  Finish(c);
  return c;
}

PixelCanvas DrawMedal() {
  PixelCanvas c(kSize, kSize);
  c.Polygon({{28, 4}, {44, 4}, {56, 44}, {40, 44}}, vec4(0.85f, 0.2f, 0.25f, 1));
  c.Polygon({{68, 4}, {52, 4}, {40, 44}, {56, 44}}, vec4(0.2f, 0.45f, 0.9f, 1));
  // The darker disc is one pixel larger and sits 2 lower than the gold one, so it shows as a
  // 3-pixel shaded edge at the bottom. Both hide the ribbon ends.
  c.Disc({48, 62}, 26, vec4(0.7f, 0.45f, 0.05f, 1));
  c.Disc({48, 60}, 25, vec4(1.0f, 0.8f, 0.15f, 1));
  c.Polygon(PixelCanvas::StarPoints({48, 62}, 16, 7), vec4(1.0f, 0.95f, 0.6f, 1));
  c.Ring({48, 60}, 20, 3, vec4(0.85f, 0.6f, 0.08f, 1));
  c.Outline(vec4(0.2f, 0.1f, 0, 0.7f));
  return c;
}

PixelCanvas DrawFilm() {
  PixelCanvas c(kSize, kSize);
  c.RoundRect(14, 20, 82, 76, 6, kWhite);
  for (int i = 0; i < 5; ++i) {
    // Five holes at a pitch of 12.5 run from 20 to 76, leaving 6 pixels free at either end of the
    // strip.
    const float x = 20.0f + 12.5f * static_cast<float>(i);
    c.Cut(x, 24, x + 6, 30, 1);
    c.Cut(x, 66, x + 6, 72, 1);
  }
  c.Cut(22, 34, 74, 62, 3);
  c.Polygon({{40, 38}, {60, 48}, {40, 58}}, kWhite);
  Finish(c);
  return c;
}

// A telephone handset, tipped down for a call that ends.
PixelCanvas DrawPhone(bool accept) {
  PixelCanvas c(kSize, kSize);
  // The handset is drawn level on a canvas of its own, then copied turned into c, so both keys
  // share one shape.
  PixelCanvas h(kSize, kSize);
  h.Arc({48, 58}, 26, 12, 200, 340, kWhite);
  h.RoundRect(14, 52, 34, 66, 6, kWhite);
  h.RoundRect(62, 52, 82, 66, 6, kWhite);
  // Radians, positive being clockwise on the screen: accept tips about 34 degrees anticlockwise,
  // decline turns about 140 degrees clockwise.
  const float turn = accept ? -0.6f : 2.45f;
  const float cs = std::cos(turn), sn = std::sin(turn);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Measured from the pixel's centre, hence the half, and relative to the middle of the
      // canvas, which is the pivot.
      const vec2 p = vec2(x + 0.5f, y + 0.5f) - vec2(48, 48);
      // Turns the target pixel back by the same angle to find its source. Going from target to
      // source gives each target pixel one lookup, so the turned shape has no gaps. The extra 8
      // for decline reads lower in the level picture, which moves the turned handset about 5
      // pixels right and 6 down.
      const vec2 q(cs * p.x + sn * p.y + 48, -sn * p.x + cs * p.y + 48 + (accept ? 0.0f : 8.0f));
      const vec4 s = h.At(static_cast<int>(q.x), static_cast<int>(q.y));
      if (s.a > 0) c.Pixel(x, y, s);
    }
  Finish(c);
  return c;
}

PixelCanvas DrawArrow() {
  PixelCanvas c(kSize, kSize);
  // The shaft runs 6 pixels into the head, which starts at x = 50, so the two join as one shape.
  c.RoundRect(16, 38, 56, 58, 4, kWhite);
  c.Polygon({{50, 20}, {82, 48}, {50, 76}}, kWhite);
  Finish(c);
  return c;
}

PixelCanvas DrawTap() {
  PixelCanvas c(kSize, kSize);
  // Both ripples are centred near the fingertip and cover only the upper side, as 270 degrees is
  // up; the outer one is fainter.
  c.Arc({44, 24}, 14, 4, 200, 340, kWhite);
  c.Arc({44, 24}, 22, 4, 205, 335, vec4(1, 1, 1, 0.7f));
  c.RoundRect(38, 22, 50, 62, 6, kWhite);
  c.RoundRect(38, 46, 72, 86, 12, kWhite);
  for (int i = 0; i < 2; ++i) {
    const float x = 51.0f + 10.0f * static_cast<float>(i);
    // The knuckles rise 6 pixels above the fist's top at 46 and overlap it below.
    c.RoundRect(x, 40, x + 10, 60, 5, kWhite);
  }
  Finish(c);
  return c;
}

PixelCanvas DrawDot() {
  // A smaller canvas than the other icons; the disc leaves 4 pixels clear on each side.
  PixelCanvas c(32, 32);
  c.Disc({16, 16}, 12, kWhite);
  return c;
}

// A new icon needs a case here as well as its enum entry. Without a default label, compilers that
// check enum switches can point out a forgotten one.
PixelCanvas Draw(Icon icon) {
  switch (icon) {
    case Icon::Play: return DrawPlay();
    case Icon::Gear: return DrawGear();
    case Icon::Trophy: return DrawTrophy();
    case Icon::Reset: return DrawReset();
    case Icon::Quit: return DrawQuit();
    case Icon::BonusSets: return DrawBonusSets();
    case Icon::Mower: return DrawMower();
    case Icon::Infinity: return DrawInfinity();
    case Icon::Snowflake: return DrawSnowflake();
    case Icon::MonsterHead: return DrawMonsterHead();
    case Icon::Hand: return DrawHand();
    case Icon::SpeakerFull: return DrawSpeaker(2);
    case Icon::SpeakerHalf: return DrawSpeaker(1);
    case Icon::SpeakerMute: return DrawSpeaker(-1);
    case Icon::MusicNote: return DrawMusicNote();
    case Icon::Monitor: return DrawMonitor();
    case Icon::WindowMode: return DrawWindowMode();
    case Icon::Globe: return DrawGlobe();
    case Icon::Shadow: return DrawShadow();
    case Icon::Smooth: return DrawSmooth();
    case Icon::Glow: return DrawGlow();
    case Icon::Medal: return DrawMedal();
    case Icon::Film: return DrawFilm();
    case Icon::PhoneAccept: return DrawPhone(true);
    case Icon::PhoneDecline: return DrawPhone(false);
    case Icon::Arrow: return DrawArrow();
    case Icon::Tap: return DrawTap();
    case Icon::Dot: return DrawDot();
    case Icon::SoundEffects: return DrawSoundEffects();
    case Icon::Resolution: return DrawResolution();
    case Icon::Displays: return DrawDisplays();
    case Icon::Window: return DrawWindow();
    case Icon::Count: break;
  }
  // Reached for Count or a value outside the enum, so the caller still gets a canvas, of a single
  // pixel.
  return PixelCanvas(1, 1);
}

}  // namespace

std::shared_ptr<const engine::Sprite> Get(Icon icon) {
  // Built on the first call and kept for the rest of the program. Its size comes from Count, so
  // Count must stay last in the enum, and it is not itself an icon to ask for.
  static IconCache cache("ScreenIcon", static_cast<size_t>(Icon::Count),
                         [](size_t i) { return Draw(static_cast<Icon>(i)); });
  return cache.Get(static_cast<size_t>(icon));
}

}  // namespace ScreenIcons
