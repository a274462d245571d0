// The scenery's level-file kinds: the checker's rules for their values, and a layout with every
// one of them played in a real level without a kind left unbuilt.
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "level/scenery/Fireworkbox.h"
#include "level/scenery/IronRoad.h"
#include "level/scenery/Road.h"
#include "tests/level/LevelPlayFixture.h"
#include "tests/level/scenery/SceneryFixture.h"

namespace {

std::vector<std::string> Problems(const std::string& entry) {
  const std::string text = std::string(R"({ "version": 1, "settings": {}, "start": [-6, 5],
  "ground": [".."],
  "objects": [
    )") + entry + R"(
  ] })";
  LevelFile level;
  std::vector<LevelProblem> problems;
  LevelFile::Read(text, "t.json", level, problems);
  std::vector<std::string> out;
  for (const auto& p : problems) out.push_back(p.ToString());
  return out;
}

// Compares the whole list of problems rather than searching it, so a second message about the same
// entry fails the case just as a missing one does.
TEST(SceneryKindsCheck, EachBadValueGivesItsOneProblemOnItsLine) {
  struct Case {
    const char* entry;
    const char* problem;
  };
  // The entries are otherwise well formed, leaving one thing to complain of. In the first, going
  // from (0, 7) to (9, 8) changes both x and z, so the road has no single axis.
  const Case cases[] = {
      {R"({"kind": "Road", "start": [0, 7], "finish": [9, 8]})",
       "Road \"finish\" is not on one axis with \"start\": the road must run along x or along z"},
      {R"({"kind": "IronRoad", "start": [0, 7], "finish": [0, 7]})", "IronRoad \"finish\" is the start cell"},
      {R"({"kind": "Scenery", "model": "Castle", "position": [0, 0, 9]})",
       "Scenery \"model\" \"Castle\" is not a model (FirTree, Snowman, Present, House, Barn, Fence, Lamppost, Bench)"},
      {R"({"kind": "GraffitiGenerator", "model": "FirTree", "position": [0, 0, 0]})",
       "GraffitiGenerator \"model\" \"FirTree\" is not a graffiti (PaintSplash, PaintTag)"},
      {R"({"kind": "TvSlider", "position": [0, 0, 9], "textures": []})",
       "TvSlider \"textures\" is empty: the screen needs at least one picture"},
      {R"({"kind": "TvSlider", "position": [0, 0, 9], "textures": ["Mower", "Cat"]})",
       "TvSlider \"textures\" \"Cat\" is not a picture (Mower, Lawn, Monster, Noise)"},
      {R"({"kind": "Garland", "from": [0, 1, 6], "to": [3, 1, 6], "lamps": 0})",
       "Garland \"lamps\" must be at least 1"},
      {R"({"kind": "SunAmbientColor", "skyColor": [0.5, 0.5, 2, 1]})",
       "SunAmbientColor \"skyColor\" must be four numbers from 0 to 1 (red, green, blue, alpha)"},
      {R"({"kind": "Fireworkbox", "at": [0, 8], "activator": [4, 4]})",
       "Fireworkbox \"activator\" (4, 4) is off the lawn"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Problems(c.entry), std::vector<std::string>{std::string("t.json:4: ") + c.problem}) << c.entry;
  // The good ones pass: a road along z, a garland of one lamp, a screen with one picture.
  for (const char* good : {R"({"kind": "Road", "start": [3, 9], "finish": [3, -9]})",
                           R"({"kind": "Garland", "from": [0, 1, 6], "to": [3, 1, 6], "lamps": 1})",
                           R"({"kind": "TvSlider", "position": [0, 0, 9], "textures": ["Noise"]})"})
    EXPECT_TRUE(Problems(good).empty()) << good;
}

class SceneryInPlay : public LevelPlayFixture {};

TEST_F(SceneryInPlay, ALayoutWithEveryKindBuildsThemAll) {
  std::ifstream in(std::string(BM_SOURCE_DIR) + "/tests/level/scenery/fixtures/AllScenery.json");
  std::stringstream text;
  text << in.rdbuf();
  // Capturing starts before the level is opened, because messages about unbuilt kinds would come
  // while it is being built.
  engine::LogCapture log;
  Open(text.str());
  EXPECT_FALSE(log.Contains("not supported yet"));
  // These counts belong to the layout file, so adding or removing a road there means changing them
  // here.
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<Road>().size(), 2u);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<IronRoad>().size(), 1u);
  // The mower drives to the right-hand hedge, then down over the plate, and the box fires.
  Fireworkbox* box = engine::GameObject::FindObjectOfType<Fireworkbox>();
  ASSERT_NE(box, nullptr);
  Command(Cmd::right);
  EXPECT_TRUE(RunUntil([&] { return Position().x > -1.05f; }, 5));
  // A little more driving after reaching the hedge shows that arriving there does not set the box
  // off; only the way down does.
  Run(0.3);
  EXPECT_FALSE(box->fired);
  Command(Cmd::bottom);
  EXPECT_TRUE(RunUntil([&] { return box->fired; }, 5));
  // The level plays on after the box fires, so the last check also covers anything logged by the
  // effects that follow.
  Run(10);
  EXPECT_FALSE(log.Contains("not supported yet"));
}

}  // namespace
