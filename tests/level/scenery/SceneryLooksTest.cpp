// Every model of the world around the lawn drawn offscreen from the level camera's angle, one to a
// cell of a contact sheet (test-output/scenery-models.png): each draws something in its cell.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/GameSounds.h"
#include "level/scenery/CarModels.h"
#include "level/scenery/ScenePictures.h"
#include "level/scenery/SceneryModels.h"
#include "level/scenery/WorldModels.h"
#include "support/OffscreenRenderTest.h"

namespace {

using glm::vec3;
using glm::vec4;

// Seven columns by four rows give 28 cells, the most models that one sheet can show.
constexpr int kW = 1280, kH = 720, kCols = 7, kRows = 4;
// Distance in world units between neighbouring cell centres, along x and z alike.
constexpr float kCell = 3.2f;
const vec4 kGround(0.36f, 0.45f, 0.26f, 1);

// Draws the sheet in one window shared by the whole suite, with fixed ambient light and a single
// sun so that the colours compared below stay predictable.
class SceneryLooks : public OffscreenRenderTest {
 protected:
  static void SetUpTestSuite() { OpenWindow(kW, kH); }
  void SetUp() override {
    // Without a GL context nothing can be drawn or read back, so the test is skipped rather than
    // failed, and the rest of the setup is not run.
    if (!window->hasGL()) GTEST_SKIP() << "no GL context offscreen";
    StartDrawing(false);
    GameSounds::Register();
    // Render settings are shared state, so they are reset before the three ambient colours are
    // set.
    engine::RenderSettings::Current().Reset();
    auto& rs = engine::RenderSettings::Current();
    rs.ambientSkyColor = vec4(0.55f, 0.6f, 0.7f, 1);
    rs.ambientEquatorColor = vec4(0.45f, 0.48f, 0.45f, 1);
    rs.ambientGroundColor = vec4(0.25f, 0.3f, 0.2f, 1);
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    sun->transform().setEulerAngles(vec3(55, 30, 0));
    auto* l = sun->AddComponent<engine::Light>();
    l->type = engine::LightType::Directional;
    l->intensity = 0.9f;
    // With shadows on, a model's shadow could darken its pad enough to be counted as part of the
    // model.
    l->shadows = false;
  }
  // Fills the grid row by row, centred on the origin. Cell 0 is at x = (0 - 3) * 3.2 = -9.6 and z
  // = (1.5 - 0) * 3.2 = 4.8; cell 27 is in column 6 and row 3, at (9.6, -4.8). The row comes from
  // an integer division made before the cast, so it must stay inside the brackets.
  static vec3 CellCentre(int i) {
    return vec3((static_cast<float>(i % kCols) - (kCols - 1) / 2.0f) * kCell, 0,
                ((kRows - 1) / 2.0f - static_cast<float>(i / kCols)) * kCell);
  }
};

TEST_F(SceneryLooks, EveryModelDrawsInItsCell) {
  // Pairs a name with a function that builds the model under a given object. Building waits until
  // the cell's object has been placed, and the name labels both that object and a failed check.
  std::vector<std::pair<std::string, std::function<void(engine::GameObject&)>>> models;
  // The lambda copies the string view, not its characters, so it relies on the list of names
  // outliving the test body's loops.
  for (std::string_view p : SceneryModels::PROPS)
    models.push_back({std::string(p), [p](engine::GameObject& g) { SceneryModels::Build(p, g); }});
  for (std::string_view p : SceneryModels::GRAFFITI)
    models.push_back({std::string(p), [p](engine::GameObject& g) { SceneryModels::Build(p, g); }});
  for (const auto* list : {&CarModels::Ordinary(), &CarModels::Sport(), &CarModels::Racing(), &CarModels::Military()})
    for (const engine::Prefab* car : *list)
      models.push_back({car->name, [car](engine::GameObject& g) {
                          // The car becomes a child of the cell's object and is turned there,
                          // which leaves the pad beneath it square to the grid.
                          engine::GameObject* c = engine::GameObject::Instantiate(*car, &g.transform());
                          c->transform().setLocalEulerAngles(vec3(0, -30, 0));
                        }});
  models.push_back({"FireworkBox", [](engine::GameObject& g) {
                      // The box builder returns the places for its rockets, and each is used as a
                      // position local to the cell's object.
                      for (const vec3& at : WorldModels::FireworkBox(g, 4)) {
                        engine::GameObject* r = engine::GameObject::Create("Rocket", &g.transform());
                        r->transform().setLocalPosition(at);
                        WorldModels::Rocket(*r);
                      }
                      engine::GameObject* plate = engine::GameObject::Create("Plate", &g.transform());
                      plate->transform().setLocalPosition(vec3(1, 0, -0.6f));
                      WorldModels::FireworkPlate(*plate);
                    }});
  models.push_back({"Windmill", [](engine::GameObject& g) {
                      // The scale is set on the cell's object and so shrinks the pad too, from 2.9
                      // to about 2.03 units across. That is still wider than the patch sampled
                      // below.
                      g.transform().setLocalScale(vec3(0.7f));
                      WorldModels::Windmill(g)->transform().setLocalEulerAngles(vec3(0, 0, 20));
                    }});
  models.push_back({"Television", [](engine::GameObject& g) {
                      auto* r = WorldModels::Television(g)->GetComponent<engine::MeshRenderer>();
                      r->material().mainTexture = ScenePictures::Tv("Monster");
                    }});
  models.push_back({"GhostHouse", [](engine::GameObject& g) {
                      WorldModels::GhostHouse(g);
                      // The parts are looked up by name and used directly, so the builder must
                      // keep calling them "Windows" and "Ghost". The ghost is lifted to where it
                      // can be seen.
                      g.transform().Find("Windows")->setLocalScale(vec3(1));
                      g.transform().Find("Ghost")->setLocalPosition(vec3(0, 2.0f, 0));
                    }});
  models.push_back({"ParadiseDoors", [](engine::GameObject& g) {
                      WorldModels::ParadiseDoors(g);
                      g.transform().Find("DoorLeft")->setLocalEulerAngles(vec3(0, 70, 0));
                    }});
  models.push_back({"Beacon", [](engine::GameObject& g) { WorldModels::Beacon(g); }});
  models.push_back({"Pinwheel", [](engine::GameObject& g) {
                      WorldModels::PinwheelStick(g);
                      // The blades are built on an object of their own, apart from the stick, so
                      // they can turn without it; here that object has to be placed by hand.
                      engine::GameObject* r = engine::GameObject::Create("Rotor", &g.transform());
                      r->transform().setLocalPosition(vec3(0, 1.2f, -0.05f));
                      WorldModels::PinwheelBlades(*r);
                    }});
  models.push_back({"Gem", [](engine::GameObject& g) {
                      WorldModels::Pedestal(g);
                      engine::GameObject* r = engine::GameObject::Create("Gem", &g.transform());
                      r->transform().setLocalPosition(vec3(0, 0.85f, 0));
                      WorldModels::Gem(*r);
                    }});
  models.push_back({"Vane", [](engine::GameObject& g) {
                      WorldModels::VanePost(g);
                      engine::GameObject* r = engine::GameObject::Create("Vane", &g.transform());
                      r->transform().setLocalPosition(vec3(0, 1.6f, 0));
                      r->transform().setLocalEulerAngles(vec3(0, 30, 0));
                      WorldModels::VaneArrow(*r);
                    }});
  models.push_back({"Garland", [](engine::GameObject& g) {
                      WorldModels::GarlandWire(g, vec3(-1.2f, 0.8f, 0), vec3(1.2f, 0.8f, 0), 8);
                      // Lights bulbs 0, 3 and 6 of eight, each in the middle of its eighth of the
                      // wire. Bulb 3 is at x = -1.2 + 2.4 * 3.5 / 8 = -0.15, hung 0.06 below the
                      // wire.
                      for (int i = 0; i < 8; i += 3)
                        WorldModels::LitBulb(g, i, vec3(-1.2f + 2.4f * (static_cast<float>(i) + 0.5f) / 8, 0.74f, 0));
                    }});
  // A 29th model would land in a fifth row, outside the grid the camera is set up for, so the test
  // stops here until the grid is enlarged.
  ASSERT_LE(models.size(), static_cast<size_t>(kCols * kRows));

  engine::Camera* cam = AddMainCamera(kGround);
  cam->fieldOfView = 26;
  cam->transform().setEulerAngles(vec3(60, 0, 0));
  // The rotation must be set first, since the position is found by stepping back 31 units along
  // the camera's own forward direction. This keeps the point just above the middle of the grid in
  // the centre of the view.
  cam->transform().setPosition(vec3(0, 0.4f, 0) - cam->transform().forward() * 31.0f);
  // Pale cells under the models, so each has its own patch.
  auto pad = engine::Material::Create(vec4(0.5f, 0.6f, 0.35f, 1), "Pad");
  for (size_t i = 0; i < models.size(); ++i) {
    engine::GameObject* g = engine::GameObject::Create(models[i].first);
    g->transform().setPosition(CellCentre(static_cast<int>(i)));
    engine::GameObject* p = engine::GameObject::Create("Pad", &g->transform());
    // The pad is 0.3 units narrower than the cell, which leaves a strip of field between
    // neighbours.
    p->AddComponent<engine::MeshRenderer>(engine::Mesh::Box(vec3(kCell - 0.3f, 0.02f, kCell - 0.3f)), pad);
    models[i].second(*g);
  }
  engine::Image img = Frame();
  // Saved before the cells are checked, so the picture is there to look at when one of them fails.
  ASSERT_TRUE(img.SavePNG(OutputPath("scenery-models.png")));
  for (size_t i = 0; i < models.size(); ++i) {
    const vec3 c = CellCentre(static_cast<int>(i));
    // Aims half a unit above the ground, nearer the body of a standing model than its foot.
    const glm::vec3 s = cam->WorldToScreenPoint(c + vec3(0, 0.5f, 0));
    int drawn = 0;
    // Takes every second pixel of a patch about 80 by 50, giving 26 * 41 = 1066 samples. At
    // roughly 50 pixels a unit the patch reaches 0.8 units to either side, well within the pad's
    // 1.45.
    for (int dy = -25; dy <= 25; dy += 2)
      for (int dx = -40; dx <= 40; dx += 2) {
        const int x = static_cast<int>(s.x) + dx, y = static_cast<int>(s.y) + dy;
        if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
        // A sample is taken for pad only when all three channels are within 40 of the pad's colour
        // brightened by 1.05. For red that is 0.5 * 255 * 1.05, about 134, so values from 94 to
        // 173 pass.
        const glm::u8vec4 px = img.At(x, y);
        // Neither the pad nor the field around it.
        const bool pad = std::abs(px.r - 0.5f * 255 * 1.05f) < 40 && std::abs(px.g - 0.6f * 255 * 1.05f) < 40 &&
                         std::abs(px.b - 0.35f * 255 * 1.05f) < 40;
        drawn += !pad;
      }
    // More than 20 samples, about two in a hundred, must differ from the pad, which leaves room
    // for thin models such as the garland.
    EXPECT_GT(drawn, 20) << models[i].first;
  }
}

}  // namespace
