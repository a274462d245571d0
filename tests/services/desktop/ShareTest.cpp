// Sharing on the desktop, drawn offscreen: the saved PNG is the finished frame with the share's
// text in it, a file is never written over, a folder that cannot be written gives the failure
// line; and the screen picture shows that same frame.
#include <gtest/gtest.h>
#include <unistd.h>


#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "services/desktop/PngShareClient.h"
#include "services/desktop/RenderFrameCapture.h"
#include "services/platform/PlatformServices.h"
#include "services/platform/Publish.h"
#include "services/platform/ScreenShotShowed.h"
#include "support/OffscreenRenderTest.h"

namespace fs = std::filesystem;
using engine::GameObject;

namespace {

// The canvases use this same size as their reference resolution, so interface units match frame
// pixels. Interface offsets run from the centre with y up, picture rows run from the top: offset
// (0, 50) lands on pixel (160, 50).
constexpr int kW = 320, kH = 200;

class ShareTest : public OffscreenRenderTest {
 protected:
  void SetUp() override {
    // The process id keeps runs going on side by side out of each other's folder. Clearing it
    // first removes what an earlier process with the same id may have left, which would upset the
    // file count.
    dir = fs::path(BM_TEST_OUTPUT_DIR) / ("share-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    PlatformServices::Reset();
    PlatformServices::SetFrames(std::make_shared<RenderFrameCapture>());
  }
  void TearDown() override {
    // The base TearDown has to be called from here, since it takes the render system out of the
    // world.
    PlatformServices::Reset();
    OffscreenRenderTest::TearDown();
    fs::remove_all(dir);
  }
  // A scene with something to see: a background, a bar and a square in the interface.
  void Scene() {
    // The red parts are far apart: about 51 of 255 for the background and the square, about 230
    // for the bar. A red value above 200 therefore identifies the bar.
    AddMainCamera(glm::vec4(0.2f, 0.45f, 0.25f, 1));
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>()->referenceResolution = {kW, kH};
    canvas->AddComponent<engine::RectTransform>();
    engine::ui::Image("Bar", canvas, {200, 30}, {0, 50}, {0.9f, 0.7f, 0.1f, 1});
    engine::ui::Image("Square", canvas, {40, 40}, {-100, -40}, {0.2f, 0.3f, 0.9f, 1});
  }
  engine::Button* PublishButton() {
    // Adding Publish leaves its object inactive, so it is switched on here before a test presses
    // the button.
    GameObject* g = GameObject::Create("Publish");
    auto* b = g->AddComponent<engine::Button>();
    g->AddComponent<Publish>();
    g->SetActive(true);
    return b;
  }
  static engine::Image Load(const std::string& path) {
    engine::Image img;
    engine::Image::LoadPNG(path, img);
    return img;
  }
  // Gives the path from the first success line, or an empty string when there is none. The prefix
  // with its trailing space is 16 characters long, hence the substr.
  std::string SavedFile(const engine::LogCapture& log) {
    for (const auto& line : log.Lines())
      if (line.text.rfind("Sharing started ", 0) == 0) return line.text.substr(16);
    return {};
  }

  fs::path dir;
};

}  // namespace

TEST_F(ShareTest, TheSavedPictureIsTheFinishedFrame) {
  OpenWindow(kW, kH);
  // The skip must come before StartDrawing, which asserts that the render system attaches to the
  // window.
  if (!window->hasGL()) GTEST_SKIP() << "no GL context offscreen";
  StartDrawing(true);
  Scene();
  PlatformServices::SetShare(std::make_shared<PngShareClient>(dir.string()));
  engine::Button* button = PublishButton();
  Frame();

  engine::LogCapture log;
  button->Press();
  // The press only asks for a share. This call runs the frame in which the picture is taken and
  // saved, then reads back that same frame for the comparison.
  const engine::Image frame = Frame();
  const std::string file = SavedFile(log);
  ASSERT_FALSE(file.empty()) << "no \"Sharing started\" line";
  EXPECT_EQ(fs::path(file).parent_path(), dir);
  const std::string name = fs::path(file).filename().string();
  EXPECT_EQ(name.rfind("brackenmoor-", 0), 0u) << name;
  // The digits depend on the clock, so only the length is compared: 12 + 8 + 1 + 6 + 4 = 31
  // characters.
  EXPECT_EQ(name.size(), std::string("brackenmoor-YYYYMMDD-HHMMSS.png").size()) << name;

  const engine::Image saved = Load(file);
  ASSERT_EQ(saved.width, frame.width);
  ASSERT_EQ(saved.height, frame.height);
  // Counting over all 64000 pixels gives one failure with a total instead of one per pixel. Alpha
  // is left out of the comparison.
  int differing = 0;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      const glm::u8vec4 a = saved.At(x, y), b = frame.At(x, y);
      differing += a.r != b.r || a.g != b.g || a.b != b.b;
    }
  EXPECT_EQ(differing, 0);
  // Two equally blank pictures would pass the comparison above; this point in the middle of the
  // bar rules that out.
  EXPECT_GT(frame.At(kW / 2, kH / 2 - 50).r, 200) << "the bar is in the picture";

  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A PNG text chunk separates keyword and text with a zero byte. The explicit length of 38 (15 +
  // 1 + 22) carries the literal past that byte; without it the search would stop at the keyword.
  EXPECT_NE(bytes.find(std::string("tEXtDescription\0Brackenmoor! My result", 38)), std::string::npos);

  // A second share in the same second makes a second file; the first stays as it was.
  button->Press();
  Frame();
  button->Press();
  Frame();
  EXPECT_GE(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
  std::ifstream again(file, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), bytes);
}

TEST_F(ShareTest, AFolderThatCannotBeWrittenGivesTheFailureLine) {
  OpenWindow(kW, kH);
  if (!window->hasGL()) GTEST_SKIP() << "no GL context offscreen";
  StartDrawing(true);
  Scene();
  // The temporary stream closes at the end of the statement, so the file exists before the client
  // gets its path. A regular file in the place of a parent folder makes the path unusable whatever
  // rights the user has.
  std::ofstream(dir / "a-file") << "not a folder";
  PlatformServices::SetShare(std::make_shared<PngShareClient>((dir / "a-file" / "shots").string()));
  engine::Button* button = PublishButton();
  engine::LogCapture log;
  button->Press();
  Frame();
  EXPECT_TRUE(log.Contains("Failed to share: "));
  EXPECT_FALSE(log.Contains("Sharing started"));
  world.Frame(1.0 / 60);  // play goes on
}

TEST_F(ShareTest, TheScreenPictureShowsTheSameFrame) {
  OpenWindow(kW, kH);
  if (!window->hasGL()) GTEST_SKIP() << "no GL context offscreen";
  StartDrawing(true);
  Scene();
  // A small picture in the upper right corner, above everything, hidden until shown.
  GameObject* top = GameObject::Create("Top");
  auto* topCanvas = top->AddComponent<engine::Canvas>();
  topCanvas->referenceResolution = {kW, kH};
  topCanvas->sortingOrder = 100;
  top->AddComponent<engine::RectTransform>();
  // The picture is 80 by 50 with its centre at (120, 75). Its edges reach 120 + 40 = 160 and 75 +
  // 25 = 100, exactly the upper right corner.
  GameObject* picture = engine::ui::Image("Picture", top, {kW / 4, kH / 4}, {kW * 3 / 8, kH * 3 / 8}, glm::vec4(1));
  picture->SetActive(false);
  auto* shower = picture->AddComponent<ScreenShotShowed>();
  shower->image = picture->GetComponent<engine::UIImage>();

  Frame();
  shower->show();
  const engine::Image captured = Frame();
  ASSERT_TRUE(picture->activeSelf());
  // With the bar gone from the live scene, its colour inside the picture can come only from the
  // captured frame.
  GameObject::Find("Bar")->SetActive(false);
  const engine::Image shown = Frame();
  shown.SavePNG(OutputPath("screen-picture.png"));
  // Points of the frame and the same points in the quarter-size picture.
  const engine::Rect2D r = picture->GetComponent<engine::RectTransform>()->ScreenRect();
  // One point each on the bar, the square and the plain background.
  for (glm::ivec2 p : {glm::ivec2(kW / 2, kH / 2 - 50), glm::ivec2(kW / 2 - 100, kH / 2 + 40), glm::ivec2(30, 150)}) {
    const glm::ivec4 want(captured.At(p.x, p.y));
    // Scales a frame point into the picture's rectangle. With the rectangle at (240, 0), the bar
    // point (160, 50) becomes (280, 12).
    const glm::ivec4 got(shown.At(static_cast<int>(r.x + p.x * r.w / kW), static_cast<int>(r.y + p.y * r.h / kH)));
    // The limit is for the three channel differences together and leaves room for rounding and
    // scaling.
    EXPECT_LT(std::abs(want.r - got.r) + std::abs(want.g - got.g) + std::abs(want.b - got.b), 24) << p.x << "," << p.y;
  }
  EXPECT_GT(shown.At(static_cast<int>(r.x + r.w / 2), static_cast<int>(r.y + r.h / 4)).r, 200)
      << "the bar, gone from the screen, is still in the picture";
}
