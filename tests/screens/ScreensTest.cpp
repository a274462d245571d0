// Every screen as a player reaches it, in English and Arabic, shot for people to look at, and the
// labels of every screen checked in all ten languages: each laid-out text fits its rectangle.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIProbe.h"
#include "screens/ContactSheet.h"
#include "screens/ScreenWalk.h"
#include "screens/Screens.h"

namespace {

namespace fs = std::filesystem;

const fs::path kOut = fs::path(BM_TEST_OUTPUT_DIR) / "screens";

std::string FileName(const Screen& s) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02d-%s.png", s.number, s.name.c_str());
  return buf;
}

// Walks one screen in one language; false with the walk's error when it was not reached.
bool Reach(const Screen& s, const WalkLanguage& lang, ScreenWalk& walk) {
  s.progress(walk);
  if (!walk.failed()) s.reach(walk);
  if (walk.failed()) ADD_FAILURE() << s.name << " (" << lang.code << "): " << walk.error();
  return !walk.failed();
}

// Each test its own folders: ctest may run the two at once.
std::string DataDir(const char* test, const Screen& s, const WalkLanguage& lang) {
  return (kOut / "data" / test / lang.code / s.name).string();
}

}  // namespace

TEST(Screens, screen_walk) {
  fs::create_directories(kOut);
  ContactSheet sheet;
  std::ofstream list(kOut / "screens.txt");
  const WalkLanguage* langs[2] = {&WalkLanguages()[0], &WalkLanguages()[1]};
  ASSERT_STREQ(langs[0]->code, "en");
  ASSERT_STREQ(langs[1]->code, "ar");
  std::map<std::string, engine::Image> shots[2];
  for (int l = 0; l < 2; ++l) {
    fs::create_directories(kOut / langs[l]->code);
    for (const Screen& s : Screens()) {
      ScreenWalk walk(DataDir("walk", s, *langs[l]), langs[l]->value, true);
      if (!ScreenWalk::SharedWindow()) GTEST_SKIP() << "no GL";
      if (!Reach(s, *langs[l], walk)) continue;
      engine::Image img = walk.Shot();
      ASSERT_FALSE(walk.failed()) << s.name << ": " << walk.error();
      EXPECT_EQ(img.width, 1280) << s.name;
      EXPECT_EQ(img.height, 720) << s.name;
      const fs::path file = kOut / langs[l]->code / FileName(s);
      EXPECT_TRUE(img.SavePNG(file.string())) << file;
      list << s.name << ' ' << langs[l]->code << ' ' << langs[l]->code << '/' << FileName(s) << '\n';
      shots[l][s.name] = std::move(img);
    }
  }
  for (const Screen& s : Screens())
    if (shots[0].count(s.name) && shots[1].count(s.name)) sheet.Add(FileName(s).substr(0, FileName(s).size() - 4), shots[0][s.name], shots[1][s.name]);
  EXPECT_EQ(sheet.tiles(), 2 * static_cast<int>(Screens().size()));
  const engine::Image composed = sheet.Compose();
  EXPECT_TRUE(composed.SavePNG((kOut / "contact-sheet.png").string()));
  list.close();
  std::ifstream back(kOut / "screens.txt");
  int lines = 0;
  for (std::string line; std::getline(back, line);) ++lines;
  EXPECT_EQ(lines, 2 * static_cast<int>(Screens().size()));
}

TEST(Screens, screen_labels_fit) {
  fs::create_directories(kOut);
  std::ofstream out(kOut / "labels.txt");
  int checked = 0, overflow = 0;
  std::string first;
  for (const WalkLanguage& lang : WalkLanguages()) {
    for (const Screen& s : Screens()) {
      ScreenWalk walk(DataDir("labels", s, lang), lang.value, false);
      if (!Reach(s, lang, walk)) continue;
      for (const engine::UINode& node : engine::UIProbe::Visible()) {
        auto* text = node.object->GetComponent<engine::Text>();
        if (!text || text->text().empty()) continue;
        const engine::TextLayout& layout = text->layout();
        ++checked;
        // The text is laid out in pixels at its canvas's scale; a scaled parent shrinks it and
        // its rectangle alike, so the rectangle is taken at the canvas scale too.
        const engine::Canvas* canvas = engine::Canvas::Of(node.object);
        const float scale = canvas ? canvas->scaleFactor() : 1;
        const engine::UIRect rect = node.object->GetComponent<engine::RectTransform>()->rect();
        const float w = rect.width * scale, h = rect.height * scale;
        const bool wide = !text->wrap && layout.width > w + 1;
        const bool tall = text->wrap && layout.height > h + 1;
        const bool broken = text->wrap && lang.spacesBetweenWords && layout.wordsBroken > 0;
        if (!wide && !tall && !broken) continue;
        ++overflow;
        std::ostringstream line;
        line << s.name << ' ' << lang.code << ' ' << node.path << " [" << text->text() << "] " << layout.width << 'x'
             << layout.height << (broken ? " (word broken)" : "") << " in " << w << 'x' << h;
        out << line.str() << '\n';
        if (overflow <= 5) first += line.str() + '\n';
      }
    }
  }
  out << checked << " labels checked, " << overflow << " overflow\n";
  EXPECT_EQ(overflow, 0) << "the first offenders:\n" << first;
  EXPECT_GT(checked, 0);
}
