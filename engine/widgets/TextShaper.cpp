/*
 * Turns UTF-8 text and a style into measured lines and a white raster whose alpha is the glyph
 * coverage. The text is decoded, Arabic is joined, and each character gets a bidi level, a script
 * and a face before paragraphs are broken into lines. Measuring and drawing both split a range
 * into runs of equal level, face and script, so widths and pixels come from the same pieces. The
 * working state is indexed by character position in the decoded text, and lines are half-open
 * ranges of those positions.
 */
#include "engine/widgets/TextShaper.h"

#include <SDL2/SDL_ttf.h>
#include <fribidi.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/widgets/ArabicJoining.h"
#include "engine/widgets/Font.h"

namespace engine {
namespace {

bool InRange(char32_t c, char32_t a, char32_t b) { return c >= a && c <= b; }

bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Characters that are laid out one by one, with a break allowed on either side.
bool IsIdeographic(char32_t c) {
  // U+3000 is left out because it counts as a blank. Hangul syllables are not listed either, so
  // Korean breaks at its spaces.
  return InRange(c, 0x2E80, 0x2FDF) || InRange(c, 0x3001, 0x303F) || InRange(c, 0x3040, 0x30FF) ||
         InRange(c, 0x31F0, 0x31FF) || InRange(c, 0x3400, 0x4DBF) || InRange(c, 0x4E00, 0x9FFF) ||
         InRange(c, 0xF900, 0xFAFF) || InRange(c, 0xFE30, 0xFE4F) || InRange(c, 0xFF00, 0xFFEF) ||
         InRange(c, 0x20000, 0x2FFFF);
}

// Closing marks never start a line, opening marks never end one.
bool NoBreakBefore(char32_t c) {
  static constexpr char32_t kClosers[] =
      U",.!?:;)]}%\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF1A\uFF1B\uFF09"
      U"\uFF3D\uFF5D\u300D\u300F\u3011\u3009\u300B\u3015\u201D\u2019\u2026"
      U"\u30FC\u3005\u301C\u30FB\u00BB";
  // The size less one leaves out the literal's closing zero, so U+0000 is not taken for a closing
  // mark.
  return std::char_traits<char32_t>::find(kClosers, std::size(kClosers) - 1, c) != nullptr;
}
bool NoBreakAfter(char32_t c) {
  static constexpr char32_t kOpeners[] = U"([{\uFF08\uFF3B\uFF5B\u300C\u300E\u3010\u3008\u300A\u3014\u201C\u2018\u00AB";
  return std::char_traits<char32_t>::find(kOpeners, std::size(kOpeners) - 1, c) != nullptr;
}

// May a line break between t[i - 1] and t[i]?
bool CanBreakBefore(const char32_t* t, size_t i) {
  if (i == 0) return false;
  const char32_t prev = t[i - 1], cur = t[i];
  if (IsBlank(cur)) return false;  // blanks stay at the end of the line they follow
  // Tested before the blank rule, so a closing mark stays with its line even after a space, as in
  // "word !".
  if (NoBreakBefore(cur)) return false;
  if (IsBlank(prev)) return true;
  // Needed ahead of the ideographic test, which accepts brackets such as U+300C and would allow a
  // break right after them.
  if (NoBreakAfter(prev)) return false;
  return IsIdeographic(prev) || IsIdeographic(cur);
}

// State of one layout, filled by Analyse. The vectors text, shaped, levels, font and script have
// one entry per character and must stay the same length, since one index is used for all of them.
// The strings scratch and run are buffers that Prepare overwrites for each run.
struct Shaping {
  const Font* fonts[2] = {nullptr, nullptr};  // the style's font, then the default face
  TTF_Font* faces[2] = {nullptr, nullptr};
  std::u32string text;               // whole text, blanks for tabs
  std::u32string shaped;             // what is drawn: Arabic in its joined forms, 0 where a ligature took it
  std::vector<FriBidiLevel> levels;  // per character
  std::vector<uint8_t> font;         // per character: 0 own font, 1 fallback
  std::vector<const char*> script;   // per character, resolved
  bool rtl = false;
  bool usedFallback = false;
  float scale = 1;  // drawn size over the size the faces are opened at (pixel faces, below)
  std::string scratch;
  std::u32string run;
};

// A run: characters of one level, face and script, in logical order.
struct Run {
  // Half-open: a is the first character, b is one past the last.
  size_t a, b;
  FriBidiLevel level;
};

// Writes UTF-8 with the lead byte first, then six bits per following byte. U+00E9 becomes C3 A9:
// 0xE9 >> 6 is 3, and the low six bits are 0x29. The old content of out is dropped, but the string
// can be reused.
void EncodeInto(std::u32string_view s, std::string& out) {
  out.clear();
  for (char32_t c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
}

// Sets the direction and script on the run's face and leaves its UTF-8 text in sh.scratch. Both
// are overwritten by the next call, so a run must be measured or drawn before another one is
// prepared. The run's first character speaks for all of it, because ForRuns splits wherever level,
// face or script changes.
TTF_Font* Prepare(Shaping& sh, const Run& r) {
  TTF_Font* f = sh.faces[sh.font[r.a]];
  if (!f) return nullptr;
  TTF_SetFontDirection(f, (r.level & 1) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  // Arabic comes already joined: as common script the shaping engine only orders and places the
  // glyphs, and adds none of its own guessed ligatures (which the pixel face has no glyph for).
  const bool arabic = std::strcmp(sh.script[r.a], "Arab") == 0;
  TTF_SetFontScriptName(f, arabic ? "Zyyy" : sh.script[r.a]);
  std::u32string_view part = std::u32string_view(sh.shaped).substr(r.a, r.b - r.a);
  sh.run.clear();
  // Zeros mark characters absorbed by a ligature. Copied along, they would end the C string early
  // and cut off the rest of the run.
  for (char32_t c : part)
    if (c) sh.run += c;
  EncodeInto(sh.run, sh.scratch);
  return f;
}

int MeasureRun(Shaping& sh, const Run& r) {
  TTF_Font* f = Prepare(sh, r);
  int w = 0, h = 0;
  // A run made only of absorbed characters has an empty scratch and takes no width.
  if (!f || sh.scratch.empty() || TTF_SizeUTF8(f, sh.scratch.c_str(), &w, &h) != 0) return 0;
  return w;
}

template <class F>
void ForRuns(const Shaping& sh, size_t a, size_t b, F f) {
  size_t start = a;
  for (size_t i = a + 1; i <= b; ++i) {
    // The end test comes first, because i == b may lie one past the last element of the vectors.
    if (i == b || sh.levels[i] != sh.levels[start] || sh.font[i] != sh.font[start] ||
        std::strcmp(sh.script[i], sh.script[start]) != 0) {
      f(Run{start, i, sh.levels[start]});
      start = i;
    }
  }
}

int MeasureRange(Shaping& sh, size_t a, size_t b) {
  int w = 0;
  // Adds up whole runs in logical order; display order does not change the sum.
  if (a < b) ForRuns(sh, a, b, [&](const Run& r) { w += MeasureRun(sh, r); });
  return w;
}

size_t TrimBlanks(const Shaping& sh, size_t a, size_t b) {
  while (b > a && IsBlank(sh.text[b - 1])) --b;
  return b;
}

// Runs of a line in display order (reordering of resolved levels, highest level first).
void VisualRuns(const Shaping& sh, size_t a, size_t b, std::vector<Run>& runs) {
  runs.clear();
  if (a >= b) return;
  // Only whole runs are reordered here. The characters inside a right-to-left run are ordered by
  // the direction that Prepare sets on the face.
  ForRuns(sh, a, b, [&](const Run& r) { runs.push_back(r); });
  FriBidiLevel maxLevel = 0, minOdd = 255;
  for (const Run& r : runs) {
    maxLevel = std::max(maxLevel, r.level);
    if (r.level & 1) minOdd = std::min(minOdd, r.level);
  }
  // Each pass reverses every stretch of runs at level lv or higher. Runs A B C D E with levels 0 1
  // 2 1 0 stay as they are at level 2, then B C D turns into D C B at level 1, so the line shows A
  // D C B E.
  for (int lv = maxLevel; lv >= minOdd && lv > 0; --lv) {
    for (size_t i = 0; i < runs.size();) {
      if (runs[i].level < lv) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < runs.size() && runs[j].level >= lv) ++j;
      std::reverse(runs.begin() + static_cast<long>(i), runs.begin() + static_cast<long>(j));
      i = j;
    }
  }
}

// Breaks one paragraph [a, b) into lines.
void BreakParagraph(Shaping& sh, size_t a, size_t b, int wrap, std::vector<TextLine>& lines) {
  // Without wrapping the paragraph is one line, and an empty paragraph still yields a line, which
  // keeps blank lines in the height.
  if (wrap <= 0 || a == b) {
    lines.push_back(TextLine{a, b, 0});
    return;
  }
  const char32_t* t = sh.text.data();
  size_t lineStart = a;
  int lineWidth = 0;  // including trailing blanks
  size_t seg = a;
  while (seg < b) {
    // The piece [seg, next) runs up to the next allowed break and carries its trailing blanks with
    // it.
    size_t next = seg + 1;
    while (next < b && !CanBreakBefore(t, next)) ++next;
    const size_t visibleEnd = TrimBlanks(sh, seg, next);
    const int visible = MeasureRange(sh, seg, visibleEnd);
    const int full = visibleEnd == next ? visible : MeasureRange(sh, seg, next);
    // The fit is tested without trailing blanks, while lineWidth grows with them. At wrap 100,
    // after a piece 45 wide plus a blank of 5, a word of 50 still fits, since 50 + 50 is not above
    // 100.
    if (lineStart < seg && lineWidth + visible > wrap) {
      lines.push_back(TextLine{lineStart, seg, 0});
      lineStart = seg;
      lineWidth = 0;
    }
    if (lineStart == seg && visible > wrap) {
      // A word wider than the line: break it between characters.
      size_t cut = seg + 1;
      while (cut < visibleEnd && MeasureRange(sh, seg, cut + 1) <= wrap) ++cut;
      // The cut takes at least one character, so the loop moves on even at a tiny width. A single
      // character wider than the line has nothing to cut and stays whole, overflowing. Otherwise
      // the rest of the word becomes the next piece and is tested again.
      if (cut < visibleEnd) {
        lines.push_back(TextLine{seg, cut, 0, true});
        lineStart = seg = cut;
        lineWidth = 0;
        continue;
      }
    }
    lineWidth += full;
    seg = next;
  }
  lines.push_back(TextLine{lineStart, b, 0});
}

// Looks back first, then ahead, and stays inside the paragraph [a, b). Digits after a Hebrew word
// are thus Hebr and join its script, and a paragraph of digits alone falls back to Latn.
const char* ResolvedScript(const std::u32string& t, size_t a, size_t b, size_t i) {
  if (const char* s = TextShaper::ScriptOf(t[i]); *s) return s;
  // Digits, blanks and marks take the script of the text around them.
  for (size_t j = i; j > a; --j)
    if (const char* s = TextShaper::ScriptOf(t[j - 1]); *s) return s;
  for (size_t j = i + 1; j < b; ++j)
    if (const char* s = TextShaper::ScriptOf(t[j]); *s) return s;
  return "Latn";
}

// Fills sh and appends the lines in logical order. It returns false when there is no font or the
// main face can't be opened, and callers then return an empty result. The steps depend on each
// other: shaping needs the decoded text, the choice of face needs the shaped forms, and breaking
// needs levels, faces and scripts to measure.
bool Analyse(std::string_view utf8, const TextStyle& style, Shaping& sh, std::vector<TextLine>& lines) {
  std::shared_ptr<Font> fallback = Font::Default();
  sh.fonts[0] = style.font ? style.font.get() : fallback.get();
  sh.fonts[1] = fallback.get();
  if (!sh.fonts[0]) return false;
  int px = std::max(1, style.pixelSize);
  // A pixel face between multiples of its grid draws its squares unevenly, grey at the edges and
  // broken where they meet at corners: it is laid out and drawn at the multiple below, then
  // enlarged square by square.
  // (Only when the label is in the fallback's own face, whichever font object names it.)
  const int grid = sh.fonts[0]->grid();
  const bool fallbackFace = sh.fonts[1] && sh.fonts[1]->file() == sh.fonts[0]->file() &&
                            sh.fonts[1]->index() == sh.fonts[0]->index();
  if (grid > 0 && px >= 2 * grid && px % grid != 0 && fallbackFace) {
    // With a grid of 12 and a size of 30, the face is opened at 24 and the scale is 1.25. Sizes
    // below two grids are opened as asked.
    const int base = px / grid * grid;
    sh.scale = static_cast<float>(px) / static_cast<float>(base);
    px = base;
  }
  sh.faces[0] = sh.fonts[0]->Sized(px);
  sh.faces[1] = sh.fonts[1] ? sh.fonts[1]->Sized(px) : nullptr;
  if (!sh.faces[0]) return false;

  sh.text = TextShaper::Decode(utf8);
  for (char32_t& c : sh.text)
    if (c == '\t') c = ' ';
  // The result is read with the same indices as the text, so shaped[i] has to belong to text[i].
  sh.shaped = ArabicJoining::Shape(sh.text);
  const size_t n = sh.text.size();
  sh.rtl = style.direction == TextDirection::RightToLeft ||
           (style.direction == TextDirection::Auto && TextShaper::IsRightToLeft(utf8));
  sh.levels.assign(n, sh.rtl ? 1 : 0);
  sh.font.assign(n, 0);
  sh.script.assign(n, "Latn");

  size_t a = 0;
  while (a <= n) {
    size_t b = a;
    while (b < n && sh.text[b] != '\n' && sh.text[b] != '\r') ++b;
    if (b > a) {
      const size_t len = b - a;
      std::vector<FriBidiCharType> types(len);
      std::vector<FriBidiBracketType> brackets(len);
      const FriBidiChar* chars = reinterpret_cast<const FriBidiChar*>(sh.text.data() + a);
      fribidi_get_bidi_types(chars, static_cast<FriBidiStrIndex>(len), types.data());
      fribidi_get_bracket_types(chars, static_cast<FriBidiStrIndex>(len), types.data(), brackets.data());
      FriBidiParType base = sh.rtl ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
      // FriBidi returns 0 on failure; the paragraph then takes its base level throughout.
      if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), static_cast<FriBidiStrIndex>(len), &base,
                                               sh.levels.data() + a))
        std::fill(sh.levels.begin() + static_cast<long>(a), sh.levels.begin() + static_cast<long>(b), sh.rtl ? 1 : 0);
      for (size_t i = a; i < b; ++i) {
        sh.script[i] = ResolvedScript(sh.text, a, b, i);
        // The glyph looked up is the joined form that will be drawn. An absorbed character has
        // none, so its original stands in.
        const char32_t c = sh.shaped[i] ? sh.shaped[i] : sh.text[i];
        // The fallback takes a character only if it has the glyph and the style's font lacks it. A
        // character missing from both stays with the style's font.
        if (sh.faces[1] && sh.fonts[1] != sh.fonts[0] && !sh.fonts[0]->HasGlyph(c) && sh.fonts[1]->HasGlyph(c)) {
          sh.font[i] = 1;
          sh.usedFallback = true;
        }
      }
    }
    // The wrap width is in drawn pixels while measuring happens at the opened size: 200 at scale
    // 1.25 becomes 160. The minimum of 1 keeps a very narrow label from reaching 0, which would
    // switch wrapping off.
    const int wrap = style.wrapWidth > 0 ? std::max(1, static_cast<int>(std::floor(style.wrapWidth / sh.scale + 1e-3f))) : 0;
    BreakParagraph(sh, a, b, wrap, lines);
    if (b >= n) break;
    a = b + 1;
    if (sh.text[b] == '\r' && a < n && sh.text[a] == '\n') ++a;  // CR LF is one break
    // For "a" and a line feed, n is 2 and a becomes 2, so an empty line [2, 2) is added and the
    // text is two lines high.
    if (a == n) {
      lines.push_back(TextLine{n, n, 0});  // a final break still opens an empty line
      break;
    }
  }
  return true;
}

// The layout at the size the faces were opened at.
TextLayout LayoutFrom(Shaping& sh, const TextStyle& style, std::vector<TextLine>& lines) {
  TextLayout out;
  out.rightToLeft = sh.rtl;
  int skip = TTF_FontLineSkip(sh.faces[0]);
  if (sh.usedFallback) skip = std::max(skip, TTF_FontLineSkip(sh.faces[1]));
  // The floors of 0.1 and 1 keep the line height positive for a spacing of zero or below. A skip
  // of 20 at spacing 1.2 gives 24.
  out.lineHeight = std::max(1, static_cast<int>(static_cast<float>(skip) * std::max(0.1f, style.lineSpacing) + 0.5f));
  for (TextLine& l : lines) {
    // Trailing blanks are left out, so they do not push centred or right-aligned lines off their
    // place.
    l.width = MeasureRange(sh, l.begin, TrimBlanks(sh, l.begin, l.end));
    out.width = std::max(out.width, l.width);
    out.wordsBroken += l.brokenInWord;
  }
  // The count is taken before the lines are moved into the result, which leaves the caller's
  // vector without them.
  out.height = out.lineHeight * static_cast<int>(lines.size());
  out.lines = std::move(lines);
  return out;
}

int Scaled(int v, float scale) { return static_cast<int>(std::lround(static_cast<float>(v) * scale)); }

// A layout at the drawn size.
TextLayout ScaledLayout(TextLayout l, float scale) {
  if (scale == 1) return l;
  for (TextLine& line : l.lines) line.width = Scaled(line.width, scale);
  l.width = Scaled(l.width, scale);
  l.lineHeight = std::max(1, Scaled(l.lineHeight, scale));
  // Built from the rounded line height, so the block is a whole number of equal lines: 3 lines of
  // 25 at scale 1.25 are 31 each and 93 in all, not 94.
  l.height = l.lineHeight * static_cast<int>(l.lines.size());
  return l;
}

// Nearest-square enlargement of a coverage raster (alpha only; colour stays white).
void Enlarge(TextRaster& r, int width, int height) {
  // Filling with 255 sets the colour; the loop then replaces each alpha.
  std::vector<uint8_t> out(static_cast<size_t>(width) * height * 4, 255);
  for (int y = 0; y < height; ++y) {
    const int sy = std::min(r.height - 1, y * r.height / height);
    for (int x = 0; x < width; ++x) {
      // Going from 24 to 30 columns, targets 0 and 1 both read source 0, target 2 reads 1, and
      // target 29 reads 23. One source column in four is doubled and none is blended.
      const int sx = std::min(r.width - 1, x * r.width / width);
      out[(static_cast<size_t>(y) * width + x) * 4 + 3] = r.rgba[(static_cast<size_t>(sy) * r.width + sx) * 4 + 3];
    }
  }
  r.rgba = std::move(out);
  r.width = width;
  r.height = height;
}

}  // namespace

// Follows the same steps as Render without drawing, so both report the same sizes.
TextLayout TextShaper::Layout(std::string_view utf8, const TextStyle& style) {
  Shaping sh;
  std::vector<TextLine> lines;
  if (utf8.empty() || !Analyse(utf8, style, sh, lines)) return TextLayout{};
  return ScaledLayout(LayoutFrom(sh, style, lines), sh.scale);
}

TextRaster TextShaper::Render(std::string_view utf8, const TextStyle& style) {
  TextRaster out;
  Shaping sh;
  std::vector<TextLine> lines;
  if (utf8.empty() || !Analyse(utf8, style, sh, lines)) return out;
  out.layout = LayoutFrom(sh, style, lines);
  const TextLayout& L = out.layout;
  // A text of blanks alone still returns its layout, with no pixels.
  if (L.width <= 0 || L.height <= 0) return out;
  out.width = L.width;
  out.height = L.height;
  out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
  // Colour is white even where alpha is 0, so the shape lives in the alpha alone.
  for (size_t i = 0; i < out.rgba.size(); i += 4) out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = 255;

  // The larger ascent gives both faces one baseline to share.
  int ascent = TTF_FontAscent(sh.faces[0]);
  if (sh.usedFallback) ascent = std::max(ascent, TTF_FontAscent(sh.faces[1]));
  // Space that the line spacing adds beyond the faces' own skip. A line height of 30 over a skip
  // of 20 leaves 10, of which 5 go above the text; tighter spacing moves nothing up.
  const int extra =
      L.lineHeight - std::max(TTF_FontLineSkip(sh.faces[0]), sh.usedFallback ? TTF_FontLineSkip(sh.faces[1]) : 0);
  LineAlign align = style.align;
  if (style.alignByDirection && sh.rtl && align != LineAlign::Center)
    align = align == LineAlign::Left ? LineAlign::Right : LineAlign::Left;
  std::vector<Run> runs;
  const SDL_Color white{255, 255, 255, 255};
  for (size_t li = 0; li < L.lines.size(); ++li) {
    const TextLine& line = L.lines[li];
    int x = 0;
    if (align == LineAlign::Center)
      x = (L.width - line.width) / 2;
    else if (align == LineAlign::Right)
      x = L.width - line.width;
    const int top = static_cast<int>(li) * L.lineHeight + std::max(0, extra / 2);
    VisualRuns(sh, line.begin, TrimBlanks(sh, line.begin, line.end), runs);
    for (const Run& r : runs) {
      TTF_Font* f = Prepare(sh, r);
      if (!f || sh.scratch.empty()) continue;
      int advance = 0, h = 0;
      TTF_SizeUTF8(f, sh.scratch.c_str(), &advance, &h);
      SDL_Surface* s = TTF_RenderUTF8_Blended(f, sh.scratch.c_str(), white);
      if (s) {
        // Aligns baselines: with a shared ascent of 20, a face with ascent 16 starts 4 pixels
        // lower.
        const int dy = top + ascent - TTF_FontAscent(f);
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y) {
          const int ty = dy + y;
          if (ty < 0 || ty >= out.height) continue;
          // Rows are found by the pitch in bytes, which may be more than the width times four.
          const uint32_t* row =
              reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
          for (int sx = 0; sx < s->w; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= out.width) continue;
            // Blended surfaces are 32-bit ARGB, so the coverage is the top byte.
            const uint8_t alpha = static_cast<uint8_t>(row[sx] >> 24);
            uint8_t& dst = out.rgba[(static_cast<size_t>(ty) * out.width + tx) * 4 + 3];
            // Glyphs of neighbouring runs or lines may overlap. Taking the larger alpha keeps the
            // transparent part of one surface from erasing another.
            dst = std::max(dst, alpha);
          }
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
      }
      // Moves on by the measured advance, not the surface width, even if rendering failed, so
      // later runs keep the places the layout gave them.
      x += advance;
    }
  }
  if (sh.scale != 1) {
    // The layout is scaled first because its rounded size is the target size of the raster.
    out.layout = ScaledLayout(std::move(out.layout), sh.scale);
    Enlarge(out, out.layout.width, out.layout.height);
  }
  return out;
}

// Returns characters that neither the style's font nor the default face can draw, once each, in
// order of first appearance. Arabic is tested in its joined forms, as it would be drawn.
std::u32string TextShaper::MissingGlyphs(std::string_view utf8, const TextStyle& style) {
  std::u32string missing;
  const std::shared_ptr<Font> fallback = Font::Default();
  const Font* own = style.font ? style.font.get() : fallback.get();
  for (char32_t c : ArabicJoining::Shape(Decode(utf8))) {
    if (c == 0 || c == '\n' || c == '\r' || c == '\t') continue;
    if ((own && own->HasGlyph(c)) || (fallback && fallback->HasGlyph(c))) continue;
    if (missing.find(c) == std::u32string::npos) missing += c;
  }
  return missing;
}

bool TextShaper::IsRightToLeft(std::string_view utf8, TextDirection direction) {
  if (direction != TextDirection::Auto) return direction == TextDirection::RightToLeft;
  // Walks the bytes without decoding into a buffer: labels ask this every frame.
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    const size_t len = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    char32_t cp = len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < len && i + k < utf8.size(); ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
    const FriBidiCharType t = fribidi_get_bidi_type(cp);
    // One right-to-left letter anywhere is enough, even after Latin text; the first strong letter
    // does not decide. Bytes D7 90 give 0x17 << 6 | 0x10, which is U+05D0, and the answer is true.
    if (t == FRIBIDI_TYPE_RTL || t == FRIBIDI_TYPE_AL) return true;
    i += len;
  }
  return false;
}

std::u32string TextShaper::Decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    // The length is checked before the following bytes are read, so a sequence cut off at the end
    // stays inside the view.
    bool ok = len > 0 && i + static_cast<size_t>(len) <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cc & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Only one byte is skipped after an error, so decoding picks up at the next valid lead byte.
    // E2 82 at the end of the text gives two U+FFFD.
    if (!ok || cp > 0x10FFFF || InRange(cp, 0xD800, 0xDFFF)) {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    out += cp;
    i += static_cast<size_t>(len);
  }
  return out;
}

std::string TextShaper::Encode(std::u32string_view text) {
  std::string out;
  EncodeInto(text, out);
  return out;
}

// Counts code points after decoding, with each U+FFFD as one, so a letter and its combining mark
// are two.
size_t TextShaper::CountCharacters(std::string_view s) { return Decode(s).size(); }

std::string_view TextShaper::PrefixCharacters(std::string_view s, size_t n) {
  size_t i = 0;
  while (n > 0 && i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    size_t k = 1;
    while (k < len && i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80) ++k;
    i += k;  // a broken sequence counts as one character, as Decode reads it
    --n;
  }
  return s.substr(0, i);
}

// Returns four-letter ISO 15924 codes as string literals, so the pointers kept per character stay
// valid. The multiplication and division signs and the Arabic comma, semicolon and question mark
// are left out, and ResolvedScript gives them the script of their neighbours.
const char* TextShaper::ScriptOf(char32_t c) {
  if (InRange(c, 'A', 'Z') || InRange(c, 'a', 'z') || (InRange(c, 0x00C0, 0x024F) && c != 0xD7 && c != 0xF7) ||
      InRange(c, 0x1E00, 0x1EFF) || InRange(c, 0xFF21, 0xFF3A) || InRange(c, 0xFF41, 0xFF5A))
    return "Latn";
  if (InRange(c, 0x0370, 0x03FF)) return "Grek";
  if (InRange(c, 0x0400, 0x052F)) return "Cyrl";
  if (InRange(c, 0x0590, 0x05FF)) return "Hebr";
  if ((InRange(c, 0x0600, 0x06FF) && c != 0x060C && c != 0x061B && c != 0x061F) || InRange(c, 0x0750, 0x077F) ||
      InRange(c, 0x08A0, 0x08FF) || InRange(c, 0xFB50, 0xFDFF) || InRange(c, 0xFE70, 0xFEFF))
    return "Arab";
  if (InRange(c, 0x0E00, 0x0E7F)) return "Thai";
  if (InRange(c, 0x1100, 0x11FF) || InRange(c, 0x3130, 0x318F) || InRange(c, 0xA960, 0xA97F) ||
      InRange(c, 0xAC00, 0xD7FF))
    return "Hang";
  if (InRange(c, 0x3040, 0x309F)) return "Hira";
  if (InRange(c, 0x30A0, 0x30FF) || InRange(c, 0x31F0, 0x31FF) || InRange(c, 0xFF66, 0xFF9F)) return "Kana";
  if (InRange(c, 0x2E80, 0x2FDF) || c == 0x3005 || c == 0x3007 || InRange(c, 0x3021, 0x3029) ||
      InRange(c, 0x3400, 0x4DBF) || InRange(c, 0x4E00, 0x9FFF) || InRange(c, 0xF900, 0xFAFF) ||
      InRange(c, 0x20000, 0x2FFFF))
    return "Hani";
  return "";
}

}  // namespace engine
