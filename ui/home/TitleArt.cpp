#include "ui/home/TitleArt.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/widgets/UIImage.h"
#include "ui/framework/PixelCanvas.h"

namespace TitleArt {
namespace {

using glm::vec2;
using glm::vec4;

// Block letters, 5 x 7 cells, for the letters of the name.
struct Letter {
  char c;
  std::array<const char*, 7> rows;
};
constexpr Letter kLetters[] = {
    {'B', {"XXXX.", "X...X", "X...X", "XXXX.", "X...X", "X...X", "XXXX."}},
    {'R', {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"}},
    {'A', {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
    {'C', {".XXXX", "X....", "X....", "X....", "X....", "X....", ".XXXX"}},
    {'K', {"X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"}},
    {'E', {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"}},
    {'N', {"X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X", "X...X"}},
    {'M', {"X...X", "XX.XX", "X.X.X", "X.X.X", "X...X", "X...X", "X...X"}},
    {'O', {".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}},
};

const Letter* Find(char c) {
  for (const Letter& l : kLetters)
    if (l.c == c) return &l;
  return nullptr;
}

constexpr std::string_view kName = "BRACKENMOOR";
constexpr int kCell = 16;                     // one block of a letter
constexpr int kAdvance = 6 * kCell;           // a letter and its gap
constexpr int kMargin = 24;
constexpr int kLetterTop = 18;
constexpr int kHedgeTop = kLetterTop + 5 * kCell;  // the hedge rises behind the lower letters
constexpr int kWidth = kMargin * 2 + kAdvance * static_cast<int>(kName.size()) - kCell;
constexpr int kHeight = kLetterTop + 7 * kCell + 56;

// The hedge: rows of round leaves in three greens, darkest at the bottom, with a few lighter
// sprigs on top.
void Hedge(PixelCanvas& c) {
  const vec4 deep(0.08f, 0.3f, 0.12f, 1), mid(0.12f, 0.42f, 0.16f, 1), light(0.22f, 0.56f, 0.22f, 1);
  const float top = static_cast<float>(kHedgeTop);
  c.RoundRect(4, top + 10, kWidth - 4.0f, kHeight - 6.0f, 18, deep);
  for (int row = 0; row < 3; ++row) {
    const vec4 col = row == 0 ? light : (row == 1 ? mid : deep);
    const float y = top + 8 + 16.0f * static_cast<float>(row);
    for (float x = 16.0f + 9.0f * static_cast<float>(row % 2); x < kWidth - 12; x += 22)
      c.Disc({x, y + 4 * std::sin(x * 0.37f)}, 14, col);
  }
  for (float x = 28; x < kWidth - 20; x += 61) {
    c.Disc({x, top + 2}, 6, vec4(0.35f, 0.7f, 0.3f, 1));
    c.Disc({x + 9, top + 5}, 5, vec4(0.35f, 0.7f, 0.3f, 1));
  }
  // Tiny flowers in the hedge.
  for (float x = 50; x < kWidth - 30; x += 97) {
    const float y = top + 34 + 6 * std::cos(x);
    for (int i = 0; i < 5; ++i) {
      const float a = 1.2566f * static_cast<float>(i);
      c.Disc({x + 4 * std::cos(a), y + 4 * std::sin(a)}, 3, vec4(1, 0.95f, 0.95f, 1));
    }
    c.Disc({x, y}, 2.5f, vec4(1, 0.8f, 0.2f, 1));
  }
}

// Where the letters are: a mask of the blocks, slightly rounded at the outer corners.
PixelCanvas LetterMask(int offset) {
  PixelCanvas m(kWidth, kHeight);
  const vec4 on(1, 1, 1, 1);
  for (size_t i = 0; i < kName.size(); ++i) {
    const Letter* l = Find(kName[i]);
    if (!l) continue;
    const float x0 = static_cast<float>(kMargin + kAdvance * static_cast<int>(i));
    for (int r = 0; r < 7; ++r)
      for (int col = 0; col < 5; ++col) {
        if (l->rows[r][col] != 'X') continue;
        const float x = x0 + static_cast<float>(col * kCell);
        const float y = static_cast<float>(kLetterTop + r * kCell + offset);
        // Bigger than a cell: the blocks join into bold, rounded strokes.
        m.RoundRect(x - 3, y - 3, x + kCell + 3, y + kCell + 3, 7, on);
      }
  }
  return m;
}

}  // namespace

PixelCanvas Draw() {
  PixelCanvas c(kWidth, kHeight);
  Hedge(c);
  // The letters' shadow on the hedge, then the letters themselves.
  const PixelCanvas shadow = LetterMask(6);
  const PixelCanvas mask = LetterMask(0);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (float a = shadow.At(x + 4, y).a; a > 0) c.Pixel(x, y, vec4(0.02f, 0.12f, 0.04f, 0.55f * a));
  PixelCanvas letters(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const float a = mask.At(x, y).a;
      if (a <= 0) continue;
      // Mown stripes: diagonal bands of a light and a deeper lawn green, lit from above.
      const int band = ((x + y / 3) / 20) % 2;
      vec4 g = band ? vec4(0.55f, 0.9f, 0.32f, 1) : vec4(0.38f, 0.76f, 0.24f, 1);
      const float lift = 1.0f + 0.18f * (1.0f - static_cast<float>(y - kLetterTop) / (7.0f * kCell));
      g = vec4(glm::min(glm::vec3(g) * lift, glm::vec3(1)), a);
      letters.Pixel(x, y, g);
    }
  // A thick dark rim around the strokes, and a thin light one inside at the top.
  letters.Outline(vec4(0.06f, 0.2f, 0.06f, 1), 0.5f);
  letters.Outline(vec4(0.06f, 0.2f, 0.06f, 1), 0.5f);
  letters.Outline(vec4(0.03f, 0.12f, 0.03f, 1), 0.5f);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (vec4 p = letters.At(x, y); p.a > 0) c.Pixel(x, y, p);
  // Cut grass flecks over the letters.
  for (int i = 0; i < 40; ++i) {
    const float x = static_cast<float>((i * 97) % (kWidth - 40) + 20);
    const float y = static_cast<float>(kLetterTop + (i * 53) % (7 * kCell));
    if (mask.At(static_cast<int>(x), static_cast<int>(y)).a > 0.5f)
      c.Line({x, y}, {x + 3, y - 4}, 2, vec4(0.78f, 1, 0.55f, 0.8f));
  }
  return c;
}

std::shared_ptr<const engine::Sprite> Get() {
  static std::shared_ptr<const engine::Sprite> made;
  if (!made) made = Draw().ToSprite("TitleArt");
  return made;
}

glm::vec2 Size() { return glm::vec2(kWidth, kHeight); }

}  // namespace TitleArt
