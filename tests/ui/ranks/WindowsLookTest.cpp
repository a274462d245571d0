// The kept windows as a player sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UIProbe.h"
#include "foundation/LevelManager.h"
#include "foundation/StartsData.h"
#include "level/LevelTestAccess.h"
#include "ui/LookFixture.h"
#include "ui/framework/WindowMessage.h"
#include "ui/ranks/ItemUserLevel.h"
#include "ui/ranks/WindowBuyGun.h"
#include "ui/ranks/WindowCurrentRank.h"
#include "ui/ranks/WindowNewRank.h"
#include "ui/ranks/WindowNewSkill.h"
#include "ui/ranks/WindowSkills.h"

namespace {

// Adds nothing to LookFixture but a name for the group. The tests take a picture with Shot and
// judge it by single pixels, mostly by comparing the colour at a widget with the colour at its
// parent.
class WindowsLookTest : public LookFixture {};

// Limits instead of one exact colour, so shading and blending don't matter: (255, 200, 60) passes,
// while white fails on its blue. Alpha is ignored.
bool Goldish(glm::u8vec4 p) { return p.r > 200 && p.g > 150 && p.b < 120; }

}  // namespace

TEST_F(WindowsLookTest, TheRankWindowAfterANewRank) {
  // Level 1 (the current one) earns 3 stars over a total of 7: rank 1 to rank 2.
  LevelManager::ResetState();
  // Levels 2 and 3 get three stars and level 4 gets one, which makes the 7. The total is then
  // recalculated before the old progress is set to the same 7.
  for (int level = 2; level <= 4; ++level) Data::StartsData::SaveNumStarsToLevel("Normal", level, level == 4 ? 1 : 3);
  Data::StartsData::CalcTotalStars();
  LevelTestAccess::SetOldProgress(0, 7, 1);
  // The total goes from 7 to 10. Rank 2 starts at 9 stars, so the bar stands at 1 of 9.
  Data::StartsData::SaveNumStarsToLevel("Normal", 1, 3);
  Data::StartsData::CalcTotalStars();
  WindowNewRank::Open({});
  const engine::Image img = Shot("rank_window.png", 2.0);
  const engine::Rect2D bar = engine::UIProbe::Find("WindowNewRank/Panel/Progressbar/Fill")
                                 ->GetComponent<engine::RectTransform>()
                                 ->ScreenRect();
  // Pixels are read along the middle line of the bar. One ninth is about 11% of the width, so a
  // point 20 pixels in is gold as long as the bar is wider than 180 pixels, and the halfway point
  // is still empty.
  const int y = static_cast<int>(bar.y + bar.h / 2);
  EXPECT_TRUE(Goldish(img.At(static_cast<int>(bar.x + 20), y))) << "the new span has begun: 1 of 9";
  EXPECT_FALSE(Goldish(img.At(static_cast<int>(bar.x + bar.w / 2), y)));
  // The two colours can differ only if something is drawn over the panel at the icon's place.
  EXPECT_NE(At(img, "WindowNewRank/Panel/IconNewRank"), At(img, "WindowNewRank/Panel")) << "the new badge is drawn";
  EXPECT_TRUE(engine::UIProbe::Find("WindowNewRank/Panel/NewRankCaption"));
}

TEST_F(WindowsLookTest, TheMessageWindowTheRankListAndTheSkills) {
  WindowMessage::ShowMessage(Phrase::GetPhrase(202), {});
  Shot("message_window.png", 0.2);
  // Closes the message, so that it does not cover the rank list in the next picture.
  Controls::ControlManager::DispatchCommand(Controls::ControlManager::CommandType::close);
  // Three stars reach rank 1 and stay short of rank 2 at 9, so the mark belongs on Rank1 and Rank2
  // serves as the plain one to compare with.
  Data::StartsData::SaveNumStarsToLevel("Normal", 1, 3);
  Data::StartsData::CalcTotalStars();
  WindowCurrentRank::Open();
  const engine::Image ranks = Shot("rank_list.png", 0.2);
  const glm::u8vec4 mark = At(ranks, "WindowCurrentRank/Panel/Rank1/Name");
  const glm::u8vec4 plain = At(ranks, "WindowCurrentRank/Panel/Rank2/Name");
  EXPECT_NE(mark, plain) << "the player's rank is marked";
  WindowCurrentRank::instance->close();
  WindowSkills::Open();
  Shot("skills_window.png", 0.2);
  WindowSkills::instance->close();
  // The skills are pictured a second time with raised levels. The window was closed before the
  // change and is opened again after it, so it shows the new values.
  store.SetInt("LEVEL_FUEL", 3);
  store.SetInt("LEVEL_BONUS_REWARD", 4);
  store.SetInt("LEVEL_POWERUPS", 2);
  WindowSkills::Open();
  Shot("skills_window_open.png", 0.2);
  WindowSkills::instance->close();
  WindowNewSkill::Open(Data::SkillsData::TypeSkill::energy, 3, {});
  const engine::Image sticker = Shot("new_skill_window.png", 0.6);
  EXPECT_NE(At(sticker, "WindowNewSkill/Panel/Icon"), At(sticker, "WindowNewSkill/Panel")) << "the sticker is drawn";
  WindowNewSkill::instance->close();
  WindowBuyGun::Open();
  Shot("drone_gun_window.png", 0.2);
}

TEST_F(WindowsLookTest, TheRankBadgeBelowTheTopAndAtIt) {
  engine::GameObject* canvas = engine::Canvas::Persistent()->gameObject();
  // 7 stars: rank 1, 4 of the 6 to rank 2.
  for (int level = 1; level <= 3; ++level) Data::StartsData::SaveNumStarsToLevel("Normal", level, level == 3 ? 1 : 3);
  Data::StartsData::CalcTotalStars();
  ItemUserLevel::Build(canvas, glm::vec2(0, 120), glm::vec2(0.5f));
  const engine::Image img = Shot("rank_badge.png", 0.1);
  EXPECT_NE(At(img, "RankBadge/Icon"), At(img, "RankBadge")) << "the rank's icon is drawn";
  EXPECT_NE(At(img, "RankBadge/NextIcon"), At(img, "RankBadge")) << "and the next one";
  const engine::Rect2D bar = engine::UIProbe::Find("RankBadge/Progressbar/Fill")
                                 ->GetComponent<engine::RectTransform>()
                                 ->ScreenRect();
  const int y = static_cast<int>(bar.y + bar.h / 2);
  // 4 of 6 is about 67% of the width, so the points at 60% and 75% lie on either side of the edge.
  EXPECT_TRUE(Goldish(img.At(static_cast<int>(bar.x + bar.w * 0.6f), y))) << "4 of 6 filled";
  EXPECT_FALSE(Goldish(img.At(static_cast<int>(bar.x + bar.w * 0.75f), y)));
  // Both badges have the same name. The first has to go, or the lookups below could find its next
  // icon and bar.
  engine::GameObject::Destroy(engine::UIProbe::Find("RankBadge"));
  // Every star of the campaign: the top rank, nothing after it.
  for (int level = 1; level <= 108; ++level) Data::StartsData::SaveNumStarsToLevel("Normal", level, 3);
  Data::StartsData::CalcTotalStars();
  ItemUserLevel::Build(canvas, glm::vec2(0, 120), glm::vec2(0.5f));
  Shot("rank_badge_top.png", 0.1);
  // At the top rank these two widgets must be absent altogether, not just empty or full.
  EXPECT_EQ(engine::UIProbe::Find("RankBadge/NextIcon"), nullptr);
  EXPECT_EQ(engine::UIProbe::Find("RankBadge/Progressbar"), nullptr);
  const std::vector<std::string> texts = engine::UIProbe::Texts();
  // 108 levels with 3 stars each give the 324.
  for (const char* t : {"324", "GOD", "MAXIMAL RANK"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
}
