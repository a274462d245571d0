// Bars: the strip's clamping and its glide in real time, segment bars stepped and clicked.
#include "engine/widgets/UIImage.h"
#include "ui/UiFixture.h"
#include "ui/framework/ProgressbarCircle.h"
#include "ui/framework/ProgressbarSegment.h"
#include "ui/framework/ProgressbarStrip.h"
#include "ui/framework/SegmentProgressbar.h"

namespace {

// Strip builds a bar that is ready to use and Glide records its fill frame by frame, so a test can
// compare a whole movement with a list of expected values.
class ProgressbarTest : public UiFixture {
 protected:
  ProgressbarStrip* Strip(float start = 1) {
    engine::GameObject* g =
        engine::ui::Node("Bar", canvas->gameObject(), glm::vec2(200, 20), glm::vec2(0), glm::vec2(0.5f));
    // Kept inactive until the image and the start value are set, because the bar shows
    // lastProgress when it becomes active.
    g->SetActive(false);
    auto* fill =
        engine::ui::Image("Fill", g, glm::vec2(200, 20), glm::vec2(0), glm::vec4(1))->GetComponent<engine::UIImage>();
    fill->type = engine::ImageType::Filled;
    auto* bar = g->AddComponent<ProgressbarStrip>();
    bar->progressStrip = fill;
    bar->lastProgress = start;
    g->SetActive(true);
    return bar;
  }
  // Fill shown at each step of 0.02 s of real time.
  std::vector<float> Glide(ProgressbarStrip* bar, int steps) {
    // The fill before the first frame is recorded too, so the result holds steps + 1 values.
    std::vector<float> out{bar->progressStrip->fillAmount};
    for (int i = 0; i < steps; ++i) {
      Frame(0.02);
      out.push_back(bar->progressStrip->fillAmount);
    }
    return out;
  }
};

void ExpectFills(const std::vector<float>& got, const std::vector<float>& want, const char* what) {
  // A size mismatch leaves this helper before the loop could index past the shorter list. The
  // calling test itself goes on.
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << what << " at step " << i;
}

}  // namespace

TEST_F(ProgressbarTest, AStripShowsItsValueClampedAndFractionsByRealDivision) {
  ProgressbarStrip* bar = Strip(0.4f);
  EXPECT_FLOAT_EQ(bar->progressStrip->fillAmount, 0.4f) << "the start value shows at creation";
  // The cases run in order on one bar, but each sets the fill outright, so none leans on the one
  // before. Lambdas without captures convert to the plain function pointer.
  struct Case {
    const char* what;
    void (*set)(ProgressbarStrip*);
    float fill;
  };
  // The argument's type picks the overload: the integer 50 is a percent and gives 0.5, while a
  // float is taken as a fraction and clamped, so 1.5f gives 1. For 4 of 6, integer division would
  // give 0 instead of 0.667.
  const Case cases[] = {
      {"above 1 fills it", [](ProgressbarStrip* b) { b->progress(1.5f); }, 1},
      {"below 0 empties it", [](ProgressbarStrip* b) { b->progress(-0.2f); }, 0},
      {"a percent is a fraction", [](ProgressbarStrip* b) { b->progress(50); }, 0.5f},
      {"a count of a total", [](ProgressbarStrip* b) { b->progress(4, 6); }, 4.0f / 6},
      {"a zero total shows it empty", [](ProgressbarStrip* b) { b->progress(3, 0); }, 0},
  };
  for (const Case& c : cases) {
    c.set(bar);
    EXPECT_NEAR(bar->progressStrip->fillAmount, c.fill, 1e-6) << c.what;
  }
  // resetSize goes back to lastProgress, which is still the 0.4 given at creation, since the plain
  // calls above changed the fill alone.
  bar->resetSize();
  EXPECT_FLOAT_EQ(bar->progressStrip->fillAmount, 0.4f) << "plain values are not kept";
}

TEST_F(ProgressbarTest, AGlideStepsEveryRealTwentiethAndLandsOnItsTarget) {
  ProgressbarStrip* bar = Strip(0);
  // A step lasts 0.02 s, so 0.05 s is 2.5 steps, rounded up to 3. The float 0.1f lies slightly
  // above 0.1, and a bare round-up of its quotient would give 6 instead of 5.
  EXPECT_EQ(bar->StepsFor(0.05f), 3);
  EXPECT_EQ(bar->StepsFor(0.1f), 5) << "a float's last bit adds no step";
  // Each step adds 0.02 / 0.05 = 0.4 of the way: 0.4, 0.8, and then 1 rather than 1.2. The fourth
  // frame shows that it stays there.
  bar->progress(1.0f, true, 0.05f);
  ExpectFills(Glide(bar, 4), {0, 0.4f, 0.8f, 1, 1}, "0.05 s: three steps, then the target");
  // Paused, it glides on.
  engine::Time::setTimeScale(0);
  // Two steps of 0.25 lead from 1 down to 0.5, although scaled time stands still.
  bar->progress(0.5f, true, 0.04f);
  ExpectFills(Glide(bar, 2), {1, 0.75f, 0.5f}, "real time, while paused");
  // A glide keeps its target in lastProgress, unlike a plain value.
  EXPECT_FLOAT_EQ(bar->lastProgress, 0.5f);
}

TEST_F(ProgressbarTest, ANewGlideStartsWhereTheLastStoodAndHidingLandsIt) {
  ProgressbarStrip* bar = Strip(0);
  bar->progress(1.0f, true, 0.1f);
  Frame(0.02);
  Frame(0.02);
  // Two of five steps are done, so this is about 0.4. It is read rather than written out, because
  // the point is that the next call leaves it unchanged.
  const float mid = bar->progressStrip->fillAmount;
  bar->progress(0.0f, true, 0.04f);
  EXPECT_NEAR(bar->progressStrip->fillAmount, mid, 1e-6) << "the new glide starts from where the old one stood";
  // No frame has run since the last call, so this glide replaces one that has not yet moved.
  // Hiding the bar ends it, and showing it again puts up the target without a frame in between.
  bar->progress(0.9f, true, 0.25f);
  bar->gameObject()->SetActive(false);
  bar->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(bar->progressStrip->fillAmount, 0.9f) << "hidden mid-glide, it shows its target";
  EXPECT_FALSE(bar->animating());
}

TEST_F(ProgressbarTest, SegmentBarsStepClickAndRoundToEven) {
  engine::GameObject* g =
      engine::ui::Node("Volume", canvas->gameObject(), glm::vec2(200, 20), glm::vec2(0), glm::vec2(0.5f));
  auto* bar = g->AddComponent<ProgressbarSegment>();
  // Segment i gets the value 10 * (i + 1), so segments[2] below is the one of 30 and segments[3]
  // the one of 40.
  for (int v = 10; v <= 100; v += 10) {
    engine::GameObject* s =
        engine::ui::Node("Segment" + std::to_string(v), g, glm::vec2(10), glm::vec2(0), glm::vec2(0.5f));
    auto* seg = s->AddComponent<SegmentProgressbar>();
    seg->progress = v;
    seg->activeState = engine::ui::Node("On", s, glm::vec2(5), glm::vec2(0), glm::vec2(0.5f));
    seg->unactiveState = engine::ui::Node("Off", s, glm::vec2(5), glm::vec2(0), glm::vec2(0.5f));
    bar->segments.push_back(seg);
  }
  std::vector<float> told;
  // 0.125 of 100 is 12.5, a tie that rounding half up would turn into 13. The segments are in the
  // list before init runs.
  bar->init(Utils::Delegates::CallbackFloatPrm([&told](float f) { told.push_back(f); }), 0.125f);
  EXPECT_EQ(bar->currentProgress, 12) << "12.5 goes to the even neighbour";
  EXPECT_TRUE(told.empty()) << "init does not tell";
  struct Step {
    const char* what;
    float from;
    void (*act)(ProgressbarSegment*);
    int to;
  };
  // A step is 10. From 95 the next would be 105, which is refused whole: the bar stays at 95
  // instead of stopping at 100. Down from 95 gives 85.
  const Step steps[] = {
      {"next at the top does nothing", 1.0f, [](ProgressbarSegment* b) { b->nextSegment(); }, 100},
      {"last at the bottom does nothing", 0.0f, [](ProgressbarSegment* b) { b->lastSegment(); }, 0},
      {"next from 95 would pass the top", 0.95f, [](ProgressbarSegment* b) { b->nextSegment(); }, 95},
      {"last from 95", 0.95f, [](ProgressbarSegment* b) { b->lastSegment(); }, 85},
      {"a click on a segment takes its value", 0.5f, [](ProgressbarSegment* b) { b->segments[2]->clickSegment(); }, 30},
  };
  for (const Step& s : steps) {
    bar->SetProgress(s.from);
    s.act(bar);
    EXPECT_EQ(bar->currentProgress, s.to) << s.what;
  }
  // Five cases but two reports: SetProgress is silent, and so are the three refused steps. Values
  // are reported as fractions, 85 as 0.85.
  EXPECT_EQ(told, (std::vector<float>{0.85f, 0.3f}));
  EXPECT_TRUE(bar->segments[2]->lit()) << "30 lights the segment of 30";
  EXPECT_FALSE(bar->segments[3]->lit());
  bar->selectProgress(30);
  EXPECT_EQ(told.size(), 2u) << "the same value again tells nothing";
  // A segment is lit once the bar reaches its value, so one less than 30 must switch it off
  // together with its active picture.
  bar->selectProgress(29);
  EXPECT_FALSE(bar->segments[2]->lit()) << "and 29 leaves it dark";
  EXPECT_FALSE(bar->segments[2]->activeState->activeSelf());
}

TEST_F(ProgressbarTest, ACircleFillsByRatioAndAZeroTotalIsEmpty) {
  auto* img = engine::ui::Image("Ring", canvas->gameObject(), glm::vec2(50), glm::vec2(0), glm::vec4(1))
                  ->GetComponent<engine::UIImage>();
  auto* circle = img->gameObject()->AddComponent<ProgressbarCircle>();
  circle->strip = img;
  // One of four must give 0.25; integer division would leave the ring empty.
  circle->progress(1, 4);
  EXPECT_FLOAT_EQ(img->fillAmount, 0.25f);
  // The ring stood at 0.25, so an empty one now shows that a zero total sets the fill and does not
  // merely skip the update.
  circle->progress(1, 0);
  EXPECT_FLOAT_EQ(img->fillAmount, 0);
}
