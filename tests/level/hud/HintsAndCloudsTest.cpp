// Hints and speech bubbles of the level: the level hint and what it stores, the lost-box sign,
// the health and moving-label hints, the bubbles over switches and buttons, the drone's bubble and
// the row of bubbles.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextMesh.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/GameSounds.h"
#include "foundation/SceneSetup.h"
#include "level/grid/BoxController.h"
#include "level/hud/CloudDrone.h"
#include "level/hud/CloudGameObject.h"
#include "level/hud/CloudSlider.h"
#include "level/hud/HintAppears.h"
#include "level/hud/HintBoxFail.h"
#include "level/hud/HintHP.h"
#include "level/hud/HintMovingLabel.h"
#include "support/OffscreenRenderTest.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

class Clouds : public ::testing::Test {
 protected:
  // The font is static and shared by the bubbles, so the class is reset before each test gets its
  // own world.
  void SetUp() override { CloudGameObject::ResetForTests(); }
  engine::World world;
};

TEST_F(Clouds, BubblesStartHiddenShowTheirTextAndShareOneFont) {
  engine::GameObject* button = engine::GameObject::Create("Button");
  // Two bubbles hang on the button and the third has no parent; both ways must give a hidden
  // bubble with a label.
  CloudGameObject* a = CloudGameObject::Create(&button->transform(), glm::vec3(0, 1, 0));
  CloudGameObject* b = CloudGameObject::Create(&button->transform(), glm::vec3(1, 1, 0));
  CloudGameObject* c = CloudGameObject::Create(nullptr, glm::vec3(2, 1, 0));
  for (CloudGameObject* cloud : {a, b, c}) {
    EXPECT_FALSE(cloud->gameObject()->activeSelf());
    ASSERT_NE(cloud->label, nullptr);
    EXPECT_EQ(cloud->label->font(), CloudGameObject::font);
  }
  ASSERT_NE(CloudGameObject::font, nullptr);
  // Loading the same path again must return the very same font object, not an equal copy.
  EXPECT_EQ(CloudGameObject::font, engine::Resources::Load<engine::Font>("Fonts/PixelMillennium"));

  a->ShowText("5");
  a->Enable();
  EXPECT_TRUE(a->gameObject()->activeInHierarchy());
  EXPECT_EQ(a->label->text(), "5");
  a->ShowText("4");
  EXPECT_EQ(a->label->text(), "4");
  a->Disable();
  EXPECT_FALSE(a->gameObject()->activeSelf());
  // Bubbles on one parent are switched separately: showing and hiding the first leaves its
  // neighbour alone.
  EXPECT_FALSE(b->gameObject()->activeSelf());
}

class LevelHint : public LevelPlayFixture {
 protected:
  static const std::string& Yard() {
    static const std::string yard = Lawn({"_....", "....."}, {}, 0, 0);
    return yard;
  }
};

TEST_F(LevelHint, TheFirstMonsterLevelWarnsUntilTheFirstMoveOthersMarkItSeenAtOnce) {
  struct Row {
    int level;
    const char* set;
    bool shown;
  };
  for (const Row& r : {Row{5, "Normal", false}, Row{18, "Christmas", false}, Row{18, "Normal", true}}) {
    // Clears what the previous row stored; a hint already marked as seen would spoil the next row.
    store_.DeleteAll();
    Open(Yard(), r.level, r.set);
    auto* hint = engine::GameObject::FindObjectOfType<HintAppears>();
    EXPECT_EQ(hint != nullptr, r.shown) << r.level << " " << r.set;
    // Where no hint appears, it counts as seen once the level is open. On level 18 of the Normal
    // set it stays unseen until the first move.
    EXPECT_EQ(HintAppears::Showed(), !r.shown) << r.level << " " << r.set;
    if (!hint) continue;
    EXPECT_EQ(hint->label->text(), "INFECTED LAWNS GROW NEW MONSTERS. MOW THEM DOWN FAST!");
    Run(2);
    EXPECT_NE(engine::GameObject::FindObjectOfType<HintAppears>(), nullptr);  // still there before the move
    Command(Cmd::right);
    Frame();
    EXPECT_EQ(engine::GameObject::FindObjectOfType<HintAppears>(), nullptr);
    EXPECT_TRUE(HintAppears::Showed());
    EXPECT_EQ(store_.GetInt("HINT_APPEARS_SHOWED", 0), 1);
  }
}

TEST_F(LevelHint, TheLostBoxSignShowsFromTheBoxControllersWordToTheLevelsEnd) {
  Open(Yard());
  // The sign starts inactive, so the search has to include inactive objects, hence the true.
  auto* sign = engine::GameObject::FindObjectOfType<HintBoxFail>(true);
  ASSERT_NE(sign, nullptr);
  EXPECT_FALSE(sign->gameObject()->activeSelf());
  EventManager::DispatchEvent(GameControllers::BoxController::FAIL_LEVEL);
  EXPECT_TRUE(sign->gameObject()->activeSelf());
  // Three seconds pass to show that the sign has no timeout of its own; the end of the level takes
  // it down.
  Run(3);
  EXPECT_TRUE(sign->gameObject()->activeSelf());
  EventManager::DispatchEvent(GameEvents::GAME_OVER);
  EXPECT_FALSE(sign->gameObject()->activeSelf());
  sign->Show();
  EXPECT_TRUE(sign->gameObject()->activeSelf());
  sign->Hide();
  EXPECT_FALSE(sign->gameObject()->activeSelf());
}

class Hints : public ::testing::Test {
 protected:
  // Sounds and the event manager come before any hint, since the hints tested here play sounds and
  // answer dispatched events.
  void SetUp() override {
    GameSounds::Register();
    CreateSceneEventManager();
    canvas = engine::GameObject::Create("Canvas");
  }
  // Runs to a point in time since the start, not for a duration: RunTo(0.5) and then RunTo(1.0) is
  // one second in all. It counts real time, so it also ends while the time scale is 0. The small
  // margin keeps rounding in the summed 0.02 steps from adding a frame.
  void RunTo(double seconds) {
    while (engine::Time::realtimeSinceStartup() < seconds - 1e-9) world.Frame(0.02);
  }
  engine::World world;
  engine::GameObject* canvas = nullptr;
};

TEST_F(Hints, TheHealthHintPopsUpWithItsSoundAndSinksAtTheEnd) {
  HintHP* hint = HintHP::Create(canvas);
  EXPECT_FALSE(hint->gameObject()->activeSelf());
  hint->ShowHint();
  EXPECT_TRUE(hint->gameObject()->activeSelf());
  EXPECT_TRUE(hint->audioSource->isPlaying());
  RunTo(0.5);
  EXPECT_EQ(hint->animator->currentState(), "Show");
  EventManager::DispatchEvent(GameEvents::GAME_OVER);
  RunTo(1.0);
  EXPECT_EQ(hint->animator->currentState(), "Hide");
  EXPECT_TRUE(hint->gameObject()->activeSelf());  // sunk away, still there
  EXPECT_NEAR(hint->transform().localScale().x, 0, 1e-3);
}

TEST_F(Hints, AMovingLabelSlidesItsWayAndAnUnknownWayStandsStill) {
  struct Row {
    int vector;
    const char* state;
  };
  // 7 is none of the four ways; the cast lets it through, and the label must then stand still.
  for (const Row& r : {Row{0, "Up"}, Row{1, "Down"}, Row{2, "Right"}, Row{3, "Left"}, Row{7, "Still"}}) {
    HintMovingLabel* hint = HintMovingLabel::Create(canvas, static_cast<HintMovingLabel::VectorMovingHint>(r.vector));
    hint->Show("THIS WAY");
    EXPECT_TRUE(hint->gameObject()->activeSelf());
    EXPECT_EQ(hint->label->text(), "THIS WAY");
    // The animator enters its state on a frame, so one has to run before the state is read.
    world.Frame(0.02);
    EXPECT_EQ(hint->animator->currentState(), r.state) << r.vector;
    hint->Hide();
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    // Switched off, it goes as well.
    hint->Show("AGAIN");
    hint->setEnabled(false);
    EXPECT_FALSE(hint->gameObject()->activeSelf());
  }
}

TEST_F(Hints, TheDronesBubbleLeansWithTheDronesDepth) {
  // The three points lie on one line, 3 degrees for each unit of depth: (5 - z) * 3 gives 0, 15
  // and 30.
  EXPECT_FLOAT_EQ(CloudDrone::Tilt(5), 0);
  EXPECT_FLOAT_EQ(CloudDrone::Tilt(0), 15);
  EXPECT_FLOAT_EQ(CloudDrone::Tilt(-5), 30);
  engine::GameObject* drone = engine::GameObject::Create("Quadrocopter");
  drone->transform().setPosition(glm::vec3(2, 1, -5));
  CloudDrone* cloud = CloudDrone::Create(&drone->transform());
  // ShowNow skips the half-second wait of Show, so a single frame is enough to apply the tilt for
  // z = -5.
  cloud->ShowNow();
  world.Frame(0.02);
  EXPECT_NEAR(cloud->rectTransform->eulerAngles().z, 30, 1e-3);
  EXPECT_NEAR(cloud->rectTransform->eulerAngles().y, 90, 1e-3);
  // The bubble leans back towards the level camera (which looks down +z), the more the nearer.
  const glm::vec3 facing = -cloud->bubble->transform().forward();
  // The visible side is opposite to forward. Negative z turns it towards the camera and positive y
  // tips it upwards.
  EXPECT_LT(facing.z, -0.3f);
  EXPECT_GT(facing.y, 0.3f);
}

TEST_F(Hints, TheDronesBubbleShowsAfterHalfASecondAndHidesAtTheFirstPendingHide) {
  engine::GameObject* drone = engine::GameObject::Create("Quadrocopter");
  CloudDrone* cloud = CloudDrone::Create(&drone->transform());
  auto shown = [&] { return cloud->bubble->activeSelf(); };
  EXPECT_FALSE(shown());
  // Called at 0, this shows the bubble at 0.5 and hides it at 2.5. The checks sit one 0.02 frame
  // either side of those times.
  cloud->Show();
  RunTo(0.48);
  EXPECT_FALSE(shown());
  RunTo(0.52);
  EXPECT_TRUE(shown());
  EXPECT_TRUE(cloud->audioSource->isPlaying());
  RunTo(1.0);
  // The second call doesn't cancel the first one's hide, so the bubble goes at 2.5 although this
  // call's own hide is still pending.
  cloud->Show();  // again while shown: its hide comes at 3.5
  RunTo(2.48);
  EXPECT_TRUE(shown());
  RunTo(2.52);
  EXPECT_FALSE(shown());  // the first one's hide
  RunTo(3.0);
  // A pause holds the second's pending calls.
  engine::Time::setTimeScale(0);
  RunTo(8);
  EXPECT_FALSE(shown());
  engine::Time::setTimeScale(1);
  // Game time stood at 3.0 during the pause, so the second hide is due at 8.5 in real time. It
  // meets a bubble already hidden and changes nothing.
  RunTo(9);
  EXPECT_FALSE(shown());
}

TEST_F(Hints, ARowOfBubblesStepsToTheLastAndStays) {
  CloudSlider* row = CloudSlider::Create(nullptr, glm::vec3(0, 1, 6), {"1", "2", "3"});
  // The row picks its first bubble when it starts, which takes a frame.
  world.Frame(0.02);
  auto shown = [&] {
    std::string s;
    for (engine::GameObject* c : row->clouds) s += c->activeSelf() ? 'x' : '.';
    return s;
  };
  EXPECT_EQ(shown(), "x..");
  row->nextCloud();
  EXPECT_EQ(shown(), ".x.");
  row->nextCloud();
  row->nextCloud();  // no wrap
  EXPECT_EQ(shown(), "..x");
  EXPECT_EQ(row->currentCloud, 2);

  // A row with no bubbles has no last one to step to: both calls must cope with the empty list and
  // leave the index at 0.
  auto* empty = engine::GameObject::Create("Empty")->AddComponent<CloudSlider>();
  world.Frame(0.02);
  empty->nextCloud();
  empty->updateStateClouds();
  EXPECT_EQ(empty->currentCloud, 0);
}

class CloudLook : public OffscreenRenderTest {
 protected:
  static void SetUpTestSuite() { OpenWindow(320, 240); }
  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running, so nothing is drawn without a GL
    // context.
    if (!window->hasGL()) GTEST_SKIP() << "no GL context offscreen";
    StartDrawing(true);  // world text is drawn with the interface
    CloudGameObject::ResetForTests();
  }
};

TEST_F(CloudLook, AWhitePanelWithDarkTextFacesTheLevelCamera) {
  engine::Camera* cam = AddMainCamera(glm::vec4(0.36f, 0.45f, 0.26f, 1));
  cam->fieldOfView = 30;
  // Where the level camera looks from: above and behind, 60 degrees down.
  cam->transform().setEulerAngles(glm::vec3(60, 0, 0));
  // Three units back along the view from (0, 0.5, 0), which is about (0, 3.1, -1.5). The camera
  // looks at a point half a unit above the bubble's origin.
  cam->transform().setPosition(glm::vec3(0, 0.5f, 0) - cam->transform().forward() * 3.0f);
  CloudGameObject* cloud = CloudGameObject::Create(nullptr, glm::vec3(0, 0, 0));
  cloud->ShowText("10");
  cloud->Enable();
  engine::Image img = Frame();
  img.SavePNG(OutputPath("cloud.png"));
  // The middle of the panel: white around the dark digits.
  int white = 0, ink = 0;
  for (int y = 70; y < 110; ++y)
    for (int x = 120; x < 200; ++x) {
      const glm::u8vec4 p = img.At(x, y);
      // Each comparison adds 0 or 1. Blended edge pixels count as neither, and nor does the
      // background, about (92, 115, 66): its red is just above the ink limit of 90.
      white += p.r > 230 && p.g > 230 && p.b > 220;
      ink += p.r < 90 && p.g < 90 && p.b < 110;
    }
  // The sampled block is 80 by 40, or 3200 pixels, so the limits leave ample room for blended
  // edges.
  EXPECT_GT(white, 1000);
  EXPECT_GT(ink, 100);
}

}  // namespace
