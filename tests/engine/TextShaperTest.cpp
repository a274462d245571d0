// Text to pixels: the pixel faces found through fontconfig, a line in each of the game's ten
// languages with real glyphs, Arabic joined and read from the right with Latin names and digits
// in their own direction, Chinese broken between characters, Latin at spaces.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/widgets/ArabicJoining.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/TextShaper.h"

using namespace engine;
using namespace std::string_literals;

namespace {

struct Sample {
  const char* language;
  const char* text;
};

// Our own short lines, one per language of the phrase tables.
const Sample kSamples[] = {
    {"English", "CUT THE GRASS BEFORE THE FUEL RUNS OUT!"},
    {"Russian", "ПОДСТРИГИ ГАЗОН, ПОКА ЕСТЬ ТОПЛИВО!"},
    {"Arabic", "اقطع العشب قبل نفاد الوقود!"},
    {"Chinese", "在燃料用完之前修剪草坪！"},
    {"German", "MÄH DEN RASEN, BEVOR DER SPRIT AUSGEHT!"},
    {"Spanish", "¡CORTA EL CÉSPED ANTES DE QUEDARTE SIN GASOLINA!"},
    {"French", "TONDS LA PELOUSE AVANT LA PANNE SÈCHE !"},
    {"Italian", "TAGLIA L'ERBA PRIMA CHE FINISCA LA BENZINA!"},
    {"Korean", "연료가 떨어지기 전에 잔디를 깎아라!"},
    {"Turkish", "YAKIT BİTMEDEN ÇİMLERİ BİÇ!"},
};

int InkColumns(const TextRaster& r) {
  int n = 0;
  for (int x = 0; x < r.width; ++x)
    for (int y = 0; y < r.height; ++y)
      if (r.rgba[(static_cast<size_t>(y) * r.width + x) * 4 + 3] > 127) {
        ++n;
        break;
      }
  return n;
}

bool ColumnInked(const TextRaster& r, int x, int y0 = 0, int y1 = -1) {
  if (y1 < 0) y1 = r.height;
  for (int y = y0; y < y1; ++y)
    if (r.rgba[(static_cast<size_t>(y) * r.width + x) * 4 + 3] > 127) return true;
  return false;
}

// Blank columns between the first and the last inked one.
int Gaps(const TextRaster& r) {
  int first = -1, last = -1;
  for (int x = 0; x < r.width; ++x)
    if (ColumnInked(r, x)) {
      if (first < 0) first = x;
      last = x;
    }
  int gaps = 0;
  for (int x = first + 1; x < last; ++x)
    if (!ColumnInked(r, x) && ColumnInked(r, x - 1)) ++gaps;
  return gaps;
}

// Whether `piece` is drawn inside `whole` starting at column x.
bool DrawnAt(const TextRaster& whole, const TextRaster& piece, int x) {
  if (x < 0 || x + piece.width > whole.width || piece.height > whole.height) return false;
  for (int y = 0; y < piece.height; ++y)
    for (int px = 0; px < piece.width; ++px) {
      const uint8_t a = whole.rgba[(static_cast<size_t>(y) * whole.width + x + px) * 4 + 3];
      const uint8_t b = piece.rgba[(static_cast<size_t>(y) * piece.width + px) * 4 + 3];
      if ((a > 127) != (b > 127)) return false;
    }
  return true;
}

std::string LineText(const std::u32string& text, const TextLine& l) {
  return TextShaper::Encode(std::u32string_view(text).substr(l.begin, l.end - l.begin));
}

}  // namespace

TEST(TextShaperTest, PixelFacesAreFoundThroughFontconfig) {
  std::shared_ptr<Font> unifont = Font::FromFamilies({"Unifont"});
  ASSERT_TRUE(unifont) << "GNU Unifont (fonts-unifont) must be installed";
  EXPECT_EQ(Font::Default()->file(), unifont->file());
  EXPECT_TRUE(unifont->file().ends_with(".otf") || unifont->file().ends_with(".ttf")) << unifont->file();
  std::shared_ptr<Font> cyr = Font::FromFamilies({"Terminus (TTF)", "Terminus"});
  ASSERT_TRUE(cyr) << "the Cyrillic pixel face (fonts-terminus)";
  EXPECT_TRUE(cyr->HasGlyph(U'Ж'));
  EXPECT_FALSE(Font::FromFamilies({"No Such Family 12345"}));
}

// A deferred face is looked for once, at its first use, and is then the face found; one that
// finds nothing draws nothing (no crash, no file).
TEST(TextShaperTest, ADeferredFaceIsFoundAtItsFirstUse) {
  int looked = 0;
  const std::shared_ptr<Font> later = Font::Deferred([&looked] {
    ++looked;
    return Font::FromFamilies({"Terminus (TTF)", "Terminus"});
  });
  EXPECT_EQ(looked, 0);
  EXPECT_TRUE(later->HasGlyph(U'Ж'));
  EXPECT_EQ(later->file(), Font::FromFamilies({"Terminus (TTF)", "Terminus"})->file());
  EXPECT_EQ(looked, 1);

  const std::shared_ptr<Font> none = Font::Deferred([] { return std::shared_ptr<Font>(); });
  EXPECT_EQ(none->Sized(16), nullptr);
  EXPECT_FALSE(none->HasGlyph(U'A'));
  EXPECT_TRUE(none->file().empty());
  // Shaping with it falls back to the default face as with a label that has no font.
  TextStyle style;
  style.font = none;
  style.pixelSize = 16;
  EXPECT_TRUE(TextShaper::MissingGlyphs("Hello", style).empty());
}

TEST(TextShaperTest, EveryLanguageDrawsRealGlyphsAndTheCardIsSaved) {
  const std::shared_ptr<Font> cyr = Font::FromFamilies({"Terminus (TTF)", "Terminus"});
  std::vector<TextRaster> rows;
  for (const Sample& s : kSamples) {
    TextStyle style;
    if (std::string(s.language) == "Russian") style.font = cyr;
    const Font& face = style.font ? *style.font : *Font::Default();
    int visible = 0;
    for (char32_t c : TextShaper::Decode(s.text)) {
      if (c == ' ') continue;
      ++visible;
      EXPECT_TRUE(face.HasGlyph(c)) << s.language << ": no glyph for U+" << std::hex << static_cast<uint32_t>(c);
    }
    TextRaster r = TextShaper::Render(s.text, style);
    EXPECT_EQ(r.layout.lines.size(), 1u) << s.language;
    EXPECT_GE(InkColumns(r), 2 * visible) << s.language << ": too little ink for its characters";
    EXPECT_EQ(r.layout.rightToLeft, std::string(s.language) == "Arabic") << s.language;
    rows.push_back(std::move(r));
  }
  // The card: every line on one picture, left in the test output.
  Image card;
  card.width = 8;
  for (const auto& r : rows) card.width = std::max(card.width, r.width + 16);
  card.height = 8;
  for (const auto& r : rows) card.height += r.height + 4;
  card.rgba.assign(static_cast<size_t>(card.width) * card.height * 4, 0);
  for (size_t i = 0; i < card.rgba.size(); i += 4)
    card.rgba[i + 0] = 40, card.rgba[i + 1] = 90, card.rgba[i + 2] = 40, card.rgba[i + 3] = 255;
  int y = 6;
  for (const auto& r : rows) {
    const int x0 = r.layout.rightToLeft ? card.width - 8 - r.width : 8;
    for (int yy = 0; yy < r.height; ++yy)
      for (int xx = 0; xx < r.width; ++xx)
        if (r.rgba[(static_cast<size_t>(yy) * r.width + xx) * 4 + 3] > 127) {
          uint8_t* p = &card.rgba[(static_cast<size_t>(y + yy) * card.width + x0 + xx) * 4];
          p[0] = p[1] = p[2] = 255;
        }
    y += r.height + 4;
  }
  std::filesystem::create_directories(BM_TEST_OUTPUT_DIR);
  const std::string path = std::string(BM_TEST_OUTPUT_DIR) + "/text-ten-languages.png";
  ASSERT_TRUE(card.SavePNG(path));
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(TextShaperTest, ArabicLettersJoin) {
  // Three behs: joined they make one unbroken stroke; with zero-width non-joiners between them
  // they stand apart.
  const TextRaster joined = TextShaper::Render("ببب", TextStyle{});
  const TextRaster apart = TextShaper::Render("ب\u200Cب\u200Cب", TextStyle{});
  EXPECT_EQ(Gaps(joined), 0);
  EXPECT_GE(Gaps(apart), 2);
}

TEST(TextShaperTest, ArabicWordsTakeTheFormsOfTheirPlaceInTheWord) {
  // Words whose pairs the shaping engine's own guesses joined into ligatures the face lacks
  // (they drew boxes), and lam with each alef, alone and after a joined letter.
  struct Case {
    const char* word;
    std::u32string forms;  // logical order
  };
  const Case cases[] = {
      {"مثابر", U"\uFEE3\uFE9C\uFE8E\uFE91\uFEAE"s},
      {"محترف", U"\uFEE3\uFEA4\uFE98\uFEAE\uFED1"s},
      {"بستاني متمرس", U"\uFE91\uFEB4\uFE98\uFE8E\uFEE7\uFEF2 \uFEE3\uFE98\uFEE4\uFEAE\uFEB1"s},
      {"مفعّلة", U"\uFEE3\uFED4\uFECC\u0651\uFEE0\uFE94"s},  // the shadda leaves the join alone
      {"لا", U"\uFEFB\0"s},
      {"سلام", U"\uFEB3\uFEFC\0\uFEE1"s},
      {"الآن", U"\uFE8D\uFEF5\0\uFEE5"s},
      {"الإضافة", U"\uFE8D\uFEF9\0\uFEBF\uFE8E\uFED3\uFE94"s},
      {"تلألأ", U"\uFE97\uFEF8\0\uFEF7\0"s},
      {"سماء", U"\uFEB3\uFEE4\uFE8E\uFE80"s},
  };
  const int blank = TextShaper::Layout("a a", TextStyle{}).width - 2 * TextShaper::Layout("a", TextStyle{}).width;
  for (const Case& c : cases) {
    EXPECT_EQ(ArabicJoining::Shape(TextShaper::Decode(c.word)), c.forms) << c.word;
    EXPECT_EQ(TextShaper::MissingGlyphs(c.word), U"") << c.word;
    // Drawn as those forms side by side from the right, and nothing else: no glyph the shaping
    // engine made up of its own (marks sit on their letter and take no room).
    const TextRaster word = TextShaper::Render(c.word, TextStyle{});
    // A mark's ink lies over its letters: there only the room is compared.
    const bool withMarks = c.forms.find(U'\u0651') != std::u32string::npos;
    int x = 0;
    for (auto f = c.forms.rbegin(); f != c.forms.rend(); ++f) {
      if (*f == 0 || (*f >= 0x064B && *f <= 0x065F)) continue;
      if (*f == U' ') {
        x += blank;
        continue;
      }
      const TextRaster glyph = TextShaper::Render(TextShaper::Encode(std::u32string(1, *f)), TextStyle{});
      if (!withMarks) {
        EXPECT_TRUE(DrawnAt(word, glyph, x)) << c.word << ": U+" << std::hex << static_cast<uint32_t>(*f);
      }
      x += glyph.width;
    }
    EXPECT_EQ(word.width, x) << c.word;
  }
}

TEST(TextShaperTest, OneFaceServesEverySizeInTurn) {
  // The face is reset to each size asked for: going back to a size draws what it drew before.
  auto at = [](int px) {
    TextStyle style;
    style.pixelSize = px;
    return TextShaper::Render("Mow 12 العشب", style);
  };
  const TextRaster big = at(32), small = at(16), bigAgain = at(32);
  ASSERT_GT(small.width, 0);
  EXPECT_NEAR(big.width, 2 * small.width, 2);
  EXPECT_EQ(bigAgain.width, big.width);
  EXPECT_EQ(bigAgain.height, big.height);
  EXPECT_EQ(bigAgain.rgba, big.rgba);
  EXPECT_TRUE(Font::Default()->HasGlyph(U'ع'));
  EXPECT_EQ(TextShaper::Layout("Mow 12 العشب", TextStyle{}).width, small.width);
}

TEST(TextShaperTest, ThePixelFaceStaysCrispBetweenTheMultiplesOfItsGrid) {
  // Title sizes: whole squares of the 16-pixel design, no grey edges, and laid out as drawn.
  for (int px : {32, 40, 52}) {
    TextStyle style;
    style.pixelSize = px;
    const TextRaster r = TextShaper::Render("LEVEL 1 المرحلة", style);
    ASSERT_GT(r.width, 0);
    int grey = 0;
    for (size_t i = 3; i < r.rgba.size(); i += 4) grey += r.rgba[i] != 0 && r.rgba[i] != 255;
    EXPECT_EQ(grey, 0) << px << " px";
    const TextLayout l = TextShaper::Layout("LEVEL 1 المرحلة", style);
    EXPECT_EQ(l.width, r.width) << px << " px";
    EXPECT_EQ(l.height, r.height) << px << " px";
    EXPECT_NEAR(r.width, TextShaper::Layout("LEVEL 1 المرحلة", TextStyle{}).width * px / 16.0, 2) << px << " px";
  }
}

TEST(TextShaperTest, MixedRunsKeepTheirOwnDirection) {
  // Latin names and digits inside Arabic read left to right in their place; the Arabic reads
  // from the right, so the first Arabic word sits at the right end.
  struct Case {
    const char* text;
    const char* piece;
    const char* beforePiece;  // what lies left of the piece, to find its column
  };
  const Case cases[] = {
      {"مرحبا MONGRAS", "MONGRAS", ""},
      {"لديك 25 نجمة", "25", "نجمة "},
      {"لديك 25 نجمة", "لديك", "نجمة 25 "},
  };
  for (const Case& c : cases) {
    const TextRaster whole = TextShaper::Render(c.text, TextStyle{});
    TextStyle ltr;
    ltr.direction = TextDirection::RightToLeft;
    const TextRaster piece = TextShaper::Render(c.piece, ltr);
    const int x = *c.beforePiece ? TextShaper::Layout(c.beforePiece, ltr).width : 0;
    // Layout widths leave out trailing blanks: measure the blank on its own.
    const int blank = TextShaper::Layout("a a", TextStyle{}).width - 2 * TextShaper::Layout("a", TextStyle{}).width;
    int at = x;
    if (*c.beforePiece && std::string(c.beforePiece).back() == ' ') at += blank;
    EXPECT_TRUE(DrawnAt(whole, piece, at)) << c.text << ": '" << c.piece << "' not at column " << at;
  }
  const TextRaster digits = TextShaper::Render("12", TextStyle{});
  const TextRaster reversed = TextShaper::Render("21", TextStyle{});
  const TextRaster inArabic = TextShaper::Render("رقم 12", TextStyle{});
  EXPECT_TRUE(DrawnAt(inArabic, digits, 0));
  EXPECT_FALSE(DrawnAt(inArabic, reversed, 0));
}

TEST(TextShaperTest, ArabicLinesAlignToTheRight) {
  TextStyle style;
  style.wrapWidth = 90;
  style.alignByDirection = true;  // "left" is the leading edge
  const TextRaster r = TextShaper::Render("اقطع العشب قبل نفاد الوقود", style);
  ASSERT_GE(r.layout.lines.size(), 3u);
  int firstRight = -1;
  for (size_t i = 0; i < r.layout.lines.size(); ++i) {
    const int y0 = static_cast<int>(i) * r.layout.lineHeight, y1 = y0 + r.layout.lineHeight;
    int right = -1, left = r.width;
    for (int x = 0; x < r.width; ++x)
      if (ColumnInked(r, x, y0, y1)) right = x, left = std::min(left, x);
    if (i == 0) firstRight = right;
    EXPECT_GE(right, r.width - 6) << "line " << i << " ends at the right edge";
    EXPECT_NEAR(right, firstRight, 1) << "line " << i << " is flush with the others on the right";
    if (r.layout.lines[i].width < r.width - 8) {
      EXPECT_GT(left, 8) << "a short line leaves its room on the left";
    }
  }
}

TEST(TextShaperTest, ChineseBreaksBetweenCharacters) {
  const std::string text = "在燃料用完之前修剪草坪，小心怪物和陷阱。";
  TextStyle style;
  style.wrapWidth = 16 * 5;  // five ideographs a line
  const TextLayout l = TextShaper::Layout(text, style);
  const std::u32string t = TextShaper::Decode(text);
  ASSERT_GE(l.lines.size(), 4u);
  std::string joined;
  for (const TextLine& line : l.lines) {
    EXPECT_LE(line.width, style.wrapWidth);
    const std::string s = LineText(t, line);
    EXPECT_FALSE(s.starts_with("，") || s.starts_with("。")) << "a closing mark never starts a line: " << s;
    joined += s;
  }
  EXPECT_EQ(joined, text) << "nothing lost, nothing added";
  EXPECT_EQ(LineText(t, l.lines[0]), "在燃料用完");
  EXPECT_EQ(l.wordsBroken, 0) << "a break between ideographs is no cut inside a word";
}

TEST(TextShaperTest, LatinWrapsAtBlanksAndSplitsOnlyOverlongWords) {
  TextStyle style;
  style.wrapWidth = 8 * 9;  // nine Unifont cells
  const std::u32string t = TextShaper::Decode("CUT THE GRASS NOW SUPERMOWERING");
  const TextLayout l = TextShaper::Layout("CUT THE GRASS NOW SUPERMOWERING", style);
  std::vector<std::string> lines;
  for (const TextLine& line : l.lines) lines.push_back(LineText(t, line));
  EXPECT_EQ(lines, (std::vector<std::string>{"CUT THE ", "GRASS NOW ", "SUPERMOWE", "RING"}));
  EXPECT_EQ(l.lines[1].width, 8 * 9) << "a trailing blank does not count";
  EXPECT_EQ(l.wordsBroken, 1) << "only the overlong word's cut is reported";
  EXPECT_TRUE(l.lines[2].brokenInWord);
  const TextLayout two = TextShaper::Layout("LINE ONE\nLINE TWO\n", TextStyle{});
  EXPECT_EQ(two.lines.size(), 3u) << "breaks in the text are kept, a final one opens an empty line";
}

TEST(TextShaperTest, CharactersAreCountedAsCodePoints) {
  struct Case {
    const char* text;
    size_t n;
    const char* prefix;
  };
  const Case cases[] = {
      {"ABC", 2, "AB"}, {"ПРИВЕТ", 3, "ПРИ"}, {"سلام", 1, "س"}, {"草坪", 1, "草"}, {"A草", 5, "A草"}, {"", 3, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TextShaper::PrefixCharacters(c.text, c.n), c.prefix) << c.text;
  EXPECT_EQ(TextShaper::CountCharacters("ПРИВЕТ"), 6u);
  EXPECT_EQ(TextShaper::Decode("A\xFF"
                               "B"),
            U"A\uFFFDB")
      << "a broken byte reads as a replacement";
}
