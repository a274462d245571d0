/*
 * Checks the sheet that draws level plans side by side, by reading single pixels of the finished
 * image. Lawns are built as JSON text and read through the real level reader, and the test works
 * out on its own where a cell must lie, so a shift in the layout shows as a wrong colour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "level/layout/LevelFile.h"
#include "level/layout/LevelSheet.h"

namespace {

LevelFile Lawn(const std::string& rows, const std::string& blocks, const std::string& objects) {
  const std::string text = R"({ "version": 1, "settings": {}, "start": [-6, 5], "ground": [)" + rows +
                           R"(], "blocks": [)" + blocks + R"(], "objects": [)" + objects + "] }";
  LevelFile l;
  std::vector<LevelProblem> problems;
  EXPECT_TRUE(LevelFile::Read(text, "test.json", l, problems));
  return l;
}

// Compares bytes with a colour given from 0 to 1, off by at most 2 steps: 0.5 is 127.5, so 126 to
// 129 pass. Alpha is ignored.
bool Near(const glm::u8vec4& got, glm::vec4 want) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(static_cast<float>(got[i]) - want[i] * 255) > 2) return false;
  return true;
}

// Where a cell's plan lies on the sheet: the first plan's cells start below its title.
glm::ivec2 CellCorner(int plan, int perRow, int panelWidth, int panelHeight, int col, int row) {
  const int px = 10 + (plan % perRow) * (panelWidth + 10), py = 10 + (plan / perRow) * (panelHeight + 10);
  return {px + 10 + col * LevelSheet::kCell, py + 10 + 30 + row * LevelSheet::kCell};
}

TEST(LevelSheet, EachPlanShowsItsCellsSixToARowWithALegendBelow) {
  // Two lawns of 8 x 4 cells (the smallest plan size): water, sand, a box and a portal.
  const LevelFile a = Lawn(R"("_.......", "....ww..", "..ss....", "..._....")",
                           R"("........", "........", "......X.", "...T....")",
                           R"({ "kind": "Portal", "at": [-5, 5], "exit": [0, 2] })");
  std::vector<LevelSheet::Entry> entries;
  // Seven plans, so that index 6 wraps to the start of the second row.
  for (int i = 0; i < 7; ++i) entries.push_back({std::to_string(i + 1), a});
  const engine::Image img = LevelSheet::Draw(entries);
  // Each panel has a margin of 10 on both sides; the title adds 30 to the height.
  const int pw = 8 * LevelSheet::kCell + 20, ph = 30 + 4 * LevelSheet::kCell + 20;
  EXPECT_EQ(img.width, 6 * (pw + 10) + 10);
  EXPECT_GT(img.height, 2 * (ph + 10) + 10) << "two rows of plans and the legend";

  for (int plan : {0, 5, 6}) {
    SCOPED_TRACE(plan);
    auto at = [&](int col, int row) {
      const glm::ivec2 c = CellCorner(plan, 6, pw, ph, col, row);
      return img.At(c.x + 2, c.y + 2);  // inside the cell, clear of any ring or mark
    };
    EXPECT_TRUE(Near(at(2, 0), LevelSheet::KindColour("Grass")));
    EXPECT_TRUE(Near(at(4, 1), LevelSheet::KindColour("Water")));
    EXPECT_TRUE(Near(at(2, 2), LevelSheet::KindColour("Sand")));
    // The portal at -5,5 lies one column right of the start at -6,5, hence column 1, row 0.
    EXPECT_FALSE(Near(at(1, 0), LevelSheet::KindColour("Free"))) << "the portal's letter covers its cell";
  }
  EXPECT_EQ(LevelSheet::ObjectLetter("Portal"), 'P');
  EXPECT_EQ(LevelSheet::ObjectLetter("Road"), '\0') << "the world around the lawn is not drawn";
}

TEST(LevelSheet, TitlesAreTheLevelNumbers) {
  // Leading zeros go, the zeros of 100 stay, and a name without a number is shown whole in
  // capitals.
  EXPECT_EQ(LevelSheet::Title("resources/Levels/Normal/Level012.json"), "12");
  EXPECT_EQ(LevelSheet::Title("Level100.json"), "100");
  EXPECT_EQ(LevelSheet::Title("Dynamic/LevelDynamic.json"), "LEVELDYNAMIC");
}

}  // namespace
