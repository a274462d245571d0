// A level-sized scene drawn offscreen at 1280 x 720: 330 lawn tiles, 100 obstacles, 20 moving
// objects, a dozen labels and a few gauges. Reports frames per second and heap allocations per frame
// in steady state (counted by the global operator new below), and the median frame as fps_median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/AllocCounter.h"
#include "engine/core/Time.h"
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
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasSystem.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"

using namespace engine;

namespace {

// Drives back and forth along its row, as mowers and monsters do.
class Mover : public Component {
 public:
  float speed = 2;
  void Update() override {
    glm::vec3 p = transform().position();
    p.x += speed * Time::deltaTime();
    if (p.x > 14 || p.x < -15) speed = -speed;
    transform().setPosition(p);
    transform().setEulerAngles({0, speed > 0 ? 0.f : 180.f, 0});
  }
};

struct LawnScene {
  World world;
  Window window;
  RenderSystem render;
  TextureId atlas = 0;

  // effects: 1 shadows, 2 anti-aliasing, 4 bloom.
  bool Build(int effects) {
    WindowOptions o;
    o.width = 1280;
    o.height = 720;
    o.headless = true;
    o.vsync = false;
    if (!window.Open(o) || !window.hasGL() || !render.Attach(&window)) return false;
    render.swapBuffers = false;
    CanvasSystem::Attach(world);  // the interface is queued before the frame is drawn
    world.AddSystem(&render);
    QualitySettings::SetQualityLevel(effects & 1 ? 0 : 1);

    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({0, 13, -11});
    cam->transform().setEulerAngles({52, 0, 0});
    cam->AddComponent<Camera>()->fieldOfView = 55;
    if (effects & 2) cam->AddComponent<AntiAliasing>();
    if (effects & 4) cam->AddComponent<Bloom>();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().setEulerAngles({50, 150, 0});  // from behind the camera, so shadows fall toward it
    auto* l = sun->AddComponent<Light>();
    l->type = LightType::Directional;
    l->shadows = true;
    for (int i = 0; i < 2; ++i) {
      GameObject* lamp = GameObject::Create("Lamp");
      lamp->transform().setPosition({i ? 8.f : -8.f, 1.5f, 0});
      auto* pl = lamp->AddComponent<Light>();
      pl->color = {1, 0.8f, 0.4f, 1};
      pl->range = 5;
    }
    RenderSettings::Current().ambientSkyColor = {0.294f, 0.31f, 0.376f, 1};
    RenderSettings::Current().ambientEquatorColor = {0.565f, 0.565f, 0.565f, 1};
    RenderSettings::Current().ambientGroundColor = {0, 0.537f, 1, 1};

    // Lawn: ten grass looks, as the levels use.
    auto tile = Mesh::Box({0.96f, 0.2f, 0.96f});
    std::vector<std::shared_ptr<Material>> grass;
    for (int i = 0; i < 10; ++i) {
      grass.push_back(Material::Create({0.2f + 0.03f * i, 0.7f, 0.2f, 1}));
      grass.back()->castShadows = false;  // flat ground has nothing below it to shade
    }
    for (int x = -15; x < 15; ++x)
      for (int z = -5; z <= 5; ++z) Place(tile, grass[(x * 7 + z * 3 + 1000) % 10], {x, -0.1f, z});

    // Obstacles on 100 of the cells.
    std::shared_ptr<Mesh> shapes[] = {Mesh::Box({0.8f, 0.8f, 0.8f}), Mesh::Cylinder(0.35f, 1.2f),
                                      Mesh::Cone(0.4f, 1.1f), Mesh::RoundedBox({0.8f, 0.6f, 0.8f}, 0.15f)};
    std::shared_ptr<Material> looks[] = {
        Material::Create({0.55f, 0.4f, 0.25f, 1}), Material::Create({0.5f, 0.5f, 0.5f, 1}),
        Material::Create({0.1f, 0.4f, 0.1f, 1}), Material::Create({0.8f, 0.2f, 0.2f, 1})};
    for (int i = 0; i < 100; ++i) {
      int cell = (i * 37) % 330;
      int x = cell / 11 - 15, z = cell % 11 - 5;
      Place(shapes[i % 4], looks[(i / 4) % 4], {x, 0.45f, z});
    }

    // Twenty movers, each a body with two wheels.
    auto body = Mesh::RoundedBox({0.8f, 0.4f, 0.6f}, 0.1f);
    auto wheel = Mesh::Cylinder(0.15f, 0.1f, 12);
    auto paint = Material::Create({0.9f, 0.9f, 0.95f, 1}), rubber = Material::Create({0.1f, 0.1f, 0.1f, 1});
    for (int i = 0; i < 20; ++i) {
      GameObject* m = Place(body, paint, {-15 + i * 1.5f, 0.35f, (i % 11) - 5.f});
      m->AddComponent<Mover>()->speed = 1.5f + 0.1f * i;
      for (float side : {-0.35f, 0.35f}) {
        GameObject* w = Place(wheel, rubber, {0, 0, 0});
        w->transform().SetParent(&m->transform(), false);
        w->transform().setLocalPosition({0, -0.15f, side});
        w->transform().setLocalEulerAngles({90, 0, 0});
      }
    }

    // Grass dust and a laser beam.
    GameObject* dust = GameObject::Create("Dust");
    auto* e = dust->AddComponent<ParticleEmitter>();
    e->simulation.ellipsoid = {2, 0.2f, 2};
    e->simulation.minEmission = e->simulation.maxEmission = 40;
    e->simulation.rndVelocity = {0.5f, 1, 0.5f};
    e->simulation.maxParticles = 80;
    GameObject* laser = GameObject::Create("Laser");
    auto* beam = laser->AddComponent<LineStrip>();
    beam->positions = {{-10, 0.5f, 3}, {10, 0.5f, 3}};
    beam->startColor = beam->endColor = {1, 0, 0, 0.8f};

    // The level display: a dozen labels that keep their texts, so they cost one quad each.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const char* texts[] = {"LEVEL 12",   "COINS 0042", "TIME 01:25", "x3",      "FUEL",   "BATTERY",
                           "SCORE 1200", "PAUSE",      "BEST 00:58", "STARS 2", "HEALTH", "ГАЗОН"};
    for (int i = 0; i < 12; ++i) {
      GameObject* g = GameObject::Create("Label", &canvas->transform());
      auto* rt = g->AddComponent<RectTransform>();
      rt->sizeDelta = {180, 32};
      rt->setAnchoredPosition({-540.f + (i % 6) * 210.f, i < 6 ? 300.f : -240.f});
      auto* label = g->AddComponent<Text>();
      label->setText(texts[i]);
      label->fontSize = 24;
    }

    // A gauge picture for the interface quads.
    std::vector<uint8_t> px(64 * 64 * 4);
    for (size_t i = 0; i < px.size(); i += 4) px[i] = px[i + 1] = px[i + 2] = px[i + 3] = (i / 4 % 3) ? 255 : 0;
    atlas = Renderer2D::Instance().CreateTexture(64, 64, px.data());
    return true;
  }

  GameObject* Place(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& mat, glm::vec3 at) {
    GameObject* g = GameObject::Create("Part");
    g->transform().setPosition(at);
    g->AddComponent<MeshRenderer>(mesh, mat);
    return g;
  }

  void Frame() {
    // Gauges drawn straight through the 2D layer, as widgets do.
    Renderer2D& ui = Renderer2D::Instance();
    for (int i = 0; i < 6; ++i) {
      Quad2D q;
      q.rect = {20.f + i * 200.f, 330.f, 160, 20};
      q.texture = atlas;
      q.color = {1, 1, 1, 0.9f};
      q.sortOrder = i % 3;
      ui.DrawQuad(q);
    }
    world.Frame(1.0 / 60);
    render.renderer().Finish();  // the frame is done only when the software rasteriser is
  }
};

void RenderLawn(benchmark::State& state) {
  LawnScene scene;
  if (!scene.Build(static_cast<int>(state.range(0)))) {
    state.SkipWithError("no GL context offscreen");
    return;
  }
  for (int i = 0; i < 30; ++i) scene.Frame();  // shader variants, buffers at full size
  // Each frame's time too: on a shared machine the mean swings with the load, the median much less.
  std::vector<double> frameMs;
  frameMs.reserve(1 << 16);
  const long before = bench::Allocations();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    scene.Frame();
    if (frameMs.size() < frameMs.capacity())
      frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  const long allocations = bench::Allocations() - before;
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  if (!frameMs.empty()) {
    auto mid = frameMs.begin() + static_cast<std::ptrdiff_t>(frameMs.size() / 2);
    std::nth_element(frameMs.begin(), mid, frameMs.end());
    state.counters["fps_median"] = 1000.0 / std::max(*mid, 1e-6);
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / std::max<int64_t>(state.iterations(), 1);
  state.counters["draw_calls"] = scene.render.renderer().stats().drawCalls;
  state.SetLabel(scene.window.glDescription());
  // BM_BENCH_PNG=DIR keeps the last frame of each effect set, to look at what was measured.
  if (const char* dir = std::getenv("BM_BENCH_PNG")) {
    scene.render.RequestCapture([&](const Image& img) {
      img.SavePNG(std::string(dir) + "/render_lawn_" + std::to_string(state.range(0)) + ".png");
    });
    scene.Frame();
  }
}

}  // namespace

// Effects as bits: 1 shadows, 2 anti-aliasing, 4 bloom. 7 is the desktop default, 0 all off.
BENCHMARK(RenderLawn)
    ->Arg(7)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->MinTime(2);

BENCHMARK_MAIN();
