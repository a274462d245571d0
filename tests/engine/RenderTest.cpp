// Offscreen drawing read back pixel by pixel: the scene's place and colour, the interface over it,
// instancing, the quality options and screen capture.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/LineStrip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Window.h"

using namespace engine;

namespace {

constexpr int kW = 320, kH = 240;

// One offscreen window for the whole suite; each test gets a fresh world.
class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    window = new Window();
    WindowOptions o;
    o.width = kW;
    o.height = kH;
    o.headless = true;
    o.vsync = false;
    ASSERT_TRUE(window->Open(o));
  }
  static void TearDownTestSuite() {
    delete window;
    window = nullptr;
  }

  void SetUp() override {
    if (!window->hasGL()) GTEST_SKIP() << "no GL context offscreen";
    RenderSettings::Current().Reset();
    // No ambient light unless a test asks, so colours are exact.
    RenderSettings::Current().ambientSkyColor = RenderSettings::Current().ambientEquatorColor =
        RenderSettings::Current().ambientGroundColor = glm::vec4(0, 0, 0, 1);
    QualitySettings::ResetForTests();
    Renderer2D::Instance().Discard();
    ASSERT_TRUE(system.Attach(window));
    system.swapBuffers = false;
    world.AddSystem(&system);
  }

  void TearDown() override { world.RemoveSystem(&system); }

  GameObject* AddCamera(glm::vec3 position, glm::vec3 euler = glm::vec3(0), bool ortho = false, float size = 5) {
    GameObject* g = GameObject::Create("Camera");
    g->setTag("MainCamera");
    g->transform().setPosition(position);
    g->transform().setEulerAngles(euler);
    auto* c = g->AddComponent<Camera>();
    c->backgroundColor = glm::vec4(0, 0, 0, 1);
    c->orthographic = ortho;
    c->orthographicSize = size;
    return g;
  }

  Light* AddSun(glm::vec3 euler, glm::vec4 colour = glm::vec4(1), bool shadows = false) {
    GameObject* g = GameObject::Create("Sun");
    g->transform().setEulerAngles(euler);
    auto* l = g->AddComponent<Light>();
    l->type = LightType::Directional;
    l->color = colour;
    l->shadows = shadows;
    l->shadowStrength = 1;
    return l;
  }

  GameObject* AddMesh(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat, glm::vec3 position,
                      glm::vec3 scale = glm::vec3(1)) {
    GameObject* g = GameObject::Create("Mesh");
    g->transform().setPosition(position);
    g->transform().setLocalScale(scale);
    g->AddComponent<MeshRenderer>(std::move(mesh), std::move(mat));
    return g;
  }

  Image Frame() {
    world.Frame(1.0 / 60);
    Image img;
    EXPECT_TRUE(system.CaptureNow(img));
    return img;
  }

  static std::string OutputPath(const std::string& name) {
    std::filesystem::create_directories(BM_TEST_OUTPUT_DIR);
    return std::string(BM_TEST_OUTPUT_DIR) + "/" + name;
  }

  static inline Window* window = nullptr;
  World world;
  RenderSystem system;
};

// Colour channels within a tolerance (software rasterisers round a little differently).
::testing::AssertionResult Near(glm::u8vec4 got, glm::ivec3 want, int tolerance = 6) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(static_cast<int>(got[i]) - want[i]) > tolerance)
      return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                           << ") want (" << want.r << "," << want.g << "," << want.b << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(RenderTest, LitBoxSitsWhereTheCameraLooksWithPlusXOnTheRight) {
  AddCamera({0, 0, -5});
  AddSun({0, 0, 0});  // shining along +z, straight onto the face toward the camera
  auto red = Material::Create({1, 0, 0, 1});
  AddMesh(Mesh::Box(), red, {1, 0, 0});
  Image img = Frame();
  img.SavePNG(OutputPath("render_lit_box.png"));

  // fov 60 at 4.5 units: the half height shows 2.598 units, so one unit is 120 / 2.598 px.
  const float unit = (kH / 2) / (4.5f * std::tan(glm::radians(30.f)));
  const int cx = kW / 2 + static_cast<int>(std::lround(unit)), cy = kH / 2;
  EXPECT_TRUE(Near(img.At(cx, cy), {255, 0, 0}));
  EXPECT_TRUE(Near(img.At(cx + static_cast<int>(unit * 0.4f), cy - static_cast<int>(unit * 0.4f)), {255, 0, 0}));
  EXPECT_TRUE(Near(img.At(cx + static_cast<int>(unit * 0.6f), cy), {0, 0, 0}));
  EXPECT_TRUE(Near(img.At(kW / 2 - static_cast<int>(unit), cy), {0, 0, 0})) << "box drawn mirrored";
}
