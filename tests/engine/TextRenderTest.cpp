// Labels drawn by the real renderer offscreen and read back: one in each of the ten languages
// with visible glyphs, Arabic against the right edge of its label, Chinese wrapped between
// characters, the interface over the scene's clear colour.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Window.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasSystem.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIImage.h"
#include "support/OffscreenRenderTest.h"

using namespace engine;

namespace {

// The window and the canvas's reference resolution share this size, so the tests below can compare
// canvas sizes and positions directly with pixels of the frame.
constexpr int kW = 640, kH = 480;

struct Line {
  const char* language;
  const char* text;
};

const Line kLines[] = {
    {"English", "MOW EVERY TILE!"}, {"Russian", "СКОСИ ВСЮ ТРАВУ!"}, {"Arabic", "اقطع كل العشب!"},
    {"Chinese", "把草全部剪掉！"},  {"German", "MÄH ALLES AB!"},     {"Spanish", "¡CORTA TODO!"},
    {"French", "TONDS TOUT !"},     {"Italian", "TAGLIA TUTTO!"},    {"Korean", "잔디를 모두 깎아!"},
    {"Turkish", "HEPSİNİ BİÇ!"},
};

// One window serves the whole suite, while the camera and canvas are built anew for each test.
// Tests place widgets under `canvas`, take a picture with Frame() and then measure light pixels
// inside a widget's ScreenRect().
class TextRenderTest : public OffscreenRenderTest {
 protected:
  static void SetUpTestSuite() { OpenWindow(kW, kH); }

  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so no test reaches the canvas pointer
    // while it is still null.
    if (!window->hasGL()) GTEST_SKIP() << "no GL context offscreen";
    // The interface is queued before the render system draws the frame.
    StartDrawing(true);
    // Fatal on purpose: the pixel positions worked out from kW and kH mean nothing on a screen of
    // another size.
    ASSERT_EQ(Renderer2D::Instance().ScreenSize(), glm::ivec2(kW, kH));
    AddMainCamera(glm::vec4(0.1f, 0.1f, 0.3f, 1));
    GameObject* g = GameObject::Create("Canvas");
    canvas = g->AddComponent<Canvas>();
    canvas->referenceResolution = {kW, kH};
  }

  Text* Label(const std::string& name, glm::vec2 size, glm::vec2 pos, const std::string& text) {
    GameObject* g = GameObject::Create(name, &canvas->gameObject()->transform());
    auto* rt = g->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->setAnchoredPosition(pos);
    auto* t = g->AddComponent<Text>();
    t->setText(text);
    return t;
  }

  // Neither background counts as ink: the clear colour is about (26, 26, 77), and the red panel,
  // about (204, 0, 0), passes on red alone but fails on green and blue.
  static bool Light(glm::u8vec4 p) { return p.r > 200 && p.g > 200 && p.b > 200; }

  // Light columns and rows of a screen rectangle (top-left origin).
  static void Ink(const Image& img, const Rect2D& r, int& columns, int& minX, int& maxX, int& minY, int& maxY) {
    columns = 0;
    // With no ink the minimums stay at 1048576 and the maximums at -1, so edge checks such as minX
    // <= left + 4 fail rather than pass by accident.
    minX = minY = 1 << 20;
    maxX = maxY = -1;
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
      bool any = false;
      for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
        if (Light(img.At(x, y))) {
          // No early exit here: the rest of the column is still needed for minY and maxY.
          any = true;
          minY = std::min(minY, y);
          maxY = std::max(maxY, y);
        }
      if (any) {
        ++columns;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
      }
    }
  }

  Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(TextRenderTest, EveryLanguageIsDrawnWithVisibleGlyphs) {
  const std::shared_ptr<Font> cyr = Font::FromFamilies({"Terminus (TTF)", "Terminus"});
  std::vector<Text*> labels;
  for (size_t i = 0; i < std::size(kLines); ++i) {
    // Rows step by 40 from 200 down to -160 and are 32 high, which leaves 8 units between labels,
    // so no neighbour's ink falls into a measured rectangle.
    Text* t = Label(kLines[i].language, {560, 32}, {0, 200 - 40.0f * static_cast<float>(i)}, kLines[i].text);
    t->fontSize = 16;
    if (std::string(kLines[i].language) == "Russian") t->setFont(cyr);
    labels.push_back(t);
  }
  const Image img = Frame();
  img.SavePNG(OutputPath("labels-ten-languages.png"));
  for (size_t i = 0; i < labels.size(); ++i) {
    const Rect2D r = labels[i]->GetComponent<RectTransform>()->ScreenRect();
    int columns, minX, maxX, minY, maxY;
    Ink(img, r, columns, minX, maxX, minY, maxY);
    const size_t chars = TextShaper::CountCharacters(kLines[i].text);
    // A loose floor of one light column per code point, blanks included: "MOW EVERY TILE!" needs
    // at least 15.
    EXPECT_GE(columns, static_cast<int>(chars)) << kLines[i].language << ": glyphs visible";
    if (std::string(kLines[i].language) == "Arabic") {
      // A 560-wide label centred in the 640-wide window spans columns 40 to 600, so the Arabic ink
      // must reach 594 and may not begin before 341.
      EXPECT_GE(maxX, static_cast<int>(r.x + r.w) - 6) << "Arabic reads from the right edge";
      EXPECT_GT(minX, static_cast<int>(r.x) + 300) << "and leaves the left side empty";
    } else {
      EXPECT_LE(minX, static_cast<int>(r.x) + 4) << kLines[i].language << " starts at the left edge";
    }
  }
  const glm::u8vec4 bg = img.At(kW - 5, kH - 5);
  // 0.3 * 255 is 76.5 and 0.1 * 255 is 25.5; the tolerance of 2 takes up the rounding.
  EXPECT_NEAR(bg.b, 77, 2) << "the scene's clear colour around the labels";
  EXPECT_NEAR(bg.r, 26, 2);
}

TEST_F(TextRenderTest, ChineseWrapsBetweenCharactersOnScreen) {
  // Seven characters in a box four 16-pixel cells wide: four fit on the first line and three go to
  // the second. The font size is left at its default, and the 16-pixel bands below depend on it.
  Text* t = Label("Chinese", {16 * 4, 100}, {0, 0}, "把草全部剪掉吧");
  const Image img = Frame();
  img.SavePNG(OutputPath("labels-chinese-wrapped.png"));
  EXPECT_EQ(t->lineCount(), 2);
  const Rect2D r = t->GetComponent<RectTransform>()->ScreenRect();
  // Ink in both line bands, and the second line shorter (three characters of four cells).
  int c1, x0, x1, y0, y1, c2, u0, u1, v0, v1;
  Ink(img, Rect2D{r.x, r.y, r.w, 16}, c1, x0, x1, y0, y1);
  Ink(img, Rect2D{r.x, r.y + 16, r.w, 16}, c2, u0, u1, v0, v1);
  EXPECT_GT(c1, 40);
  EXPECT_GT(c2, 30);
  // The second line should end about one 16-pixel cell earlier; asking for just over half a cell
  // leaves room for the blank edges of the glyphs.
  EXPECT_LT(u1, x1 - 8);
}

TEST_F(TextRenderTest, LabelOverImageKeepsDrawingOrder) {
  GameObject* panel = GameObject::Create("Panel", &canvas->gameObject()->transform());
  panel->AddComponent<RectTransform>()->sizeDelta = {200, 60};
  panel->AddComponent<UIImage>()->color = {0.8f, 0, 0, 1};
  // The label is a child of the panel. Were the panel painted after it, the red would cover the
  // glyphs and no light column would be found.
  GameObject* label = GameObject::Create("Label", &panel->transform());
  auto* rt = label->AddComponent<RectTransform>();
  rt->Stretch();
  auto* t = label->AddComponent<Text>();
  t->setText("GO");
  t->fontSize = 32;
  t->alignment = TextAnchor::MiddleCenter;
  const Image img = Frame();
  int columns, minX, maxX, minY, maxY;
  Ink(img, panel->GetComponent<RectTransform>()->ScreenRect(), columns, minX, maxX, minY, maxY);
  EXPECT_GT(columns, 20) << "the label's glyphs show over its panel";
  EXPECT_NEAR((minX + maxX) / 2.0, kW / 2.0, 3);
  EXPECT_NEAR((minY + maxY) / 2.0, kH / 2.0, 4);
  // The 200x60 panel spans 220 to 420 by 210 to 270, so (225, 215) lies just inside its corner,
  // clear of the centred text. Its red is 0.8 * 255 = 204.
  const glm::u8vec4 corner = img.At(kW / 2 - 95, kH / 2 - 25);
  EXPECT_GT(corner.r, 190);
  EXPECT_LT(corner.g, 10) << "the panel is still red around the text";
}
