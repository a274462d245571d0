// Translated labels as the player sees them: every text of every table has glyphs in the face its
// label is given, and a label in each of the ten languages, drawn offscreen and read back, shows
// ink where it should (Arabic against the right edge, Chinese wrapped between characters).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Window.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasSystem.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextShaper.h"
#include "support/OffscreenRenderTest.h"
#include "text/LabelFontIniter.h"
#include "text/LabelTranslator.h"
#include "text/Phrase.h"

using namespace engine;

namespace {

constexpr int kW = 640, kH = 480;

struct Language {
  SystemLanguage value;
  const Localistaion::PhraseTable& (*table)();
};

const Language kLanguages[] = {
    {SystemLanguage::English, Localistaion::En},     {SystemLanguage::Russian, Localistaion::Ru},
    {SystemLanguage::Arabic, Localistaion::Arabic},  {SystemLanguage::Chinese, Localistaion::Chines},
    {SystemLanguage::German, Localistaion::Deutsch}, {SystemLanguage::Spanish, Localistaion::Spanish},
    {SystemLanguage::French, Localistaion::French},  {SystemLanguage::Italian, Localistaion::Italian},
    {SystemLanguage::Korean, Localistaion::Korean},  {SystemLanguage::Turkish, Localistaion::Turkish},
};

class LabelRenderTest : public OffscreenRenderTest {
 protected:
  void SetUp() override {
    Phrase::ResetForTests();
    LabelFontIniter::ResetForTests();
    canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    canvas->referenceResolution = {kW, kH};
  }
  void TearDown() override {
    OffscreenRenderTest::TearDown();
    Phrase::ResetForTests();
    LabelFontIniter::ResetForTests();
  }

  // A label as a scene gives it: its phrase id set before it wakes.
  Text* Label(SystemLanguage language, int id, glm::vec2 size, glm::vec2 pos) {
    Phrase::SetLanguage(static_cast<int>(language));
    world.BeginBuild();
    GameObject* g = GameObject::Create("Label", &canvas->gameObject()->transform());
    auto* rt = g->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->setAnchoredPosition(pos);
    Text* t = g->AddComponent<Text>();
    g->AddComponent<LabelTranslator>()->idPhrase = id;
    world.EndBuild();
    return t;
  }

  Canvas* canvas = nullptr;
};

bool Visible(char32_t c) { return c > U' ' && c != 0x200C && c != 0x200D && c != 0xFE0F; }

}  // namespace

TEST_F(LabelRenderTest, EveryTextHasGlyphsInItsLabelsFace) {
  // As drawn: Arabic in its joined forms and ligatures, which the face must have as well.
  for (const Language& l : kLanguages) {
    const Text* label = Label(l.value, 0, {100, 20}, {0, 0});
    ASSERT_TRUE(label->font()) << "a face for every label";
    TextStyle style;
    style.font = label->font();
    int missing = 0;
    for (const auto& [id, text] : Localistaion::GetPhrases(l.table())) {
      for (char32_t c : TextShaper::MissingGlyphs(text, style)) {
        if (!Visible(c)) continue;
        if (++missing <= 5)
          ADD_FAILURE() << l.table().name << " " << id << ": no glyph for U+" << std::hex << static_cast<uint32_t>(c);
      }
    }
    EXPECT_EQ(missing, 0) << l.table().name;
  }
}

TEST_F(LabelRenderTest, TranslatedLabelsAreDrawnInEveryLanguage) {
  OpenWindow(kW, kH);
  if (!window->hasGL()) GTEST_SKIP() << "no GL context offscreen";
  StartDrawing(true);
  AddMainCamera(glm::vec4(0.1f, 0.3f, 0.1f, 1));

  constexpr int kShadowsOn = 1;       // a short title in every table
  constexpr int kLeaveTheSwamp = 42;  // one unbroken run of Chinese characters
  std::vector<Text*> labels;
  for (size_t i = 0; i < std::size(kLanguages); ++i)
    labels.push_back(Label(kLanguages[i].value, kShadowsOn, {400, 32}, {-100, 210 - 40.0f * static_cast<float>(i)}));
  Text* wrapped = Label(SystemLanguage::Chinese, kLeaveTheSwamp, {16 * 4, 100}, {260, 0});

  world.Frame(1.0 / 60);
  Image img;
  ASSERT_TRUE(render.CaptureNow(img));
  img.SavePNG(OutputPath("labels-translated.png"));

  // Light columns (and their extent) of a screen rectangle, top-left origin.
  struct Ink {
    int columns = 0, minX = 1 << 20, maxX = -1;
  };
  auto InkOf = [&img](const Rect2D& r) {
    Ink ink;
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
      bool any = false;
      for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h) && !any; ++y) {
        const glm::u8vec4 p = img.At(x, y);
        any = p.r > 200 && p.g > 200 && p.b > 200;
      }
      if (!any) continue;
      ++ink.columns;
      ink.minX = std::min(ink.minX, x);
      ink.maxX = std::max(ink.maxX, x);
    }
    return ink;
  };

  for (size_t i = 0; i < labels.size(); ++i) {
    const char* name = kLanguages[i].table().name;
    const std::string& text = labels[i]->text();
    ASSERT_EQ(text, Localistaion::GetPhrases(kLanguages[i].table()).at(kShadowsOn)) << name;
    const Rect2D r = labels[i]->GetComponent<RectTransform>()->ScreenRect();
    const Ink ink = InkOf(r);
    int visible = 0;
    for (char32_t c : TextShaper::Decode(text)) visible += Visible(c) ? 1 : 0;
    EXPECT_GE(ink.columns, visible) << name << ": glyphs drawn";
    if (kLanguages[i].value == SystemLanguage::Arabic) {
      EXPECT_GE(ink.maxX, static_cast<int>(r.x + r.w) - 6) << "Arabic reads from the right edge";
      EXPECT_GT(ink.minX, static_cast<int>(r.x + r.w / 2)) << "and leaves the left side empty";
    } else {
      EXPECT_LE(ink.minX, static_cast<int>(r.x) + 4) << name << " starts at the left edge";
    }
  }

  // Four characters to a line, broken between characters; ink on every line.
  const std::u32string swamp = TextShaper::Decode(wrapped->text());
  ASSERT_EQ(wrapped->lineCount(), static_cast<int>((swamp.size() + 3) / 4));
  for (const TextLine& line : wrapped->layout().lines) EXPECT_LE(line.end - line.begin, 4u);
  const Rect2D w = wrapped->GetComponent<RectTransform>()->ScreenRect();
  for (int line = 0; line < wrapped->lineCount(); ++line)
    EXPECT_GT(InkOf(Rect2D{w.x, w.y + 16.0f * static_cast<float>(line), w.w, 16}).columns, 10) << "line " << line;
}
