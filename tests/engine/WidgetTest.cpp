// Interface widgets on scene objects: layout in a scaled reference resolution, clicks, hover,
// press and touch through the real pointer path, scroll views, canvas order, image fills,
// labels and the test probe.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasSystem.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextMesh.h"
#include "engine/widgets/UIImage.h"
#include "engine/widgets/UIProbe.h"

using namespace engine;

namespace {

// The fixture drives singletons and static settings shared by the whole test binary, so SetUp and
// TearDown both put the screen size, the queued vertices and the input back. The world is a
// member, so it is constructed before SetUp creates the canvas object. At 1280 x 720 the canvas
// scale is 1, which lets the tests state rectangles directly in pixels around the screen centre
// (640, 360).
class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Renderer2D::Instance().SetScreenSize({1280, 720});
    Renderer2D::Instance().Discard();
    CanvasSystem::Instance().Reset();
    Input::Reset();
    GameObject* g = GameObject::Create("Canvas");
    canvas = g->AddComponent<Canvas>();
  }
  // The right-to-left switch is static and SetUp does not clear it, so a test that left it on
  // would mirror the layouts of the tests that follow.
  void TearDown() override {
    RectTransform::SetRightToLeft(false);
    Renderer2D::Instance().Discard();
    Renderer2D::Instance().SetScreenSize({1280, 720});
    Input::Reset();
  }

  // A node with its rectangle: anchors at a point (both the same) unless given.
  GameObject* Node(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 pos = glm::vec2(0),
                   glm::vec2 anchor = glm::vec2(0.5f), glm::vec2 pivot = glm::vec2(0.5f)) {
    // A null parent means the fixture's canvas. Siblings created later are drawn later and
    // therefore lie on top, so the order of Node calls matters in the pointer tests.
    GameObject* g = GameObject::Create(name, parent ? &parent->transform() : &canvas->gameObject()->transform());
    auto* rt = g->AddComponent<RectTransform>();
    // With both anchors on one point the parent's size adds nothing, so sizeDelta is the full
    // width and height. Once a test spreads the anchors apart, sizeDelta becomes a difference from
    // the spanned size and may be negative.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->setAnchoredPosition(pos);
    return g;
  }
  Button* MakeButton(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 pos = glm::vec2(0)) {
    GameObject* g = Node(name, parent, size, pos);
    // The image gives the button something to draw and something for the pointer to hit; it is the
    // graphic whose colour the tests read through targetGraphic().
    g->AddComponent<UIImage>();
    return g->AddComponent<Button>();
  }
  // The object must have a RectTransform, since the lookup is dereferenced unchecked. The result
  // is in screen pixels with y growing downwards, while anchored positions have y growing upwards.
  static Rect2D Screen(GameObject* g) { return g->GetComponent<RectTransform>()->ScreenRect(); }

  World world;
  Canvas* canvas = nullptr;
};

// The checks are non-fatal, so a wrong rectangle reports each side that is off, labelled with the
// case it belongs to.
void ExpectRect(const Rect2D& r, float x, float y, float w, float h, const std::string& what) {
  EXPECT_NEAR(r.x, x, 1e-3) << what;
  EXPECT_NEAR(r.y, y, 1e-3) << what;
  EXPECT_NEAR(r.w, w, 1e-3) << what;
  EXPECT_NEAR(r.h, h, 1e-3) << what;
}

// Sums the areas of a plain triangle list, three vertices at a time. The absolute value keeps
// triangles of opposite winding from cancelling out, and overlapping triangles count twice, so a
// fill with gaps or overlaps misses its expected area.
float Area(const Vertex2D* v, int n) {
  float a = 0;
  for (int i = 0; i + 2 < n; i += 3) {
    const glm::vec2 p = v[i].position, q = v[i + 1].position, r = v[i + 2].position;
    a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
  }
  return a;
}

}  // namespace

TEST_F(WidgetTest, RectanglesFollowAnchorsPivotsAndTheScreen) {
  struct Case {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, size, pos;
    Rect2D expected;  // at 1280 x 720
  };
  // The corner cases show the flip of y: the top-left one hangs from (0, 0), and its position (10,
  // -20) moves it 10 right and 20 down. The bottom-right one puts its pivot at (1275, 715), so a
  // 50 x 50 box starts at (1225, 665). The stretched one spans 1280 x 720 and loses 40 each way,
  // which its centred pivot splits into margins of 20.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {540, 310, 200, 100}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {10, 20, 100, 50}},
      {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {50, 50}, {-5, 5}, {1225, 665, 50, 50}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}, {20, 20, 1240, 680}},
      {"moved up (y up)", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 100}, {590, 210, 100, 100}},
  };
  for (const Case& c : cases) {
    GameObject* g = Node(c.what, nullptr, c.size, c.pos);
    auto* rt = g->GetComponent<RectTransform>();
    // Node has put both anchors at the centre; these lines replace them before the rectangle is
    // read. No draw or frame runs in between, so ScreenRect has to work from the current fields.
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    ExpectRect(rt->ScreenRect(), c.expected.x, c.expected.y, c.expected.w, c.expected.h, c.what);
  }
  // Twice the reference resolution: everything twice as large, same places.
  Renderer2D::Instance().SetScreenSize({2560, 1440});
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
  // The node from the first case is laid out again without being touched: the centre is now (1280,
  // 720) and half the doubled size is 200 x 100, which gives the corner (1080, 620).
  ExpectRect(Screen(UIProbe::Find("centred")), 1080, 620, 400, 200, "centred at 2x");
  // A tall screen: matching the width keeps scale 1, matching the height doubles it.
  Renderer2D::Instance().SetScreenSize({1280, 1440});
  // The width ratio is 1280 / 1280 = 1 and the height ratio 1440 / 720 = 2; the two ends of the
  // setting pick one or the other.
  canvas->matchWidthOrHeight = 0;
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
  canvas->matchWidthOrHeight = 1;
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
}

TEST_F(WidgetTest, NodesThatFollowTheReadingOrderTakeTheirMirrorPlacesRightToLeft) {
  GameObject* row = Node("Row", nullptr, {400, 100});
  GameObject* yes = Node("Yes", row, {100, 50}, {-120, 10});
  GameObject* corner = Node("Corner", row, {60, 40}, {10, -5}, {0, 1}, {0, 1});
  GameObject* stays = Node("Stays", row, {50, 50}, {-120, 0});
  // This is the one node here with a graphic, so the leftmost vertex of a draw is the left edge of
  // its text. It spans 640 to 840 at first, and its left-aligned ink starts at 640.
  GameObject* digits = Node("Digits", row, {200, 30}, {100, -30});
  auto* count = digits->AddComponent<Text>();
  count->setText("120");
  count->alignment = TextAnchor::MiddleLeft;
  for (GameObject* g : {yes, corner, digits}) g->GetComponent<RectTransform>()->mirrorInRightToLeft = true;
  // Draw adds to whatever is already queued, so the lambda discards before drawing to measure this
  // draw alone, and again afterwards to leave the queue empty for the next measurement.
  const auto inkLeft = [&] {
    Renderer2D::Instance().Discard();
    CanvasSystem::Instance().Draw();
    float left = 1e9f;
    for (const Vertex2D& v : Renderer2D::Instance().Vertices()) left = std::min(left, v.position.x);
    Renderer2D::Instance().Discard();
    return left;
  };
  // The row spans x 440..840 on the screen, y 310..410.
  ExpectRect(Screen(yes), 470, 325, 100, 50, "left to right");
  ExpectRect(Screen(corner), 450, 315, 60, 40, "corner, left to right");
  EXPECT_FLOAT_EQ(inkLeft(), 640);
  RectTransform::SetRightToLeft(true);
  // The centre goes from 120 left of the row's middle to 120 right of it, from 520 to 760, so the
  // left edge becomes 710. The vertical place does not change.
  ExpectRect(Screen(yes), 710, 325, 100, 50, "mirrored across the row's middle");
  // Anchor, pivot and offset are mirrored together: the box hung 10 pixels inside the left edge at
  // 440, and now its right edge lies 10 inside 840, at 830, which puts its left edge at 770.
  ExpectRect(Screen(corner), 770, 315, 60, 40, "the top-left corner becomes the top-right one");
  ExpectRect(Screen(stays), 495, 335, 50, 50, "a node that does not follow stays");
  // The label now spans 440..640: its digits keep to the leading edge, now the right one.
  EXPECT_FLOAT_EQ(inkLeft(), 640 - count->preferredSize().x);
  RectTransform::SetRightToLeft(false);
  ExpectRect(Screen(yes), 470, 325, 100, 50, "back to left to right");
}

TEST_F(WidgetTest, ChildrenFollowTheirParentsScaleAndLocalPoints) {
  GameObject* panel = Node("Panel", nullptr, {200, 100});
  GameObject* fill = Node("Fill", panel, {0, 0});
  fill->GetComponent<RectTransform>()->Stretch();
  ExpectRect(Screen(fill), 540, 310, 200, 100, "fills its parent");
  // The scale belongs to the transform and leaves sizeDelta alone. The pivot is the panel's
  // centre, so the box grows evenly from 540..740 to 440..840 across and from 310..410 to 260..360
  // plus 100 below, down to 460.
  panel->transform().setLocalScale({2, 2, 1});
  ExpectRect(Screen(fill), 440, 260, 400, 200, "scaled with its parent around the pivot");
  // A touch at the panel's top-right corner in local units (y up, origin at the pivot).
  glm::vec2 local;
  // The conversion undoes the scale: the point lies 200 pixels right of the pivot and 100 above
  // it, which is (100, 50) in the panel's own units. It is asserted because the output has no
  // meaning if the call fails.
  ASSERT_TRUE(panel->GetComponent<RectTransform>()->ScreenPointToLocal({840, 260}, local));
  EXPECT_NEAR(local.x, 100, 1e-3);
  EXPECT_NEAR(local.y, 50, 1e-3);
  GameObject* plain = GameObject::Create("Plain", &panel->transform());  // no rectangle of its own
  // The width is 200 and not 400, because a frame's rectangle is in local units and leaves the
  // parent's scale out.
  EXPECT_NEAR(RectTransform::FrameOf(plain).rect.width, 200, 1e-3) << "a plain object fills its parent";
}

TEST_F(WidgetTest, ClickReachesEveryListenerInOrder) {
  Button* b = MakeButton("Ok", nullptr, {200, 80});
  std::vector<std::string> calls;
  // The listener is bound as an object and a member function, which is also how it is removed
  // below: the same pair has to identify it, so an equal pair built afresh must match.
  struct Listener {
    std::vector<std::string>* calls;
    void First() { calls->push_back("first"); }
    void Second() { calls->push_back("second"); }
  } l{&calls};
  b->onClick.AddListener({&l, &Listener::First});
  b->onClick.AddListener({&l, &Listener::Second});
  ASSERT_TRUE(UIProbe::Click("Ok"));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  b->onClick.RemoveListener({&l, &Listener::First});
  calls.clear();
  UIProbe::Click("Ok", /*touch=*/true);
  EXPECT_EQ(calls, (std::vector<std::string>{"second"})) << "a tap clicks as well; the removed listener is gone";

  calls.clear();
  b->setInteractable(false);
  // Click reports that the node was found and pointed at, not that the button acted on it. That is
  // why it is true here although no listener runs.
  EXPECT_TRUE(UIProbe::Click("Ok"));
  // Press goes straight to the button without a pointer, so this shows that the interactable check
  // also guards the direct path.
  b->Press();
  EXPECT_TRUE(calls.empty()) << "a non-interactable button ignores clicks";
  EXPECT_EQ(b->state(), Button::State::Disabled);
  EXPECT_NEAR(b->targetGraphic()->drawColor().a, b->disabledColor.a, 1e-6);

  b->setInteractable(true);
  b->gameObject()->SetActive(false);
  EXPECT_FALSE(UIProbe::Click("Ok")) << "a hidden button is not there to click";
  EXPECT_TRUE(calls.empty());
}

TEST_F(WidgetTest, WhatLiesOnTopTakesThePointer) {
  Button* b = MakeButton("Under", nullptr, {200, 80});
  int clicks = 0;
  b->onClick.AddListener([&clicks] { ++clicks; });
  // The cover spans 440..840 by 160..560 and hides the button completely. Being the later sibling,
  // it takes the hit even though it has no click handler of its own.
  GameObject* cover = Node("Cover", nullptr, {400, 400});
  auto* img = cover->AddComponent<UIImage>();
  CanvasSystem& ui = CanvasSystem::Instance();
  const glm::vec2 c = UIProbe::Center(b->gameObject());
  ui.PointerDown(-1, c);
  ui.PointerUp(-1, c);
  EXPECT_EQ(clicks, 0) << "covered by an image drawn after it";
  img->raycastTarget = false;
  ui.PointerDown(-1, c);
  ui.PointerUp(-1, c);
  EXPECT_EQ(clicks, 1) << "an image that takes no pointer events lets it through";
  // The point lies outside both nodes. The canvas itself does not count as a hit, so empty space
  // gives null.
  EXPECT_EQ(ui.Raycast({5, 5}), nullptr);
}

TEST_F(WidgetTest, HoverAndPressChangeTheLookAndReleaseOutsideDoesNotClick) {
  Button* b = MakeButton("Play", nullptr, {200, 80});
  auto* events = b->gameObject()->AddComponent<PointerEvents>();
  std::vector<std::string> log;
  events->onPointerEnter.AddListener([&log](const PointerEventData&) { log.push_back("enter"); });
  events->onPointerExit.AddListener([&log](const PointerEventData&) { log.push_back("exit"); });
  int clicks = 0;
  b->onClick.AddListener([&clicks] { ++clicks; });
  CanvasSystem& ui = CanvasSystem::Instance();
  const glm::vec2 c = UIProbe::Center(b->gameObject());
  // The pointer starts on empty space so that the next move is a real crossing into the button and
  // the enter event has a known cause.
  ui.PointerMove(-1, {10, 10});
  ui.PointerMove(-1, c);
  EXPECT_EQ(b->state(), Button::State::Highlighted);
  EXPECT_EQ(b->targetGraphic()->tint(), b->highlightedColor);
  ui.PointerMove(-1, c + glm::vec2(5, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"enter"})) << "moving within the button is no new enter";
  ui.PointerDown(-1, c);
  EXPECT_EQ(b->state(), Button::State::Pressed);
  // Leaving while pressed sends the exit right away. The release then finds the pointer off the
  // button, so there is no click and the look goes back to normal instead of highlighted.
  ui.PointerMove(-1, {10, 10});
  ui.PointerUp(-1, {10, 10});
  EXPECT_EQ(clicks, 0) << "released elsewhere";
  EXPECT_EQ(b->state(), Button::State::Normal);
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(WidgetTest, TouchControlHearsDownDragAndUp) {
  GameObject* stick = Node("Stick", nullptr, {300, 300});
  stick->AddComponent<UIImage>();
  auto* ev = stick->AddComponent<PointerEvents>();
  std::vector<std::string> log;
  // Builds one listener per event. The label is captured by value because it is a parameter of the
  // outer lambda and would be gone when the event fires; the log is captured by reference and
  // outlives the calls.
  auto put = [&log](const char* what) {
    return [&log, what](const PointerEventData& e) {
      log.push_back(std::string(what) + " " + std::to_string(static_cast<int>(e.position.x)));
    };
  };
  ev->onPointerDown.AddListener(put("down"));
  ev->onDrag.AddListener(put("drag"));
  ev->onPointerUp.AddListener(put("up"));
  ev->onPointerClick.AddListener(put("click"));
  // Two steps of 20 pixels give the positions 660 and 680. The release is still inside the stick,
  // which spans 490..790, so a click follows the drag; a node inside a scroll view behaves
  // differently.
  ASSERT_TRUE(UIProbe::Drag("Stick", {40, 0}, 2, /*touch=*/true));
  // 640 is the centre; the drag starts past the 10-pixel threshold.
  EXPECT_EQ(log, (std::vector<std::string>{"down 640", "drag 660", "drag 680", "up 680", "click 680"}));
}

TEST_F(WidgetTest, ScrollViewDragsItsContentWithinBounds) {
  GameObject* view = Node("View", nullptr, {300, 100});
  view->AddComponent<UIImage>();
  view->AddComponent<RectMask>();
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->vertical = false;
  // Anchor and pivot both sit at the middle of the left edge, so an anchored x of 0 lines the
  // content up with the viewport's left edge at 490. Scrolling towards the right end makes x
  // negative.
  GameObject* content = Node("Content", view, {900, 100}, {0, 0}, {0, 0.5f}, {0, 0.5f});
  scroll->content = content->GetComponent<RectTransform>();
  int clicks = 0;
  for (int i = 0; i < 9; ++i) {
    // Positions count from the content's centre at x 940. Item0 is centred at 540, Item2 ends
    // exactly at the viewport's right edge of 790, and Item3 begins there, so no part of it shows.
    Button* b = MakeButton("Item" + std::to_string(i), content, {100, 100}, {-400.0f + 100.0f * i, 0});
    b->onClick.AddListener([&clicks] { ++clicks; });
  }
  EXPECT_TRUE(UIProbe::Find("Item2"));
  EXPECT_FALSE(UIProbe::Find("Item3")) << "outside the viewport: clipped away";

  // The press lands on a button, yet the scroll view above it takes the drag over. The content
  // moves by the full 200 pixels, so the distance used up by the drag threshold is not lost.
  ASSERT_TRUE(UIProbe::Drag("Item1", {-200, 30}));
  EXPECT_EQ(clicks, 0) << "a drag is no click on the item it started on";
  EXPECT_NEAR(content->GetComponent<RectTransform>()->anchoredPosition().x, -200, 1e-3);
  EXPECT_NEAR(content->GetComponent<RectTransform>()->anchoredPosition().y, 0, 1e-3) << "vertical is off";
  EXPECT_TRUE(UIProbe::Find("Item4"));
  // The first drag has brought Item3 to x 640, where it can be grabbed. The lower bound is the
  // viewport width less the content width, 300 - 900 = -600, so the wish for -1200 stops there.
  ASSERT_TRUE(UIProbe::Drag("Item3", {-1000, 0}));
  EXPECT_NEAR(content->GetComponent<RectTransform>()->anchoredPosition().x, -600, 1e-3)
      << "clamped: the content's right edge stops at the viewport's";
  // At -600 the last item is centred at 1340 - 600 = 740, inside the viewport. The total of one
  // click also confirms that neither drag was counted.
  ASSERT_TRUE(UIProbe::Click("Item8"));
  EXPECT_EQ(clicks, 1) << "a plain tap still clicks";
}

TEST_F(WidgetTest, PersistentCanvasIsDrawnAndHitAboveSceneCanvases) {
  GameObject* sceneButton = MakeButton("SceneButton", nullptr, {400, 400})->gameObject();
  GameObject* g = GameObject::Create("Window", &Canvas::Persistent()->gameObject()->transform());
  g->AddComponent<RectTransform>()->sizeDelta = {200, 200};
  g->AddComponent<UIImage>()->color = {1, 0, 0, 1};
  // A later scene canvas with a higher order is still under the persistent one.
  GameObject* other = GameObject::Create("Other");
  other->AddComponent<Canvas>()->sortingOrder = 10;
  GameObject* top = GameObject::Create("High", &other->transform());
  top->AddComponent<RectTransform>()->sizeDelta = {300, 300};
  top->AddComponent<UIImage>()->color = {0, 1, 0, 1};

  CanvasSystem& ui = CanvasSystem::Instance();
  // The three boxes are centred on the same point with widths 200, 300 and 400, so moving left
  // uncovers them in turn: 640 is inside the window, 520 is left of its edge at 540, and 450 is
  // left of the next edge at 490.
  EXPECT_EQ(ui.Raycast({640, 360}), g);
  EXPECT_EQ(ui.Raycast({640 - 120, 360}), top);
  EXPECT_EQ(ui.Raycast({640 - 190, 360}), sceneButton);
  ui.Draw();
  const auto& batches = Renderer2D::Instance().SortedBatches();
  // Asserted before the indexing below. The batches come in ascending sort order, lowest first,
  // which is the reverse of the order in which the hits above are decided.
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[0].sortOrder, 0);
  EXPECT_EQ(batches[1].sortOrder, 10);
  EXPECT_EQ(batches[2].sortOrder, Canvas::kPersistentOrder);
  EXPECT_EQ(Renderer2D::Instance().Vertices()[batches[2].firstVertex].color, glm::vec4(1, 0, 0, 1));
}

TEST_F(WidgetTest, ImageFillsCoverTheirShareOfTheRectangle) {
  // The image stands alone, without a game object: Geometry needs just its fields and the
  // rectangle passed in.
  UIImage image;
  image.type = ImageType::Filled;
  const UIRect r{-50, -50, 100, 100};
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    float area;
    glm::vec2 inside;  // a point of the rectangle the fill must reach
    bool clockwise = true;
  };
  // The full area is 10000. The radial amounts are multiples of one eighth, and each 45-degree
  // slice from a side's middle to a corner covers 1250, so share of angle and share of area agree:
  // 0.625 is five slices, or 6250. The origins run bottom, right, top, left for radial fills.
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 0.5f, 5000, {-40, 0}},
      {FillMethod::Horizontal, 1, 0.25f, 2500, {40, 0}},
      {FillMethod::Vertical, 0, 0.3f, 3000, {0, -45}},
      {FillMethod::Vertical, 1, 0.3f, 3000, {0, 45}},
      {FillMethod::Radial360, 2, 0.25f, 2500, {25, 25}},  // from the top, clockwise: the top-right quarter
      {FillMethod::Radial360, 0, 0.5f, 5000, {-25, 0}},   // from the bottom, clockwise: the left half
      {FillMethod::Radial360, 0, 0.125f, 1250, {-10, -45}},
      {FillMethod::Radial360, 1, 0.75f, 7500, {0, -25}},
      {FillMethod::Radial360, 1, 0.75f, 7500, {0, 25}, false},  // from the right, anticlockwise over the top
      {FillMethod::Radial360, 0, 0.625f, 6250, {40, -10}, false},
      {FillMethod::Radial360, 3, 0, 0, {0, 0}},
      {FillMethod::Horizontal, 0, 1.5f, 10000, {45, 0}},  // clamped to full
  };
  for (const Case& c : cases) {
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillAmount = c.amount;
    image.fillClockwise = c.clockwise;
    // Room for six triangles. Geometry returns how many vertices it wrote, and the entries beyond
    // that count are uninitialised, so both checks stop at n.
    Vertex2D v[18];
    const int n = image.Geometry(r, v);
    EXPECT_NEAR(Area(v, n), c.area, 0.5f)
        << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
    if (c.area > 0) {
      // Area alone would accept a fill that grows from the wrong side, so a chosen point must also
      // lie in one of the triangles.
      bool hit = false;
      for (int i = 0; i + 2 < n; i += 3) {
        const glm::vec2 a = v[i].position, b = v[i + 1].position, d = v[i + 2].position, p = c.inside;
        const float s1 = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const float s2 = (d.x - b.x) * (p.y - b.y) - (d.y - b.y) * (p.x - b.x);
        const float s3 = (a.x - d.x) * (p.y - d.y) - (a.y - d.y) * (p.x - d.x);
        // A point is inside when it lies on the same side of all three edges. Both signs are
        // accepted because the winding may differ, and zero counts, so a point on a shared edge is
        // a hit.
        hit |= (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
      }
      EXPECT_TRUE(hit) << "fill " << static_cast<int>(c.method) << " origin " << c.origin << " misses its side";
    }
  }
  // The picture is cut, not squeezed: half the fill shows half the texture.
  image.fillMethod = FillMethod::Horizontal;
  image.fillOrigin = 0;
  image.fillAmount = 0.5f;
  Vertex2D v[18];
  image.Geometry(r, v);
  float maxU = 0;
  // A horizontal fill is a single quad, so its six vertices are the ones Geometry has written.
  for (int i = 0; i < 6; ++i) maxU = std::max(maxU, v[i].uv.x);
  EXPECT_FLOAT_EQ(maxU, 0.5f);
}

TEST_F(WidgetTest, LabelsAlignWrapAndAreRasterisedOnlyWhenChanged) {
  GameObject* g = Node("Title", nullptr, {300, 100});
  auto* label = g->AddComponent<Text>();
  label->setText("اقطع العشب");
  CanvasSystem& ui = CanvasSystem::Instance();
  Renderer2D& r2 = Renderer2D::Instance();
  ui.Draw();
  ASSERT_EQ(r2.SortedBatches().size(), 1u);
  float right = 0;
  for (const Vertex2D& v : r2.Vertices()) right = std::max(right, v.position.x);
  // The label spans 490..790. No right-to-left switch is set here, so the direction comes from the
  // text itself.
  EXPECT_FLOAT_EQ(right, 640 + 150) << "Arabic set left-aligned reads from the right edge";
  r2.Discard();

  label->setText("CUT THE GRASS");
  label->alignment = TextAnchor::MiddleCenter;
  ui.Draw();
  float left = 1e9f;
  right = 0;
  for (const Vertex2D& v : r2.Vertices()) left = std::min(left, v.position.x), right = std::max(right, v.position.x);
  EXPECT_NEAR((left + right) / 2, 640, 1) << "centred";
  r2.Discard();

  // Read after a draw, so the current text is already rasterised and the counter should stand
  // still from here.
  const int renders = label->rasterRenders();
  label->color = {1, 0, 0, 1};  // a colour is a tint, not a new raster
  for (int i = 0; i < 3; ++i) {
    ui.Draw();
    r2.Discard();
  }
  EXPECT_EQ(label->rasterRenders(), renders) << "unchanged labels cost no new raster";
  label->setText("CUT THE GRASS BEFORE THE FUEL RUNS OUT");
  ui.Draw();
  EXPECT_EQ(label->rasterRenders(), renders + 1);
  EXPECT_EQ(label->lineCount(), 2) << "wrapped at the label's width";
  label->wrap = false;
  // No draw follows the change of wrap, so the size must be worked out anew on request; 16 is the
  // height of one line, down from two.
  EXPECT_EQ(label->preferredSize().y, 16);
  r2.Discard();
}

TEST_F(WidgetTest, ProbeListsVisibleNodesWithTheirTexts) {
  GameObject* window = Node("Window", nullptr, {400, 300});
  window->AddComponent<UIImage>();
  GameObject* title = Node("Title", window, {300, 40}, {0, 100});
  title->AddComponent<Text>()->setText("LEVEL 3");
  MakeButton("Ok", window, {100, 40}, {0, -100})->setInteractable(false);
  GameObject* hidden = Node("Secret", window, {10, 10});
  hidden->AddComponent<Text>()->setText("HIDDEN");
  hidden->SetActive(false);
  const std::string dump = UIProbe::Dump();
  // The title's centre is 100 above the window's, at (640, 260), so its corner is (490, 240).
  // Finding substrings leaves the rest of the dump's format free to change.
  EXPECT_NE(dump.find("Window/Title [LEVEL 3] (490, 240, 300, 40)"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Window/Ok (590, 440, 100, 40) disabled"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("HIDDEN"), std::string::npos) << dump;
  EXPECT_EQ(UIProbe::Texts(), (std::vector<std::string>{"LEVEL 3"}));
  EXPECT_EQ(UIProbe::Find("Window/Title"), title);
  EXPECT_EQ(UIProbe::Find("Title"), title);
  EXPECT_EQ(UIProbe::Find("Secret"), nullptr);
}

TEST_F(WidgetTest, ScriptedPointerAndTouchReachButtonsThroughTheFrame) {
  Button* b = MakeButton("Go", nullptr, {200, 100}, {300, 0});  // centre at (940, 360)
  std::vector<std::string> clicks;
  b->onClick.AddListener([&clicks] { clicks.push_back("click"); });
  // Times are in seconds and the six frames of 0.1 cover 0.6, past the last event. The touch goes
  // down and up at 0.25 and 0.35, in different frames, so it has to be remembered from one frame
  // to the next.
  ScriptedInput script;
  script.Click(0.05, 940, 360);
  script.TouchDown(0.25, 3, 950, 370);
  script.TouchUp(0.35, 3, 950, 370);
  script.Click(0.45, 100, 100);  // empty space
  Input::SetScript(&script);
  for (int i = 0; i < 6; ++i) world.Frame(0.1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"click", "click"}));
  EXPECT_FALSE(b->hovered()) << "the mouse went elsewhere";
  // The script is a local variable, so Input must let go of its address before the test returns;
  // TearDown would come too late.
  Input::SetScript(nullptr);
}

TEST_F(WidgetTest, WorldTextIsDrawnWhereTheCameraSeesIt) {
  GameObject* cam = GameObject::Create("Camera");
  cam->setTag("MainCamera");
  cam->AddComponent<Camera>();
  GameObject* sign = GameObject::Create("Sign");
  sign->transform().setPosition({0, 0, 10});
  auto* mesh = sign->AddComponent<TextMesh>();
  mesh->setText("HELLO");
  CanvasSystem::Instance().Draw();
  Renderer2D& r2 = Renderer2D::Instance();
  ASSERT_EQ(r2.SortedBatches().size(), 1u);
  EXPECT_EQ(r2.SortedBatches()[0].sortOrder, TextMesh::kSortOrder);
  // The mean of the vertices stands in for the centre of the text, with 2 pixels of slack.
  glm::vec2 sum(0);
  for (const Vertex2D& v : r2.Vertices()) sum += v.position;
  sum /= static_cast<float>(r2.Vertices().size());
  EXPECT_NEAR(sum.x, 640, 2) << "centred on the screen";
  r2.Discard();
  sign->transform().setPosition({0, 0, -10});
  CanvasSystem::Instance().Draw();
  EXPECT_TRUE(r2.SortedBatches().empty()) << "behind the camera";
}

TEST_F(WidgetTest, WithNothingToDrawItTheBatchHoldsOneFrameOnly) {
  Node("Panel", nullptr, {200, 100})->AddComponent<UIImage>();
  // Queued every frame (as a capture does) with no renderer to draw it.
  CanvasSystem::Instance().Draw();
  const size_t oneFrame = Renderer2D::Instance().Vertices().size();
  ASSERT_GT(oneFrame, 0u);
  for (int i = 0; i < 50; ++i) {
    // The frame has to drop what the previous draw queued. Otherwise the batch would grow with
    // each pass, up to 51 times its size by the end.
    world.Frame(1.0 / 60);
    CanvasSystem::Instance().Draw();
  }
  EXPECT_EQ(Renderer2D::Instance().Vertices().size(), oneFrame);
}

TEST_F(WidgetTest, AFrameNothingShowsLaysOutAndDrawsNoInterface) {
  // Counts the calls and queues no vertices, so the counter is the one trace a draw of this node
  // leaves.
  struct CountingGraphic : Graphic {
    int draws = 0;
    void Draw(const UIFrame&, const UIDrawContext&) override { ++draws; }
  };
  auto* g = Node("Counted", nullptr, {100, 100})->AddComponent<CountingGraphic>();
  // No render system draws this world's frames (a headless run): the canvases are left alone,
  // while pointer events still reach the widgets.
  world.Frame(1.0 / 60);
  world.Frame(1.0 / 60);
  EXPECT_EQ(g->draws, 0);
  EXPECT_TRUE(Renderer2D::Instance().SortedBatches().empty());
  // No frame has laid the canvas out, so the hit test must work the layout out for itself.
  EXPECT_EQ(CanvasSystem::Instance().Raycast({640, 360}), g->gameObject());
  CanvasSystem::Instance().Draw();  // a capture or a test still draws on request
  EXPECT_EQ(g->draws, 1);
}
