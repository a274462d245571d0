#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

enum class TextDirection : uint8_t {
  Auto,  // right to left when the text holds a right-to-left letter (Arabic, Hebrew)
  LeftToRight,
  RightToLeft,
};

enum class LineAlign : uint8_t { Left, Center, Right };

struct TextStyle {
  std::shared_ptr<Font> font;  // none: the default face
  int pixelSize = 16;
  int wrapWidth = 0;  // pixels; 0 keeps every paragraph on one line
  LineAlign align = LineAlign::Left;
  // Left and right name the leading and trailing edge: a right-to-left text puts its lines
  // against the right where left is asked for.
  bool alignByDirection = false;
  TextDirection direction = TextDirection::Auto;
  float lineSpacing = 1.0f;
};

// One laid-out line: its characters in logical order (code point offsets into the text) and its
// width in pixels without trailing blanks.
struct TextLine {
  size_t begin = 0;
  size_t end = 0;
  int width = 0;
  bool brokenInWord = false;  // ends inside a word too long for the line
};

struct TextLayout {
  std::vector<TextLine> lines;
  int width = 0;   // widest line
  int height = 0;  // all lines
  int lineHeight = 0;
  bool rightToLeft = false;  // base direction of the text
  int wordsBroken = 0;       // lines that end inside a word (a text too wide for its label)
};

// White glyphs with coverage in alpha (tinted when drawn), rows top to bottom.
struct TextRaster {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  TextLayout layout;
};

// Text to pixels: FriBidi finds the direction of every run (Arabic with Latin names and digits),
// Arabic letters are joined by ArabicJoining, HarfBuzz (through SDL_ttf) shapes each run with
// its script and direction; lines break at spaces, and between characters in Chinese and Japanese (and inside any
// word too long for a line).
class TextShaper {
 public:
  static TextLayout Layout(std::string_view utf8, const TextStyle& style);
  static TextRaster Render(std::string_view utf8, const TextStyle& style);

  // The characters, as drawn (Arabic in its joined forms), that neither the style's font nor the
  // default face has a glyph for: each would show as a box.
  static std::u32string MissingGlyphs(std::string_view utf8, const TextStyle& style = {});

  // The text's base direction under a direction setting.
  static bool IsRightToLeft(std::string_view utf8, TextDirection direction = TextDirection::Auto);

  // UTF-8 helpers shared with the typewriter and the labels. Broken bytes read as U+FFFD.
  static std::u32string Decode(std::string_view utf8);
  static std::string Encode(std::u32string_view text);
  static size_t CountCharacters(std::string_view utf8);
  // The first n characters (code points) of a UTF-8 text.
  static std::string_view PrefixCharacters(std::string_view utf8, size_t n);
  // ISO 15924 script tag HarfBuzz is given for a character ("Arab", "Hani", "Latn", ...); empty
  // for characters of no script (digits, blanks, punctuation).
  static const char* ScriptOf(char32_t c);
};

}  // namespace engine
