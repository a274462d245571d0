// Offscreen drawing read back pixel by pixel: the scene's place and colour, the interface over it,
// instancing, the quality options and screen capture.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/LineStrip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Window.h"
#include "engine/render/detail/RenderRegistry.h"
#include "engine/render/detail/Texture.h"
#include "support/OffscreenRenderTest.h"

using namespace engine;

namespace {

// The pixel positions worked out in the tests rest on this size.
constexpr int kW = 320, kH = 240;

// One offscreen window for the whole suite; each test gets a fresh world.
class RenderTest : public OffscreenRenderTest {
 protected:
  // Opened once and shared by the tests of the suite, so a test that changes the window must put
  // it back.
  static void SetUpTestSuite() { OpenWindow(kW, kH); }

  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running, so the tests can count on a GL
    // context.
    if (!window->hasGL()) GTEST_SKIP() << "no GL context offscreen";
    RenderSettings::Current().Reset();
    // No ambient light unless a test asks, so colours are exact.
    RenderSettings::Current().ambientSkyColor = RenderSettings::Current().ambientEquatorColor =
        RenderSettings::Current().ambientGroundColor = glm::vec4(0, 0, 0, 1);
    // The quality level is shared state. A test that lowers it would otherwise switch off the
    // shadows in the tests after it.
    QualitySettings::ResetForTests();
    StartDrawing(false);
  }

  // The background is black, so other colours in the picture come from what was drawn. The size
  // counts only for an orthographic camera and is half the height seen: 6 shows 12 units, or 240 /
  // 12 = 20 pixels a unit. The object is returned so that effects can be added to it.
  GameObject* AddCamera(glm::vec3 position, glm::vec3 euler = glm::vec3(0), bool ortho = false, float size = 5) {
    Camera* c = AddMainCamera(glm::vec4(0, 0, 0, 1));
    GameObject* g = c->gameObject();
    g->transform().setPosition(position);
    g->transform().setEulerAngles(euler);
    c->orthographic = ortho;
    c->orthographicSize = size;
    return g;
  }

  // Shines along its object's forward axis: +z with no rotation, straight down with a pitch of 90.
  // Full shadow strength, with the ambient light at black, makes a shadow plain black, which the
  // tests compare against.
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

  // Mesh and material are shared pointers, so one of each can serve many objects, as the lawn
  // tests need.
  GameObject* AddMesh(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat, glm::vec3 position,
                      glm::vec3 scale = glm::vec3(1)) {
    GameObject* g = GameObject::Create("Mesh");
    g->transform().setPosition(position);
    g->transform().setLocalScale(scale);
    g->AddComponent<MeshRenderer>(std::move(mesh), std::move(mat));
    return g;
  }
};

// Colour channels within a tolerance (software rasterisers round a little differently).
::testing::AssertionResult Near(glm::u8vec4 got, glm::ivec3 want, int tolerance = 6) {
  // Alpha is left out of the comparison. With the default tolerance a wanted 128 passes from 122
  // to 134.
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
  // One unit comes to about 46 px, so the box's centre is near x = 206 and its face reaches 23 px
  // to each side. A step of 0.4 units stays on the face and 0.6 leaves it.
  const int cx = kW / 2 + static_cast<int>(std::lround(unit)), cy = kH / 2;
  EXPECT_TRUE(Near(img.At(cx, cy), {255, 0, 0}));
  EXPECT_TRUE(Near(img.At(cx + static_cast<int>(unit * 0.4f), cy - static_cast<int>(unit * 0.4f)), {255, 0, 0}));
  EXPECT_TRUE(Near(img.At(cx + static_cast<int>(unit * 0.6f), cy), {0, 0, 0}));
  // The same distance on the left must be empty.
  EXPECT_TRUE(Near(img.At(kW / 2 - static_cast<int>(unit), cy), {0, 0, 0})) << "box drawn mirrored";
}

TEST_F(RenderTest, TheNearerBoxHidesTheFartherWhicheverCameFirst) {
  // The window's own buffer has no depth: without smoothing the cameras still draw depth-tested.
  AddCamera({0, 0, -5});
  AddSun({0, 0, 0});
  AddMesh(Mesh::Box(), Material::Create({1, 0, 0, 1}), {0, 0, -1});
  // Added after the nearer box, so drawing in the order of creation without a depth test would put
  // green on top.
  AddMesh(Mesh::Box(), Material::Create({0, 1, 0, 1}), {0, 0, 2}, glm::vec3(4));
  Image img = Frame();
  EXPECT_TRUE(Near(img.At(kW / 2, kH / 2), {255, 0, 0})) << "the farther box drew over the nearer";
  // The near face is 3.5 units away and reaches about 30 px from the centre. The far one, 5 units
  // away and 4 wide, reaches about 83, so 50 px out only green can show.
  EXPECT_TRUE(Near(img.At(kW / 2 + 50, kH / 2), {0, 255, 0}));
}

TEST_F(RenderTest, SunLightFollowsTheAngleToTheFace) {
  // Lambert: the face toward the camera gets cos(angle) of the light.
  struct Case {
    float yaw;
    int red;
  } cases[] = {{0, 255}, {60, 128}, {90, 0}};
  AddCamera({0, 0, -5});
  Light* sun = AddSun({0, 0, 0});
  AddMesh(Mesh::Box(), Material::Create({1, 0, 0, 1}), {0, 0, 0});
  for (const Case& c : cases) {
    // The box stays still and the light turns: cos 60 is one half, giving 128, and at 90 degrees
    // the light only grazes the face.
    sun->transform().setEulerAngles({0, c.yaw, 0});
    EXPECT_TRUE(Near(Frame().At(kW / 2, kH / 2), {c.red, 0, 0})) << "yaw " << c.yaw;
  }
}

TEST_F(RenderTest, InterfaceDrawsOverTheSceneInSortOrder) {
  AddCamera({0, 0, -5});
  AddSun({0, 0, 0});
  AddMesh(Mesh::Box(glm::vec3(2)), Material::Create({1, 0, 0, 1}), {0, 0, 0});  // x 108..212, y 68..172
  Renderer2D& ui = Renderer2D::Instance();
  world.Frame(1.0 / 60);  // the first frame is drawn before the quads below are queued

  // Blue is queued first but sorts above green; yellow is clipped to its left half.
  Quad2D blue;
  blue.rect = {100, 80, 80, 80};
  blue.color = {0, 0, 1, 1};
  blue.sortOrder = 5;
  Quad2D green;
  green.rect = {140, 120, 80, 80};
  green.color = {0, 1, 0, 1};
  green.sortOrder = 1;
  Quad2D yellow;
  yellow.rect = {20, 20, 40, 40};
  yellow.color = {1, 1, 0, 1};
  yellow.clipped = true;
  yellow.clip = {20, 20, 20, 40};
  Quad2D halfWhite;
  halfWhite.rect = {250, 100, 40, 40};
  halfWhite.color = {1, 1, 1, 0.5f};
  ui.DrawQuad(blue);
  ui.DrawQuad(green);
  ui.DrawQuad(yellow);
  ui.DrawQuad(halfWhite);
  Image img = Frame();
  img.SavePNG(OutputPath("render_interface_over_scene.png"));

  // Blue covers x 100..180 and y 80..160, green x 140..220 and y 120..200. The first point is on
  // blue alone, the second where both overlap, and the third on green alone, below the box.
  EXPECT_TRUE(Near(img.At(120, 100), {0, 0, 255})) << "quad over the box";
  EXPECT_TRUE(Near(img.At(160, 140), {0, 0, 255})) << "higher sort order on top";
  EXPECT_TRUE(Near(img.At(200, 180), {0, 255, 0}));
  EXPECT_TRUE(Near(img.At(25, 30), {255, 255, 0}));
  // The quad reaches x = 60 but its clip ends at 40, so x = 50 must stay background.
  EXPECT_TRUE(Near(img.At(50, 30), {0, 0, 0})) << "outside the clip";
  EXPECT_TRUE(Near(img.At(270, 120), {128, 128, 128}, 8)) << "half-transparent white over black";
  // Right of blue's edge at 180 and above green's top at 120, but still on the box, which ends at
  // x = 212.
  EXPECT_TRUE(Near(img.At(205, 100), {255, 0, 0})) << "scene still visible beside the quads";
  EXPECT_EQ(ui.QuadCount(), 0u) << "the layer empties after each frame";
}

TEST_F(RenderTest, InterfaceTexturesComeFromPixelsWithTheirUvRect) {
  AddCamera({0, 0, -5});
  Renderer2D& ui = Renderer2D::Instance();
  // 2 x 1: red | blue; the quad shows only the right texel.
  const uint8_t px[8] = {255, 0, 0, 255, 0, 0, 255, 255};
  TextureId tex = ui.CreateTexture(2, 1, px);
  EXPECT_EQ(ui.TextureSize(tex), glm::ivec2(2, 1));
  Quad2D q;
  q.rect = {10, 10, 40, 40};
  q.texture = tex;
  // Only the half of the texture from u = 0.5 to 1 is spread over the quad, so it is blue all
  // over.
  q.uv = {0.5f, 0, 1, 1};
  ui.DrawQuad(q);
  q.rect = {60, 10, 40, 40};
  q.uv = {0, 0, 1, 1};
  q.color = {1, 1, 1, 1};
  ui.DrawQuad(q);
  Image img = Frame();
  EXPECT_TRUE(Near(img.At(30, 30), {0, 0, 255}));
  // This quad shows the whole texture with its seam in the middle, at x = 80. Both points lie near
  // the outer edges, away from any blending at the seam.
  EXPECT_TRUE(Near(img.At(65, 30), {255, 0, 0}));
  EXPECT_TRUE(Near(img.At(95, 30), {0, 0, 255}));

  // A glyph-sized update of the atlas shows on the next frame.
  const uint8_t green[4] = {0, 255, 0, 255};
  // Replaces the left texel alone. The quad queued next still has the second rectangle, so x = 65
  // shows it.
  ui.UpdateTextureRegion(tex, 0, 0, 1, 1, green);
  ui.DrawQuad(q);
  EXPECT_TRUE(Near(Frame().At(65, 30), {0, 255, 0}));
  ui.DestroyTexture(tex);
  EXPECT_FALSE(ui.HasTexture(tex));
}

// Once shown, a picture is held by the driver alone; it still changes region by region, and a
// new context (the window closed and opened again) shows it as it was.
TEST_F(RenderTest, APictureShownLivesInTheDriverAndOutlivesItsContext) {
  AddCamera({0, 0, -5});
  Renderer2D& ui = Renderer2D::Instance();
  Textures& all = Textures::Instance();
  const uint8_t px[8] = {255, 0, 0, 255, 0, 0, 255, 255};  // red | blue
  // The texture store is shared, so the sizes are compared with what it held before this test.
  const size_t held = all.cpuBytes();
  TextureId tex = ui.CreateTexture(2, 1, px);
  // Two texels of four bytes each make the 8.
  EXPECT_EQ(all.cpuBytes(), held + 8) << "waits on the CPU side until shown";
  auto show = [&] {
    Quad2D q;
    q.rect = {10, 10, 80, 40};
    q.texture = tex;
    ui.DrawQuad(q);
    return Frame();
  };
  show();
  EXPECT_EQ(all.cpuBytes(), held);
  const uint8_t green[4] = {0, 255, 0, 255};
  // Changes the right texel although the CPU copy has been released. The quad spans x 10..90 with
  // its seam at 50, so x = 70 reads it.
  ui.UpdateTextureRegion(tex, 1, 0, 1, 1, green);
  EXPECT_TRUE(Near(show().At(70, 30), {0, 255, 0}));
  // The pixels read back must combine the first upload with the later change to one region.
  EXPECT_EQ(all.Pixels(tex), (std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255}));
  // The left texel is changed without a frame to upload it, so the new context must get both the
  // picture as the driver held it and this waiting change.
  ui.UpdateTextureRegion(tex, 0, 0, 1, 1, green);  // waiting when the context goes

  // The renderer lets go of the context before the window closes, then attaches to the new window
  // before anything is drawn.
  render.Detach();
  window->Close();
  OpenWindow(kW, kH);
  ASSERT_TRUE(render.Attach(window));
  render.swapBuffers = false;
  const Image again = show();
  EXPECT_TRUE(Near(again.At(30, 30), {0, 255, 0}));
  EXPECT_TRUE(Near(again.At(70, 30), {0, 255, 0}));
  ui.DestroyTexture(tex);
}

TEST_F(RenderTest, LawnGridIsAHandfulOfInstancedDrawCalls) {
  // Seen straight from above with an orthographic camera: 1 unit = kH / 12 pixels.
  AddCamera({0, 10, 0}, {90, 0, 0}, true, 6);
  AddSun({90, 0, 0});
  auto tile = Mesh::Box({0.9f, 0.2f, 0.9f});
  // Two materials on one mesh are all the variety there is, which is what lets 330 tiles go out in
  // so few calls.
  auto light = Material::Create({0.4f, 1, 0.4f, 1}), dark = Material::Create({0, 0.5f, 0, 1});
  for (int x = -15; x < 15; ++x)
    for (int z = -5; z <= 5; ++z) AddMesh(tile, (x + z) % 2 == 0 ? light : dark, {x, 0, z});
  Image img = Frame();
  img.SavePNG(OutputPath("render_lawn_grid.png"));
  // 30 columns by 11 rows. The view is just 16 units wide, so tiles beyond its sides are counted
  // too.
  EXPECT_EQ(render.renderer().stats().instances, 330);
  EXPECT_LE(render.renderer().stats().drawCalls, 4);

  const float unit = kH / 12.f;
  auto pixelOf = [&](int x, int z) {
    // Image rows run downward while +z runs up the screen, hence the minus sign.
    return img.At(static_cast<int>(kW / 2 + x * unit), static_cast<int>(kH / 2 - z * unit));
  };
  EXPECT_TRUE(Near(pixelOf(0, 0), {102, 255, 102}));
  EXPECT_TRUE(Near(pixelOf(1, 0), {0, 128, 0}));
  EXPECT_TRUE(Near(pixelOf(0, 3), {0, 128, 0})) << "+z is up on screen";
  // Negative coordinates keep the chequer pattern, since an even sum leaves a remainder of 0
  // whatever its sign.
  EXPECT_TRUE(Near(pixelOf(-2, -4), {102, 255, 102}));
}

TEST_F(RenderTest, MaterialTextureOffsetAndScaleMoveThePicture) {
  AddCamera({0, 0, -5}, {0, 0, 0}, true, 1);
  auto mat = Material::Create({1, 1, 1, 1});
  mat->lit = false;
  const uint8_t px[8] = {255, 0, 0, 255, 0, 0, 255, 255};  // red | blue
  mat->mainTexture = Renderer2D::Instance().CreateTexture(2, 1, px);
  AddMesh(Mesh::Quad({2, 2}), mat, {0, 0, 0});
  // The view is 2 units high and the quad 2 wide, so the texture spans kH pixels about the centre:
  // u = 0.25 falls on x = 100 and 0.75 on x = 220. Each call draws a new frame, so it shows the
  // material as it is at that moment.
  auto at = [&](float u) { return Frame().At(static_cast<int>(kW / 2 + (u - 0.5f) * kH), kH / 2); };
  EXPECT_TRUE(Near(at(0.25f), {255, 0, 0})) << "left half red, read upright";
  EXPECT_TRUE(Near(at(0.75f), {0, 0, 255}));
  // Half the texture's width is added to u, so 0.25 now reads 0.75, which is blue.
  mat->SetTextureOffset("_MainTex", {0.5f, 0});
  EXPECT_TRUE(Near(at(0.25f), {0, 0, 255}));
  // The offset is cleared first, so that the scale is tested alone.
  mat->SetTextureOffset("_MainTex", {0, 0});
  mat->SetTextureScale("_MainTex", {2, 1});  // repeats: red blue red blue
  EXPECT_TRUE(Near(at(0.1f), {255, 0, 0}));
  EXPECT_TRUE(Near(at(0.4f), {0, 0, 255}));
  // Scaled by 2, u = 0.6 reads 1.2 and wraps round to 0.2, which is red again.
  EXPECT_TRUE(Near(at(0.6f), {255, 0, 0}));
  Renderer2D::Instance().DestroyTexture(mat->mainTexture);
}

TEST_F(RenderTest, AmbientHemisphereAndPointLightRange) {
  AddCamera({0, 10, 0}, {90, 0, 0}, true, 6);
  // There is no sun here, so the green comes from the sky colour alone. The blue ground colour
  // would show up if the plane's upward face took any light from below.
  RenderSettings::Current().ambientSkyColor = {0, 0.5f, 0, 1};
  RenderSettings::Current().ambientGroundColor = {0, 0, 1, 1};
  AddMesh(Mesh::Plane({12, 12}), Material::Create({1, 1, 1, 1}), {0, 0, 0});
  GameObject* lamp = GameObject::Create("Lamp");
  lamp->transform().setPosition({-3, 0.5f, 0});
  auto* l = lamp->AddComponent<Light>();
  l->color = {1, 0, 0, 1};
  l->range = 2;
  const float unit = kH / 12.f;
  auto at = [&](const Image& img, float x) { return img.At(static_cast<int>(kW / 2 + x * unit), kH / 2); };

  Image img = Frame();
  EXPECT_TRUE(Near(at(img, 3), {0, 128, 0})) << "an upward face gets the sky colour only";
  EXPECT_GT(at(img, -3).r, 100) << "under the lamp";
  EXPECT_LT(at(img, -1.2f).r, 8) << "beyond the lamp's range";
  l->range = 0;  // a flare at its lowest gives no light
  EXPECT_LT(at(Frame(), -3).r, 8);
}

// Tiles no lamp reaches are drawn without the point lights, and unlit or unshadowed ones without
// the shadow map: a lawn of tiles shows what one plane shows, right to the edge of a lamp's reach
// and of a shadow.
TEST_F(RenderTest, ALawnOfTilesLightsAndShadesAsOnePlane) {
  AddCamera({0, 10, 0}, {90, 0, 0}, true, 6);
  AddSun({60, 0, 0}, glm::vec4(0.5f, 0.5f, 0.5f, 1), true);
  GameObject* lamp = GameObject::Create("Lamp");
  lamp->transform().setPosition({-3, 0.5f, 0});
  auto* l = lamp->AddComponent<Light>();
  l->color = {1, 0, 0, 1};
  l->range = 2.3f;  // its edge crosses tiles whose centres it does not reach
  auto ground = Material::Create({1, 1, 1, 1});
  // With casting off, the ground can take the roof's shadow but adds none of its own, so plane and
  // tiles get the same shadow map.
  ground->castShadows = false;
  auto roof = Material::Create({1, 1, 1, 1});
  AddMesh(Mesh::Box({1, 0.2f, 1}), roof, {2, 2, 0});  // its shadow falls 1.15 units toward +z
  GameObject* plane = AddMesh(Mesh::Plane({12, 12}), ground, {0, 0, 0});
  const float unit = kH / 12.f;
  // 37 columns by 7 rows of points, from the lamp's side across to the roof and its shadow, taken
  // at the same places in both pictures.
  auto sample = [&](const Image& img) {
    std::vector<glm::u8vec4> px;
    for (float x = -5.4f; x < 5.5f; x += 0.3f)
      for (float z : {-0.4f, 0.f, 0.4f, 0.9f, 1.2f, 1.6f, 2.1f})
        px.push_back(img.At(static_cast<int>(kW / 2 + x * unit), static_cast<int>(kH / 2 - z * unit)));
    return px;
  };
  const std::vector<glm::u8vec4> want = sample(Frame());
  // The plane gives way to the tiles. Each is centred 0.1 below zero and 0.2 thick, so its top
  // lies exactly where the plane was.
  plane->SetActive(false);
  for (int x = -6; x < 6; ++x)
    for (int z = -6; z < 6; ++z) AddMesh(Mesh::Box({1, 0.2f, 1}), ground, {x + 0.5f, -0.1f, z + 0.5f});
  const std::vector<glm::u8vec4> got = sample(Frame());
  ASSERT_EQ(got.size(), want.size());
  int lampLit = 0, shaded = 0;
  for (size_t i = 0; i < got.size(); ++i) {
    // The tolerance is half the usual one, since both pictures come from the same renderer and
    // should hardly differ.
    EXPECT_TRUE(Near(got[i], {want[i].r, want[i].g, want[i].b}, 3)) << "sample " << i;
    // The sun is white and the lamp red, so more red than green marks the lamp's light. Little
    // green marks the shadow, where open ground has about 110. Without these counts two wrongly
    // dark pictures would still match.
    lampLit += want[i].r > want[i].g + 20;
    shaded += want[i].g < 40;
  }
  EXPECT_GT(lampLit, 10) << "the samples cross the lamp's light";
  EXPECT_GT(shaded, 3) << "and the roof's shadow";
}

TEST_F(RenderTest, ShadowsFollowTheQualityLevel) {
  AddCamera({0, 10, 0}, {90, 0, 0}, true, 6);
  AddSun({60, 0, 0}, glm::vec4(1), true);  // down and toward +z: a shadow 1.15 units up the screen
  AddMesh(Mesh::Plane({12, 12}), Material::Create({1, 1, 1, 1}), {0, 0, 0});
  AddMesh(Mesh::Box({1, 0.2f, 1}), Material::Create({1, 1, 1, 1}), {0, 2, 0});
  const float unit = kH / 12.f;
  auto at = [&](const Image& img, float z) { return img.At(kW / 2, static_cast<int>(kH / 2 - z * unit)); };

  // The light comes down at 60 degrees, so from a height of 2 the shadow moves 2 / tan 60 = 1.15
  // units. That brings it clear of the roof itself, which covers the ground up to z = 0.5 as seen
  // from above.
  Image img = Frame();
  img.SavePNG(OutputPath("render_shadow.png"));
  EXPECT_TRUE(Near(at(img, 1.2f), {0, 0, 0}, 12)) << "in the roof's shadow";
  // The light meets the ground 30 degrees off its normal: 255 x cos 30 = 221.
  EXPECT_TRUE(Near(at(img, -3), {221, 221, 221})) << "open lawn, cos 30";
  QualitySettings::SetQualityLevel(1);
  EXPECT_TRUE(Near(at(Frame(), 1.2f), {221, 221, 221})) << "no shadows at level 1";
}

// The map of what stands still is kept from frame to frame; only moving casters are drawn again.
TEST_F(RenderTest, StillShadowsAreKeptAndAMovingCastersShadowFollowsIt) {
  AddCamera({0, 10, 0}, {90, 0, 0}, true, 6);
  AddSun({60, 0, 0}, glm::vec4(1), true);  // shadows fall 1.15 units toward +z
  auto white = Material::Create({1, 1, 1, 1});
  auto ground = Material::Create({1, 1, 1, 1});
  ground->castShadows = false;
  AddMesh(Mesh::Plane({12, 12}), ground, {0, 0, 0});
  AddMesh(Mesh::Box({1, 0.2f, 1}), white, {-3, 2, 0});
  GameObject* mover = AddMesh(Mesh::Box({1, 0.2f, 1}), white, {3, 2, 0});
  const float unit = kH / 12.f;
  auto at = [&](const Image& img, float x, float z) {
    return img.At(static_cast<int>(kW / 2 + x * unit), static_cast<int>(kH / 2 - z * unit));
  };
  // Held by reference, so each check below reads the counts of the latest frame.
  const RenderStats& stats = render.renderer().stats();
  render.drawUnchanged = true;  // a frame with nothing new would not be drawn at all

  Image img;
  // Objects have to stand still for some frames before their shadows join the kept map, so only
  // the last of these frames is checked.
  for (int i = 0; i < 6; ++i) img = Frame();
  EXPECT_EQ(stats.shadowDrawCalls, 0) << "nothing moved: the kept map serves";
  EXPECT_FALSE(stats.stillShadowsDrawn);
  EXPECT_TRUE(Near(at(img, -3, 1.2f), {0, 0, 0}, 12));
  EXPECT_TRUE(Near(at(img, 3, 1.2f), {0, 0, 0}, 12));

  for (int i = 1; i <= 4; ++i) {
    // Moves the box from z = 0 to -3 in four steps, enough for its old and new shadows to lie well
    // apart.
    mover->transform().setPosition({3, 2, -0.75f * i});
    img = Frame();
    // The first move is left out of the checks: the box has to leave the kept map then, so that
    // map may be drawn once more.
    if (i > 1) {
      EXPECT_EQ(stats.shadowDrawCalls, 1) << "only the moving box, frame " << i;
      EXPECT_FALSE(stats.stillShadowsDrawn) << i;
    }
  }
  EXPECT_TRUE(Near(at(img, -3, 1.2f), {0, 0, 0}, 12)) << "the still box keeps its shadow";
  EXPECT_TRUE(Near(at(img, 3, 1.2f), {221, 221, 221})) << "the moving box's old shadow is gone";
  EXPECT_TRUE(Near(at(img, 3, -3 + 1.2f), {0, 0, 0}, 12)) << "and its shadow is under it now";

  // Gives the box time to count as still again. After that no caster is drawn, yet its shadow must
  // remain at the new place.
  for (int i = 0; i < 5; ++i) img = Frame();
  EXPECT_EQ(stats.shadowDrawCalls, 0) << "it stopped: its shadow joins the kept map";
  EXPECT_TRUE(Near(at(img, 3, -3 + 1.2f), {0, 0, 0}, 12));
  EXPECT_TRUE(Near(at(img, 3, 1.2f), {221, 221, 221}));
}

TEST_F(RenderTest, APictureAtRestGivesBackItsBuffersAndIsTheSameWhenDrawnAgain) {
  GameObject* cam = AddCamera({0, 10, 0}, {90, 0, 0}, true, 6);
  cam->AddComponent<AntiAliasing>();
  cam->AddComponent<Bloom>();
  AddSun({60, 0, 0}, glm::vec4(1), true);
  AddMesh(Mesh::Plane({12, 12}), Material::Create({1, 1, 1, 1}), {0, 0, 0});
  GameObject* roof = AddMesh(Mesh::Box({1, 0.2f, 1}), Material::Create({1, 1, 1, 1}), {0, 2, 0});
  // Turned so that its edges run across the pixel grid, which gives the smoothing something to do.
  roof->transform().setEulerAngles({0, 20, 0});
  const Image before = Frame();
  bool rested = false;
  for (int i = 0; i < RenderSystem::kUnchangedBeforeRest + 5; ++i) {
    world.Frame(1.0 / 60);
    // Remembers whether any frame reported coming to rest, so the test need not know which frame
    // it happens on.
    rested = rested || render.cameToRest();
  }
  EXPECT_TRUE(rested);
  // Without this the unchanged picture would not be drawn again, and nothing would show whether
  // the buffers can be rebuilt.
  render.Invalidate();
  const Image after = Frame();
  // Compared byte for byte with no tolerance, since the same scene goes through the same steps.
  EXPECT_EQ(after.rgba, before.rgba) << "shadow, smoothing and glow made again as they were";
}

TEST_F(RenderTest, AntiAliasingAndBloomAreCameraEffects) {
  GameObject* cam = AddCamera({0, 0, -5});
  auto white = Material::Create({1, 1, 1, 1});
  white->lit = false;
  GameObject* box = AddMesh(Mesh::Box(), white, {0, 0, 0});
  // Slanted edges cross pixels partway. An upright box could line up with the pixel grid and leave
  // little to soften.
  box->transform().setEulerAngles({0, 0, 30});
  auto greys = [](const Image& img) {  // pixels between black and white: softened edges
    int n = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (img.At(x, y).r > 30 && img.At(x, y).r < 225) ++n;
    return n;
  };
  // An unlit white box on black has hard edges only, so any grey found later comes from the
  // smoothing.
  EXPECT_EQ(greys(Frame()), 0);
  auto* aa = cam->AddComponent<AntiAliasing>();
  for (bool multisample : {false, true}) {
    aa->multisample = multisample;
    Image smooth = Frame();
    smooth.SavePNG(OutputPath(multisample ? "render_multisampled.png" : "render_antialiased.png"));
    EXPECT_GT(greys(smooth), 40) << (multisample ? "multisampled" : "smoothed");
  }
  // Switching the component off must bring the hard edges back at once, with the component still
  // on the camera.
  aa->setEnabled(false);
  EXPECT_EQ(greys(Frame()), 0);

  // A glow spreads past the bright box's edge only with bloom on.
  box->transform().setEulerAngles({0, 0, 0});
  // 32 px from the centre is 9 px outside the box, far enough that only a glow can reach it.
  const glm::ivec2 beside(kW / 2 + 32, kH / 2);  // the box ends 23 px from the centre
  EXPECT_LT(Frame().At(beside.x, beside.y).r, 3);
  cam->AddComponent<Bloom>()->threshold = 0.5f;
  Image glow = Frame();
  glow.SavePNG(OutputPath("render_bloom.png"));
  EXPECT_GT(glow.At(beside.x, beside.y).r, 6);
  // The bright middle must stay white: the glow adds light round the box without dulling it.
  EXPECT_TRUE(Near(glow.At(kW / 2, kH / 2), {255, 255, 255}, 2));
}

TEST_F(RenderTest, CaptureOfTheFinishedFrameIsSavedAsPng) {
  AddCamera({0, 0, -5});
  AddSun({0, 0, 0});
  AddMesh(Mesh::Sphere(), Material::Create({0, 0, 1, 1}), {0, 0, 0});
  Quad2D q;
  q.rect = {0, 0, 32, 16};
  q.color = {1, 1, 0, 1};
  Renderer2D::Instance().DrawQuad(q);
  Image got;
  int calls = 0;
  render.RequestCapture([&](const Image& img) {
    got = img;
    ++calls;
  });
  world.Frame(1.0 / 60);
  // A second frame with no new request, to show that the callback does not stay registered.
  world.Frame(1.0 / 60);
  ASSERT_EQ(calls, 1) << "one capture per request";
  const std::string path = OutputPath("render_capture.png");
  // Removes the picture of an earlier run, so that the load below cannot succeed on an old file.
  std::filesystem::remove(path);
  ASSERT_TRUE(got.SavePNG(path));

  Image loaded;
  ASSERT_TRUE(Image::LoadPNG(path, loaded));
  EXPECT_EQ(loaded.width, kW);
  EXPECT_EQ(loaded.height, kH);
  // This point lies in the 32 x 16 yellow quad at the top left corner.
  EXPECT_TRUE(Near(loaded.At(4, 4), {255, 255, 0})) << "the interface is in the capture";
  EXPECT_TRUE(Near(loaded.At(kW / 2, kH / 2), {0, 0, 255}, 10));
  EXPECT_EQ(loaded.At(kW / 2, kH / 2).a, 255) << "captures are opaque";
}

TEST_F(RenderTest, OnlyActiveEnabledRenderersDrawAndOwnMaterialsStayOwn) {
  AddCamera({0, 0, -5});
  AddSun({0, 0, 0});
  auto shared = Material::Create({1, 0, 0, 1});
  GameObject* left = AddMesh(Mesh::Box(), shared, {-1.5f, 0, 0});
  GameObject* right = AddMesh(Mesh::Box(), shared, {1.5f, 0, 0});
  const float unit = (kH / 2) / (4.5f * std::tan(glm::radians(30.f)));
  auto at = [&](const Image& img, float x) { return img.At(static_cast<int>(kW / 2 + x * unit), kH / 2); };

  // Asking a renderer for its material gives it a copy of its own, so the write turns this box
  // green and leaves the left one, still on the shared material, red.
  right->GetComponent<MeshRenderer>()->material().color = {0, 1, 0, 1};
  Image img = Frame();
  EXPECT_TRUE(Near(at(img, -1.5f), {255, 0, 0})) << "the shared material is untouched";
  EXPECT_TRUE(Near(at(img, 1.5f), {0, 255, 0}));

  // Instantiated after the colour change, so the copy starts out green. Turning it blue must not
  // reach back to the box it was made from.
  GameObject* copy = GameObject::Instantiate(*right);
  copy->transform().setPosition({0, 0, 0});
  copy->GetComponent<MeshRenderer>()->material().color = {0, 0, 1, 1};
  img = Frame();
  EXPECT_TRUE(Near(at(img, 0), {0, 0, 255}));
  EXPECT_TRUE(Near(at(img, 1.5f), {0, 255, 0})) << "a copy's own material is its own";

  // Three ways to stop drawing: an inactive object, a disabled component and a destroyed object.
  // After the next frame each must be gone from the registry as well as from the picture.
  left->SetActive(false);
  right->GetComponent<MeshRenderer>()->setEnabled(false);
  GameObject::Destroy(copy);
  img = Frame();
  for (float x : {-1.5f, 0.f, 1.5f}) EXPECT_TRUE(Near(at(img, x), {0, 0, 0})) << x;
  EXPECT_TRUE(RenderRegistry::Get().meshes.empty());
}

TEST_F(RenderTest, ParticlesLinesAndBoltsShowInTheScene) {
  AddCamera({0, 0, -5});
  auto glow = Material::Create({1, 0.5f, 0, 1});
  glow->blend = BlendMode::Additive;
  auto* dust = GameObject::Create("Dust")->AddComponent<ParticleEmitter>();
  dust->transform().setPosition({-1.5f, 0, 0});
  dust->material = glow;
  // With emission off, the burst of five below is all there is to see.
  dust->simulation.emit = false;
  dust->simulation.minSize = dust->simulation.maxSize = 0.6f;
  dust->Emit(5);
  auto* beam = GameObject::Create("Laser")->AddComponent<LineStrip>();
  beam->positions = {{-3, 1, 0}, {3, 1, 0}};
  beam->startColor = beam->endColor = {1, 0, 0, 1};
  beam->startWidth = beam->endWidth = 0.2f;
  auto* bolt = GameObject::Create("Bolt")->AddComponent<LightningBolt>();
  bolt->startPosition = {1.5f, 1.5f, 0};
  bolt->endPosition = {1.5f, -1.5f, 0};
  bolt->amplitude = 0;  // straight, so the test knows where to look
  // Long enough that the flash cannot end by itself before the last check, where disabling the
  // bolt has to be what hides it.
  bolt->duration = 10;
  bolt->Trigger();
  Image img = Frame();
  img.SavePNG(OutputPath("render_effects.png"));
  // These effects lie in the plane z = 0, 5 units from the camera, so a unit is about 41.6 px. The
  // box tests use 4.5 because a box's front face is nearer.
  const float unit = (kH / 2) / (5.f * std::tan(glm::radians(30.f)));
  auto at = [&](float x, float y) {
    return img.At(static_cast<int>(kW / 2 + x * unit), static_cast<int>(kH / 2 - y * unit));
  };
  EXPECT_GT(at(-1.5f, 0).r, 80) << "particles glow orange";
  EXPECT_GT(at(-1.5f, 0).g, 30);
  // The beam is 0.2 wide about y = 1, so the point at 0.5 below it must stay black.
  EXPECT_TRUE(Near(at(0, 1), {255, 0, 0}, 10)) << "the laser beam";
  EXPECT_TRUE(Near(at(0, 0.5f), {0, 0, 0}));
  EXPECT_GT(at(1.5f, 0).b, 150) << "the bolt";
  bolt->setEnabled(false);
  EXPECT_LT(Frame().At(static_cast<int>(kW / 2 + 1.5f * unit), kH / 2).b, 10) << "a hidden bolt draws nothing";
}

TEST_F(RenderTest, ANewWindowSizeReachesTheScreenTheInterfaceAndTheEffects) {
  GameObject* cam = AddCamera({0, 0, -5});
  cam->AddComponent<AntiAliasing>();
  cam->AddComponent<Bloom>();
  AddSun({0, 0, 0});
  AddMesh(Mesh::Box(), Material::Create({1, 0, 0, 1}), {0, 0, 0});
  EXPECT_EQ(Frame().width, kW);
  // The effects and the scene have already drawn at the old size, so their buffers exist and have
  // to be replaced.
  Screen::SetResolution(400, 300, false);
  EXPECT_EQ(window->drawableSize(), glm::ivec2(400, 300));
  EXPECT_EQ(Screen::width(), 400);
  Image img = Frame();
  EXPECT_EQ(img.width, 400);
  EXPECT_EQ(img.height, 300);
  EXPECT_EQ(Renderer2D::Instance().ScreenSize(), glm::ivec2(400, 300));
  // The middle of the new size. A picture still laid out for 320 x 240 would have its centre at
  // 160, 120.
  EXPECT_TRUE(Near(img.At(200, 150), {255, 0, 0})) << "still centred after the buffers were made again";
  // The window is shared by the suite, and the other tests count on its usual size.
  Screen::SetResolution(kW, kH, false);
  EXPECT_EQ(Frame().width, kW);
}

TEST_F(RenderTest, NamedFloatPropertiesDriveRimAndAlpha) {
  AddCamera({0, 0, -5}, {0, 0, 0}, true, 1.5f);
  auto ball = Material::Create({0.5f, 0, 0, 1});
  ball->lit = false;
  ball->rimProperty = "_RimWidth";
  AddMesh(Mesh::Sphere(1, 24, 48), ball, {0, 0, 0});
  // The view is 3 units high, so a unit is 80 px and this point lies 74 px from the centre of a
  // sphere reaching 80. The surface there is turned almost fully away from the camera, where a rim
  // shows.
  const int edge = kW / 2 + static_cast<int>(0.93f * kH / 3);  // near the sphere's outline
  // Drawn before the property has a value, as the picture the rim is compared with.
  Image plain = Frame();
  ball->SetFloat("_RimWidth", 1.35f);
  Image rim = Frame();
  EXPECT_TRUE(Near(rim.At(kW / 2, kH / 2), {128, 0, 0})) << "no rim facing the camera";
  EXPECT_GT(rim.At(edge, kH / 2).r, plain.At(edge, kH / 2).r + 40) << "edges brighten";

  auto veil = Material::Create({1, 0, 0, 1});
  veil->lit = false;
  veil->alphaProperty = "_Fade";
  veil->SetFloat("_Fade", 0.5f);
  // The ball loses its rim and turns black, so any red in the middle comes from the veil in front
  // of it.
  ball->SetFloat("_RimWidth", 0);
  ball->color = {0, 0, 0, 1};
  AddMesh(Mesh::Quad({4, 4}), veil, {0, 0, -2});
  // The veil's own alpha is 1, so half red can come only from the property named above: 255 x 0.5
  // = 128.
  EXPECT_TRUE(Near(Frame().At(kW / 2, kH / 2), {128, 0, 0})) << "half-faded red over the black ball";
}

TEST(MeshAppend, BoundsCoverEveryAppendedPartAndNothingElse) {
  Mesh m;
  const auto box = Mesh::Box(glm::vec3(1));
  m.Append(*box, glm::translate(glm::mat4(1), glm::vec3(10, 0, 0)));  // the first part sets them
  m.Append(*box, glm::translate(glm::mat4(1), glm::vec3(-3, 2, 0)));
  // The first box spans x 9.5..10.5 and y -0.5..0.5, the second x -3.5..-2.5 and y 1.5..2.5. Each
  // corner of the bounds therefore takes its values from both parts.
  EXPECT_EQ(m.boundsMin, glm::vec3(-3.5f, -0.5f, -0.5f));
  EXPECT_EQ(m.boundsMax, glm::vec3(10.5f, 2.5f, 0.5f));
}

TEST_F(RenderTest, AFrameThatWouldShowTheSameIsNeitherDrawnNorShown) {
  Renderer2D& ui = Renderer2D::Instance();
  std::vector<uint8_t> white(4 * 4 * 4, 255);
  const TextureId tex = ui.CreateTexture(4, 4, white.data());
  auto quad = [&](float x) {
    Quad2D q;
    q.rect = {x, 10, 40, 40};
    q.texture = tex;
    q.color = {1, 0, 0, 1};
    ui.DrawQuad(q);
  };
  struct Step {
    const char* what;
    std::function<void()> before;
    bool drawn;
  };
  // Filled by the steps that create them and used by later ones through the captured references,
  // so the order of the steps matters.
  GameObject *camera = nullptr, *box = nullptr;
  Light* sun = nullptr;
  auto paint = Material::Create({1, 0, 0, 1});
  // The interface layer empties after each frame, so a step that changes nothing still queues its
  // quad again. What counts is whether the queued content equals the last frame's. Uploading a
  // picture counts as a change even with the same white pixels, and a capture request has a frame
  // drawn although nothing moved.
  const Step steps[] = {
      {"the first frame", [&] { quad(10); }, true},
      {"the same again", [&] { quad(10); }, false},
      {"and again", [&] { quad(10); }, false},
      {"a quad moved", [&] { quad(12); }, true},
      {"a picture changed", [&] { ui.UpdateTexture(tex, 4, 4, white.data()), quad(12); }, true},
      {"unchanged once more", [&] { quad(12); }, false},
      {"the window was uncovered", [&] { render.Invalidate(), quad(12); }, true},
      {"a capture asked for", [&] { render.RequestCapture([](const Image&) {}), quad(12); }, true},
      {"a camera shows the world", [&] { camera = AddCamera({0, 0, -5}), quad(12); }, true},
      {"a still world is shown once", [&] { quad(12); }, false},
      {"a box appears", [&] { box = AddMesh(Mesh::Box(), paint, {0, 0, 0}), quad(12); }, true},
      {"the box moves", [&] { box->transform().setPosition({0, 0.1f, 0}), quad(12); }, true},
      {"its paint changes", [&] { paint->color = {0, 1, 0, 1}, quad(12); }, true},
      {"the sun comes out", [&] { sun = AddSun({50, 0, 0}), quad(12); }, true},
      {"the sun dims", [&] { sun->intensity = 0.5f, quad(12); }, true},
      {"the camera turns", [&] { camera->transform().setEulerAngles({0, 5, 0}), quad(12); }, true},
      {"the box is hidden", [&] { box->SetActive(false), quad(12); }, true},
      {"all still again", [&] { quad(12); }, false},
  };
  for (const Step& s : steps) {
    // The counters run on through the whole test, so each step compares differences. Exactly one
    // of the two must go up by one per frame.
    const int drawn = render.framesDrawn(), skipped = render.framesSkipped();
    s.before();
    world.Frame(1.0 / 60);
    EXPECT_EQ(render.framesDrawn() - drawn, s.drawn ? 1 : 0) << s.what;
    EXPECT_EQ(render.framesSkipped() - skipped, s.drawn ? 0 : 1) << s.what;
    // Holds for skipped frames too; otherwise their quads would pile up and make the next frame
    // look different.
    EXPECT_TRUE(ui.SortedBatches().empty()) << s.what << ": nothing is left over for the next frame";
  }
  Image img;
  // The last step was not drawn, and a direct capture must still succeed after it.
  ASSERT_TRUE(render.CaptureNow(img));
  ui.DestroyTexture(tex);
}
