/*
 * Drives the on-screen steering controls with made-up finger events and checks which turn events
 * come out, in what order, and what the knob, hint and marks show meanwhile. A finger event goes
 * through the input queue, one frame delivers it to the control under that point, and the
 * resulting turns are read back from the event bus. One fixture opens a whole level as on a phone;
 * the other puts single controls on a bare canvas with a movement object. Both depend on global
 * switches for platform, play and time, so these must be set before the touch or the scene opening
 * they affect.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_events.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasSystem.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "engine/widgets/UIProbe.h"
#include "foundation/EventManager.h"
#include "foundation/SceneSetup.h"
#include "foundation/StateItemForPlatform.h"
#include "level/input/ButtonOnlySelectState.h"
#include "level/input/ButtonSelectController.h"
#include "level/input/GamepadController.h"
#include "level/input/VirtualJoystickLeftRight.h"
#include "level/input/VirtualJoystik.h"
#include "level/input/VirtualJoystikBrisk.h"
#include "level/input/VirtualJoystikVector.h"
#include "level/input/VirtualJoystikWithButtons.h"
#include "level/input/WindowSelectController.h"
#include "level/mower/MoveController.h"
#include "tests/level/LevelPlayFixture.h"
#include "tests/level/LevelTestAccess.h"

namespace {

// The event names counted as turns. Both fixtures filter by this list, so start, game-over and
// other traffic never reaches the expected sequences.
const char* const kTurns[] = {"rotateRight", "rotateLeft", "rotateUp", "rotateBottom"};
using Names = std::vector<std::string>;

// One finger on the screen, through the input layer's own event queue.
struct Finger {
  // Must be set before the first Send: calling an empty std::function throws. Each fixture points
  // it at its own way of running a frame.
  std::function<void()> frame;
  // SDL gives finger positions as fractions of the window, so the pixels are divided by the screen
  // size: x 400 on a screen 800 wide goes in as 0.5. The fixed finger id ties a down, its moves
  // and its up into one touch. Running a frame here gives each event a frame of its own, so no two
  // are handled together.
  void Send(Uint32 type, glm::vec2 px) {
    const glm::ivec2 size = engine::Input::ScreenSize();
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 3;
    e.tfinger.x = px.x / static_cast<float>(size.x);
    e.tfinger.y = px.y / static_cast<float>(size.y);
    engine::Input::Inject(e);
    frame();
  }
  void Down(glm::vec2 px) { Send(SDL_FINGERDOWN, px); }
  void Move(glm::vec2 px) { Send(SDL_FINGERMOTION, px); }
  void Up(glm::vec2 px) { Send(SDL_FINGERUP, px); }
  // Takes two frames, as the press and the release are sent separately.
  void Tap(glm::vec2 px) {
    Down(px);
    Up(px);
  }
};

// The screen point of a spot given in a control's own units.
glm::vec2 At(engine::GameObject* node, glm::vec2 local) {
  // The node must carry a RectTransform; the result is used without a check. Working in the
  // control's own units keeps the tests independent of where the layout puts it on the screen.
  return node->GetComponent<engine::RectTransform>()->LocalToScreen(local);
}

// The real level scene as a phone shows it.
class TouchLevel : public LevelPlayFixture {
 protected:
  // The platform flags are set here because Open builds the controls that suit them. The input
  // layer gets the display's size so that widget positions in screen pixels and the finger's
  // fractions refer to the same screen.
  void SetUp() override {
    LevelPlayFixture::SetUp();
    StateItemForPlatform::PlatformInited = true;
    StateItemForPlatform::IsMobilePlatform = true;
    GamepadController::ResetState();
    engine::Input::SetScreenSize({engine::Screen::width(), engine::Screen::height()});
    finger_.frame = [this] { Frame(); };
  }
  // The flags are static and outlive the fixture, so they go back to false for whichever test runs
  // next.
  void TearDown() override {
    StateItemForPlatform::PlatformInited = false;
    StateItemForPlatform::IsMobilePlatform = false;
    GamepadController::ResetState();
    LevelPlayFixture::TearDown();
  }
  // Turns sent since the events were last cleared, oldest first, whether a finger or a command
  // caused them.
  Names Turns() const { return Only({kTurns[0], kTurns[1], kTurns[2], kTurns[3]}); }

  Finger finger_;
};

// Ten columns by four rows with no blocks, so nothing on the lawn gets in the way of the turns
// under test.
const std::string kOpen = Lawn({"_.........", "_.........", "_.........", "_........."},
                               {"..........", "..........", "..........", ".........."}, 0, 2);

// Offsets are measured from where the finger went down, not from the previous point. The moves are
// 100 right, 50 left, 80 up and 0, giving three turns and then none. Measured from the previous
// point, the last move would be 80 down and would add a rotateBottom.
TEST_F(TouchLevel, FirstRunSwipesFromWhereTheFingerWentDown) {
  Open(kOpen);
  ASSERT_NE(engine::UIProbe::Find("SwipeArea"), nullptr) << engine::UIProbe::Dump();
  EXPECT_EQ(engine::UIProbe::Find("StickWithArrows"), nullptr);
  ASSERT_NE(engine::UIProbe::Find("SwipeHint"), nullptr);

  engine::GameObject* area = engine::UIProbe::Find("SwipeArea");
  const glm::vec2 c = engine::UIProbe::Center(area);
  finger_.Down(c);
  EXPECT_EQ(engine::UIProbe::Find("SwipeHint"), nullptr);  // the first touch hides the hint
  EXPECT_TRUE(Turns().empty());
  finger_.Move(c + glm::vec2(100, 0));
  EXPECT_TRUE(Game::Started);  // the first direction starts the level
  const glm::vec2 trail = engine::UIProbe::Center(engine::UIProbe::Find("Trail"));
  EXPECT_NEAR(trail.x, c.x + 100, 1);  // the marker follows the finger
  EXPECT_NEAR(trail.y, c.y, 1);
  finger_.Move(c + glm::vec2(-50, 0));  // back past the start of the drag
  finger_.Move(c + glm::vec2(0, -80));  // screen y is down
  finger_.Move(c);                      // no offset: nothing
  finger_.Up(c);
  EXPECT_EQ(Turns(), (Names{"rotateRight", "rotateLeft", "rotateUp"}));
  EXPECT_EQ(Count("startGame"), 1);
  // The keyboard's way in is untouched: the command bus still steers.
  Command(Cmd::bottom);
  EXPECT_EQ(Turns().back(), "rotateBottom");
}

// Two separate gates are tried, the time scale and the movement's Block flag, each with a complete
// touch so that no finger stays down into the next part. The same drag with both gates open then
// gives one turn, which shows that the silence came from the gates and not from a bad gesture.
TEST_F(TouchLevel, FrozenOrLostPlaySendsNothing) {
  Open(kOpen);
  const glm::vec2 c = engine::UIProbe::Center(engine::UIProbe::Find("SwipeArea"));
  Command(Cmd::right);
  EXPECT_EQ(engine::UIProbe::Find("SwipeHint"), nullptr);  // the start hides the hint as well
  // Forgets the turn caused by the command above, so that Turns() below counts the finger's alone.
  events_.clear();

  engine::Time::setTimeScale(0);
  finger_.Down(c);
  finger_.Move(c + glm::vec2(0, 100));
  finger_.Up(c + glm::vec2(0, 100));
  engine::Time::setTimeScale(1);
  MoveController::Block = true;
  finger_.Down(c);
  finger_.Move(c + glm::vec2(0, 100));
  finger_.Up(c + glm::vec2(0, 100));
  MoveController::Block = false;
  EXPECT_TRUE(Turns().empty());
  finger_.Down(c);
  finger_.Move(c + glm::vec2(0, 100));
  finger_.Up(c + glm::vec2(0, 100));
  EXPECT_EQ(Turns(), (Names{"rotateBottom"}));
}

TEST_F(TouchLevel, ChoosingClassicSwapsTheControlsAtOnceAndIsStored) {
  Open(kOpen);
  engine::GameObject* w = engine::GameObject::Create("WindowSelectController");
  w->AddComponent<engine::RectTransform>();
  auto* window = w->AddComponent<WindowSelectController>();
  // The marks are plain children made by hand; the window switches them on and off to show the
  // current choice.
  window->iconSelectClassic = engine::GameObject::Create("MarkClassic", &w->transform());
  window->iconSelectRecomended = engine::GameObject::Create("MarkRecomended", &w->transform());
  window->Close();
  EXPECT_FALSE(WindowSelectController::Opened());

  // A button anywhere opens it.
  engine::GameObject* b = engine::GameObject::Create("ChangeControls");
  b->AddComponent<engine::Button>();
  b->AddComponent<ButtonSelectController>();
  b->GetComponent<engine::Button>()->Press();
  ASSERT_TRUE(WindowSelectController::Opened());
  EXPECT_TRUE(window->iconSelectRecomended->activeSelf());
  EXPECT_FALSE(window->iconSelectClassic->activeSelf());

  window->SelectClassicController();
  // Classic is stored as 0. The fallback of -1 keeps a missing entry from passing for that choice.
  EXPECT_EQ(store_.GetInt("TYPE_CONTROLLER", -1), 0);
  EXPECT_EQ(Count("UPDATE_CONTROLLER"), 1);
  EXPECT_TRUE(WindowSelectController::Opened());
  EXPECT_TRUE(window->iconSelectClassic->activeSelf());
  EXPECT_FALSE(window->iconSelectRecomended->activeSelf());
  // The swap is looked for after one frame, without reopening the level.
  Frame();
  EXPECT_EQ(engine::UIProbe::Find("SwipeArea"), nullptr);
  ASSERT_NE(engine::UIProbe::Find("StickWithArrows"), nullptr);
  window->SelectClassicController();  // already chosen: closes
  EXPECT_FALSE(WindowSelectController::Opened());
  EXPECT_EQ(Count("UPDATE_CONTROLLER"), 1);
  engine::GameObject::Destroy(w);
}

// The way changes when the offset across the current one passes 64. Running right, 60 across stays
// right and 70 turns up, although 100 to the right is still the larger offset. Running up, 30
// across stays up. A turn is sent for the press and for each move even when the way is unchanged,
// hence four events; the release sends none.
TEST_F(TouchLevel, StoredClassicStickWithArrowsTurnsPastTheSwitchDistance) {
  // Stored before Open, since the choice of controls is made as the scene comes up.
  store_.SetInt("TYPE_CONTROLLER", 0);
  Open(kOpen);
  EXPECT_EQ(engine::UIProbe::Find("SwipeArea"), nullptr);
  engine::GameObject* pad = engine::UIProbe::Find("StickWithArrows");
  ASSERT_NE(pad, nullptr);
  auto* stick = pad->GetComponent<VirtualJoystikWithButtons>();

  finger_.Down(At(pad, {100, 0}));
  EXPECT_TRUE(stick->rightButton->tapState->gameObject()->activeSelf());
  finger_.Move(At(pad, {100, 60}));  // running right, 60 sideways: still right
  finger_.Move(At(pad, {100, 70}));  // past 64: up
  EXPECT_TRUE(stick->upButton->tapState->gameObject()->activeSelf());
  EXPECT_FALSE(stick->rightButton->tapState->gameObject()->activeSelf());
  finger_.Move(At(pad, {30, 50}));  // running up
  // The tolerance absorbs the rounding on the trip from local units to screen fractions and back.
  EXPECT_NEAR(stick->point->anchoredPosition().x, 30, 0.5f);
  finger_.Up(At(pad, {30, 50}));
  EXPECT_EQ(stick->point->anchoredPosition(), glm::vec2(0));
  EXPECT_FALSE(stick->upButton->tapState->gameObject()->activeSelf());
  EXPECT_EQ(Turns(), (Names{"rotateRight", "rotateRight", "rotateUp", "rotateUp"}));
}

TEST_F(TouchLevel, ComputersGetNoTouchControls) {
  // Overrides what SetUp chose, and has to come before Open to have an effect.
  StateItemForPlatform::IsMobilePlatform = false;
  Open(kOpen);
  EXPECT_EQ(engine::GameObject::Find("TouchControls"), nullptr);
}

// A control alone on a canvas, steering a movement with no level behind it.
class TouchControl1 : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Input::Reset();
    engine::CanvasSystem::Instance().Reset();
    world_.AddSystem(&input_);
    Game::Started = false;
    LevelTestAccess::SetPlaying(false);
    MoveController::Block = false;
    CreateSceneEventManager();
    // The observer is installed globally and captures this fixture, so TearDown must remove it
    // before turns_ is destroyed.
    EventManager::SetDispatchObserver([this](const std::string& e) {
      for (const char* t : kTurns)
        if (e == t) turns_.push_back(e);
    });
    moves_ = engine::GameObject::Create("Moves")->AddComponent<MoveController>();
    canvas_ = engine::GameObject::Create("Canvas");
    canvas_->AddComponent<engine::Canvas>();
    engine::Input::SetScreenSize({engine::Screen::width(), engine::Screen::height()});
    finger_.frame = [this] { world_.Frame(1.0 / 60); };
  }
  void TearDown() override {
    EventManager::SetDispatchObserver(nullptr);
    engine::Time::setTimeScale(1);
    engine::Input::Reset();
  }
  // A 400-unit square with a knob at its centre.
  template <class T>
  T* Control(const char* name) {
    // The image has to be a raycast target for touches to land on it. T needs the members
    // moveController and point; both are filled in before the first frame runs. Local coordinates
    // reach from -200 to 200 each way, with the knob at 0.
    engine::GameObject* g = engine::ui::Image(name, canvas_, glm::vec2(400), glm::vec2(0), glm::vec4(1));
    g->GetComponent<engine::UIImage>()->raycastTarget = true;
    T* c = g->AddComponent<T>();
    c->moveController = moves_;
    c->point = engine::ui::Image("Knob", g, glm::vec2(40), glm::vec2(0), glm::vec4(1))
                   ->template GetComponent<engine::RectTransform>();
    world_.Frame(1.0 / 60);
    return c;
  }
  // This member hides the free function of the same name, so the call needs the leading :: to
  // reach it.
  glm::vec2 At(const engine::Component* c, glm::vec2 local) { return ::At(c->gameObject(), local); }

  engine::World world_;
  engine::InputSystem input_;
  MoveController* moves_ = nullptr;
  engine::GameObject* canvas_ = nullptr;
  Finger finger_;
  Names turns_;
};

// The free stick compares the two offsets: (-30, 120) goes up because 120 beats 30, while the
// sideways stick sees just -30 and goes left. Local y grows upwards, unlike screen y in the swipe
// test. Right and up need an offset above zero, so a tap on the centre falls to left or bottom.
TEST_F(TouchControl1, StickTakesTheLargerOffsetAndTheOneAxisStickOnlyItsAxis) {
  struct Case {
    glm::vec2 touch;
    const char* stick;
    const char* horizontal;
    const char* vertical;
  };
  const Case cases[] = {
      {{0, 0}, "rotateBottom", "rotateLeft", "rotateBottom"},  // no offset is neither right nor up
      {{120, 30}, "rotateRight", "rotateRight", "rotateUp"},
      {{-30, 120}, "rotateUp", "rotateLeft", "rotateUp"},
      {{50, -60}, "rotateBottom", "rotateRight", "rotateBottom"},
  };
  auto* stick = Control<VirtualJoystik>("Stick");
  auto* across = Control<VirtualJoystikVector>("Across");
  auto* along = Control<VirtualJoystikVector>("Along");
  along->typeScroll = VirtualJoystikVector::TypeScroll::vertical;
  for (const Case& c : cases) {
    // The casts give the list one element type; without them the mixed pointer types would not
    // compile.
    for (VirtualJoystik* s : {stick, static_cast<VirtualJoystik*>(across), static_cast<VirtualJoystik*>(along)}) {
      // The three overlap; bring the one under test to the top.
      s->transform().SetAsLastSibling();
      turns_.clear();
      finger_.Tap(At(s, c.touch));
      const char* want = s == stick ? c.stick : s == across ? c.horizontal : c.vertical;
      // Exactly one name is expected, so a release that sent a turn of its own would fail here.
      EXPECT_EQ(turns_, (Names{want})) << s->gameObject()->name() << " at " << c.touch.x << "," << c.touch.y;
      EXPECT_EQ(s->point->anchoredPosition(), glm::vec2(0));  // home again after the release
    }
  }
}

TEST_F(TouchControl1, StickWhilePausedOrLostMovesNothingOrOnlyTheKnob) {
  auto* stick = Control<VirtualJoystik>("Stick");
  // Started but not playing is what marks a lost level. The other tests of this fixture leave both
  // false, and there the controls do send turns.
  Game::Started = true;
  LevelTestAccess::SetPlaying(true);
  engine::Time::setTimeScale(0);
  finger_.Down(At(stick, {100, 0}));
  EXPECT_FALSE(stick->firstTouch);  // the first touch counts even while paused
  EXPECT_EQ(stick->point->anchoredPosition(), glm::vec2(0));
  // Ends the paused touch, so that the Down below begins a new one.
  finger_.Up(At(stick, {100, 0}));
  engine::Time::setTimeScale(1);
  LevelTestAccess::SetPlaying(false);  // the level was lost
  finger_.Down(At(stick, {100, 0}));
  EXPECT_NEAR(stick->point->anchoredPosition().x, 100, 0.5f);
  finger_.Up(At(stick, {100, 0}));
  EXPECT_TRUE(turns_.empty());
}

// Each tap turns a quarter from the last way sent: left of the knob's home is anticlockwise, right
// of it clockwise. Starting from up, four left taps go left, bottom, right, up. After the reset a
// right tap gives right, so it starts from up again; without the reset it would turn from right to
// bottom.
TEST_F(TouchControl1, TurnPadTurnsFromTheWayItSentLast) {
  auto* pad = Control<VirtualJoystikBrisk>("Brisk");
  for (int i = 0; i < 4; ++i) finger_.Tap(At(pad, {-80, 0}));
  EXPECT_EQ(turns_, (Names{"rotateLeft", "rotateBottom", "rotateRight", "rotateUp"}));
  turns_.clear();
  finger_.Tap(At(pad, {0, 0}));  // exactly at home counts as left
  finger_.Tap(At(pad, {80, 0}));
  finger_.Tap(At(pad, {80, 0}));
  EXPECT_EQ(turns_, (Names{"rotateLeft", "rotateUp", "rotateRight"}));  // from up: left, then clockwise twice
  turns_.clear();
  VirtualJoystikBrisk::ResetVector();  // the mower's revival
  finger_.Tap(At(pad, {80, 0}));
  EXPECT_EQ(turns_, (Names{"rotateRight"}));
}

// A diagonal button sends its vertical way unless that was the last one sent, and then its
// sideways way. So UpRight gives up, right, up; after bottom, BottomLeft gives left, UpLeft gives
// up and BottomRight gives bottom.
TEST_F(TouchControl1, EightButtonsIgnorePauseAndTurnOffTheLastWay) {
  auto* buttons = engine::GameObject::Create("Buttons")->AddComponent<VirtualJoystickLeftRight>();
  buttons->moveController = moves_;
  buttons->UpRight();
  buttons->UpRight();
  buttons->UpRight();
  EXPECT_EQ(turns_, (Names{"rotateUp", "rotateRight", "rotateUp"}));
  turns_.clear();
  buttons->Bottom();
  buttons->BottomLeft();
  buttons->UpLeft();
  buttons->BottomRight();
  EXPECT_EQ(turns_, (Names{"rotateBottom", "rotateLeft", "rotateUp", "rotateBottom"}));
}

// Both calls raise the alpha of the image they show to 1, from 0.1 and 0.3 here. Red, green and
// blue stay as they were, which is why the colour can be compared exactly.
TEST(ButtonOnlySelectState, TapAndUnTapKeepTheTint) {
  engine::World world;
  engine::GameObject* g = engine::GameObject::Create("Arrow");
  auto* s = g->AddComponent<ButtonOnlySelectState>();
  s->normalState = engine::GameObject::Create("Normal", &g->transform())->AddComponent<engine::UIImage>();
  s->tapState = engine::GameObject::Create("Tap", &g->transform())->AddComponent<engine::UIImage>();
  s->tapState->color = glm::vec4(0.2f, 0.3f, 0.4f, 0.1f);
  s->Tap();
  EXPECT_TRUE(s->tapState->gameObject()->activeSelf());
  EXPECT_FALSE(s->normalState->gameObject()->activeSelf());
  EXPECT_EQ(s->tapState->color, glm::vec4(0.2f, 0.3f, 0.4f, 1));
  s->normalState->setAlpha(0.3f);
  s->UnTap();
  EXPECT_FALSE(s->tapState->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(s->normalState->alpha(), 1);
}

}  // namespace
