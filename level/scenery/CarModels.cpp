/*
 * Assembles the road cars and the train from simple shapes. Each car function returns its parts in
 * local space, nose towards +x and ground at y = 0. Template stores them with matching graffiti
 * and makes a prefab whose builder adds look, trigger, horns, Car and paint to a new object. The
 * public lists hold pointers to those prefabs in function statics, so each model is made once, on
 * first request. Train makes no prefab and builds straight onto the given parent.
 */
#include "level/scenery/CarModels.h"

#include <deque>
#include <string>

#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "level/scenery/Car.h"
#include "level/scenery/CarGraffiti.h"
#include "level/scenery/ModelParts.h"
#include "level/scenery/SceneryModels.h"

namespace {

using glm::vec3;
using glm::vec4;
using SceneryModels::Glow;
using SceneryModels::Paint;
using M = ModelParts::MaterialRef;

M Glass() { return Paint("CarGlass", vec4(0.18f, 0.26f, 0.36f, 1)); }
M Trim() { return Paint("CarTrim", vec4(0.16f, 0.16f, 0.18f, 1)); }
M White() { return Paint("CarWhite", vec4(0.95f, 0.95f, 0.93f, 1)); }
M Headlight() { return Glow("Headlight", vec4(1, 0.97f, 0.78f, 1)); }
M Taillight() { return Glow("Taillight", vec4(0.95f, 0.12f, 0.1f, 1)); }

// Lights, bumpers and four wheels of a car of that length and width.
void Running(ModelParts& p, float length, float width, float lightY, float wheelR, float wheelX) {
  // Half sizes, since the car is centred on x = 0 and z = 0. Length and width must be those of the
  // body, or lights and bumpers float off it or sink in.
  const float hx = length / 2, hz = width / 2;
  for (float s : {-1.0f, 1.0f}) {
    p.Box(Headlight(), vec3(0.04f, 0.08f, 0.15f), vec3(hx - 0.005f, lightY, s * (hz - 0.15f)));
    p.Box(Taillight(), vec3(0.04f, 0.07f, 0.13f), vec3(-hx + 0.005f, lightY + 0.02f, s * (hz - 0.14f)));
    // Centred at its own radius above the ground, so the wheel just touches y = 0.
    for (float x : {wheelX, -wheelX}) p.Wheel(wheelR, 0.13f, vec3(x, wheelR, s * (hz - 0.05f)));
  }
  p.Box(Trim(), vec3(0.06f, 0.09f, width - 0.04f), vec3(hx + 0.01f, 0.2f, 0));
  p.Box(Trim(), vec3(0.06f, 0.09f, width - 0.04f), vec3(-hx - 0.01f, 0.2f, 0));
}

ModelParts Hatchback(vec4 colour, const char* name) {
  ModelParts p;
  const M c = Paint(name, colour);
  p.RoundBox(c, vec3(1.5f, 0.34f, 0.78f), 0.1f, vec3(0, 0.33f, 0));
  p.RoundBox(c, vec3(0.86f, 0.34f, 0.7f), 0.1f, vec3(-0.12f, 0.62f, 0));
  // Glass is 0.02 longer and wider than the cabin, so it stands out 0.01 on each side. Flush faces
  // would flicker against each other.
  p.RoundBox(Glass(), vec3(0.88f, 0.2f, 0.72f), 0.05f, vec3(-0.12f, 0.65f, 0));
  Running(p, 1.5f, 0.78f, 0.38f, 0.17f, 0.47f);
  return p;
}

ModelParts Van() {
  ModelParts p;
  const M c = Paint("VanYellow", vec4(0.98f, 0.78f, 0.12f, 1));
  p.RoundBox(c, vec3(1.8f, 0.82f, 0.84f), 0.12f, vec3(0, 0.6f, 0));
  p.RoundBox(Glass(), vec3(0.32f, 0.3f, 0.86f), 0.05f, vec3(0.66f, 0.8f, 0));
  p.Box(Glass(), vec3(0.9f, 0.22f, 0.86f), vec3(-0.2f, 0.82f, 0));
  // Larger than the body by the same 0.02 in length and width, which makes one box a stripe all
  // the way round.
  p.Box(White(), vec3(1.82f, 0.07f, 0.86f), vec3(0, 0.5f, 0));
  Running(p, 1.8f, 0.84f, 0.42f, 0.18f, 0.58f);
  return p;
}

ModelParts Pickup() {
  ModelParts p;
  const M c = Paint("PickupBlue", vec4(0.15f, 0.45f, 0.92f, 1));
  p.RoundBox(c, vec3(1.8f, 0.24f, 0.8f), 0.06f, vec3(0.02f, 0.32f, 0));
  p.RoundBox(c, vec3(0.74f, 0.46f, 0.78f), 0.1f, vec3(0.24f, 0.64f, 0));
  p.RoundBox(c, vec3(0.5f, 0.3f, 0.8f), 0.08f, vec3(0.7f, 0.45f, 0));
  p.RoundBox(Glass(), vec3(0.76f, 0.2f, 0.8f), 0.05f, vec3(0.24f, 0.7f, 0));
  // The side walls stand at 0.37 with half a thickness of 0.03, so they end flush with the 0.8
  // wide body.
  for (float s : {-1.0f, 1.0f}) p.Box(c, vec3(0.86f, 0.22f, 0.06f), vec3(-0.43f, 0.54f, s * 0.37f));
  p.Box(c, vec3(0.06f, 0.22f, 0.8f), vec3(-0.86f, 0.54f, 0));
  // The load rests on the bed: the floor's top is 0.32 + 0.12 = 0.44, and the box's underside is
  // 0.54 - 0.1 = 0.44.
  p.Box(Paint("PickupLoad", vec4(0.55f, 0.38f, 0.22f, 1)), vec3(0.35f, 0.2f, 0.35f), vec3(-0.45f, 0.54f, 0.1f));
  Running(p, 1.8f, 0.8f, 0.45f, 0.18f, 0.6f);
  return p;
}

ModelParts Coupe() {
  ModelParts p;
  const M c = Paint("CoupeWhite", vec4(0.96f, 0.96f, 0.97f, 1));
  p.RoundBox(c, vec3(1.75f, 0.26f, 0.86f), 0.1f, vec3(0, 0.27f, 0));
  // The negative turn about z lowers the +x end, so the bonnet slopes down to the nose.
  p.Box(c, vec3(0.5f, 0.12f, 0.82f), vec3(0.62f, 0.33f, 0), vec3(0, 0, -7));
  // Its centre lies at the body's top, 0.27 + 0.13 = 0.40, so just the upper half shows, as the
  // cabin.
  p.Sphere(Glass(), 0.5f, vec3(-0.12f, 0.4f, 0), vec3(1.15f, 0.42f, 0.74f));
  for (float s : {-1.0f, 1.0f})
    p.Box(Paint("CoupeStripe", vec4(0.1f, 0.1f, 0.12f, 1)), vec3(1.77f, 0.02f, 0.08f), vec3(0, 0.405f, s * 0.12f));
  Running(p, 1.75f, 0.86f, 0.3f, 0.16f, 0.56f);
  return p;
}

ModelParts Racer() {
  ModelParts p;
  const M red = Paint("RacerRed", vec4(0.9f, 0.1f, 0.12f, 1));
  p.RoundBox(red, vec3(1.9f, 0.22f, 0.7f), 0.08f, vec3(0, 0.25f, 0));
  p.Box(red, vec3(0.5f, 0.1f, 0.4f), vec3(0.95f, 0.22f, 0), vec3(0, 0, -6));
  p.Sphere(Trim(), 0.18f, vec3(-0.15f, 0.38f, 0), vec3(1.4f, 0.8f, 1));
  p.Box(red, vec3(0.14f, 0.04f, 0.86f), vec3(1.12f, 0.14f, 0));
  for (float s : {-1.0f, 1.0f}) p.Box(Trim(), vec3(0.05f, 0.22f, 0.05f), vec3(-0.85f, 0.44f, s * 0.2f));
  p.Box(red, vec3(0.26f, 0.04f, 0.92f), vec3(-0.88f, 0.56f, 0));
  // The number: a white disc on each side with a black 7.
  p.Cylinder(White(), 0.14f, 0.72f, vec3(0.15f, 0.26f, 0), vec3(90, 0, 0), 16);
  // The disc is 0.72 long through a 0.7 wide body, so its faces lie at 0.36. Strokes centred at
  // 0.362 and 0.01 thick reach 0.367, just in front of it.
  for (float s : {-1.0f, 1.0f}) {
    p.Box(Trim(), vec3(0.13f, 0.03f, 0.01f), vec3(0.15f, 0.34f, s * 0.362f));
    p.Box(Trim(), vec3(0.03f, 0.17f, 0.01f), vec3(0.17f, 0.25f, s * 0.362f), vec3(0, 0, -22));
  }
  // Running isn't used here: it would put the wheel centres at 0.30, inside the body's half-width
  // of 0.35, while these open wheels stand at 0.4.
  for (float s : {-1.0f, 1.0f})
    for (float x : {0.62f, -0.62f}) p.Wheel(0.19f, 0.16f, vec3(x, 0.19f, s * 0.4f));
  p.Box(Headlight(), vec3(0.04f, 0.05f, 0.12f), vec3(1.2f, 0.2f, 0));
  return p;
}

ModelParts Jeep() {
  ModelParts p;
  const M olive = Paint("Olive", vec4(0.36f, 0.42f, 0.2f, 1));
  p.RoundBox(olive, vec3(1.45f, 0.4f, 0.8f), 0.06f, vec3(0, 0.44f, 0));
  p.Box(Trim(), vec3(0.34f, 0.2f, 0.62f), vec3(-0.2f, 0.72f, 0));
  for (float s : {-1.0f, 1.0f}) p.Box(Trim(), vec3(0.05f, 0.36f, 0.05f), vec3(-0.3f, 0.82f, s * 0.36f));
  // The bar joins the two posts at their tops, 0.82 + 0.18 = 1.0, and is as wide as their outer
  // faces: 2 * (0.36 + 0.025) = 0.77.
  p.Box(Trim(), vec3(0.05f, 0.05f, 0.77f), vec3(-0.3f, 1.0f, 0));
  p.Box(Glass(), vec3(0.04f, 0.26f, 0.76f), vec3(0.28f, 0.76f, 0), vec3(0, 0, 18));
  // The spare wheel is turned to face backwards and hangs just behind the body, which ends at x =
  // -0.725.
  p.Cylinder(Paint("Tyre", vec4(0.12f, 0.12f, 0.13f, 1)), 0.18f, 0.12f, vec3(-0.8f, 0.5f, 0), vec3(0, 0, 90), 14);
  p.Box(White(), vec3(0.18f, 0.01f, 0.18f), vec3(0.45f, 0.645f, 0), vec3(0, 45, 0));
  Running(p, 1.45f, 0.8f, 0.5f, 0.21f, 0.47f);
  return p;
}

ModelParts Tank() {
  ModelParts p;
  const M olive = Paint("TankOlive", vec4(0.3f, 0.36f, 0.18f, 1));
  const M dark = Paint("TankDark", vec4(0.2f, 0.24f, 0.13f, 1));
  p.RoundBox(olive, vec3(1.8f, 0.36f, 0.86f), 0.06f, vec3(0, 0.44f, 0));
  for (float s : {-1.0f, 1.0f}) {
    p.RoundBox(Trim(), vec3(1.95f, 0.34f, 0.24f), 0.14f, vec3(0, 0.2f, s * 0.44f));
    // Hubs sit at x = -0.6, -0.2, 0.2 and 0.6. At 0.26 they are wider than the 0.24 track, so they
    // show 0.01 on both of its sides.
    for (int i = 0; i < 4; ++i)
      p.Cylinder(Paint("Hub", vec4(0.75f, 0.76f, 0.78f, 1)), 0.1f, 0.26f,
                 vec3(-0.6f + 0.4f * static_cast<float>(i), 0.17f, s * 0.44f), vec3(90, 0, 0), 10);
  }
  p.Cylinder(olive, 0.36f, 0.24f, vec3(-0.12f, 0.74f, 0), vec3(0), 18);
  p.Sphere(olive, 0.32f, vec3(-0.12f, 0.85f, 0), vec3(1, 0.38f, 1));
  // The barrel runs from x = 0.12 to 1.12. The turret reaches x = 0.24, so the barrel's root stays
  // buried in it.
  p.Cylinder(dark, 0.05f, 1.0f, vec3(0.62f, 0.78f, 0), vec3(0, 0, 90), 10);
  p.Cylinder(dark, 0.075f, 0.14f, vec3(1.1f, 0.78f, 0), vec3(0, 0, 90), 10);
  p.Cylinder(dark, 0.11f, 0.05f, vec3(-0.25f, 0.98f, 0.05f), vec3(0), 10);
  return p;
}

// Zig-zag tags on both sides of a car body.
ModelParts Tags(float length, float width, float y) {
  ModelParts p;
  const M pink = Glow("GraffitiPink", vec4(1, 0.2f, 0.7f, 1));
  const M lime = Glow("GraffitiLime", vec4(0.55f, 1, 0.15f, 1));
  // One stroke per 0.16 of length, rounded down. A 1.5 long car passes 1.2, which gives 7 strokes
  // with centres from x = -0.52 to 0.44; lime ones go with strokes 0, 3 and 6.
  const int n = static_cast<int>(length / 0.16f);
  for (float s : {-1.0f, 1.0f})
    for (int i = 0; i < n; ++i) {
      const float x = -length / 2 + 0.08f + 0.16f * static_cast<float>(i);
      const float tilt = i % 2 ? 50.0f : -50.0f;
      // Pink strokes lie 0.008 off the side and lime ones 0.01, so neither sinks into the
      // paintwork and crossing strokes don't share a plane.
      p.Box(pink, vec3(0.2f, 0.035f, 0.01f), vec3(x, y, s * (width / 2 + 0.008f)), vec3(0, 0, tilt));
      if (i % 3 == 0)
        p.Box(lime, vec3(0.12f, 0.03f, 0.01f), vec3(x + 0.04f, y - 0.1f, s * (width / 2 + 0.01f)), vec3(0, 0, -tilt));
    }
  return p;
}

struct Model {
  ModelParts look, tags;
  float length, height;
};

// Every model and template made, kept for the run (deques: their places never move).
struct Catalogue {
  std::deque<Model> models;
  std::deque<engine::Prefab> prefabs;
};
Catalogue& Made() {
  static Catalogue c;
  return c;
}

// A car template: the name is the copies' object name.
const engine::Prefab* Template(const char* name, ModelParts look, float length, float width, float height, float tagY) {
  // The builder keeps m by reference and runs long after this call, so the model must stay at its
  // address; a container that moves its elements would break earlier prefabs. Tags get 80 % of the
  // length, which keeps them clear of nose and tail.
  const Model& m = Made().models.emplace_back(Model{std::move(look), Tags(length * 0.8f, width, tagY), length, height});
  return &Made().prefabs.emplace_back(engine::Prefab{
      name, [&m](engine::GameObject& g) {
        g.setTag(Car::TAG);
        m.look.Build(g);
        // The trigger reaches 0.2 past both ends of the model, so two cars in line meet while
        // their bodies are still 0.4 apart and the faster one can slow down in time. Half the
        // height as centre puts its base on the ground.
        auto* trigger =
            g.AddComponent<engine::BoxCollider>(vec3(m.length + 0.4f, m.height, 0.5f), vec3(0, m.height / 2, 0));
        trigger->isTrigger = true;
        // Kinematic, so the tween moves the car and collisions don't push it.
        g.AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* car = g.AddComponent<Car>();
        // A clip the bank doesn't return is left out, so klaxons gets no empty entries.
        for (const char* clip : {"carHorn", "carHorn2"})
          if (auto c = engine::SoundBank::Get(clip)) car->klaxons.push_back(c);
        engine::GameObject* paint = engine::GameObject::Create("Graffiti", &g.transform());
        m.tags.Build(*paint);
        // It belongs on the child because it switches off its own object; on the car it would hide
        // the whole car.
        paint->AddComponent<CarGraffiti>();
      }});
}

}  // namespace

const std::vector<const engine::Prefab*>& CarModels::Ordinary() {
  // Length, width, height and tag height are repeated by hand from the model functions. Whoever
  // resizes a model must change them here too, or its trigger and tags no longer fit.
  static const std::vector<const engine::Prefab*> list = {
      Template("Hatchback", Hatchback(vec4(0.9f, 0.15f, 0.15f, 1), "HatchbackRed"), 1.5f, 0.78f, 0.8f, 0.36f),
      Template("HatchbackTeal", Hatchback(vec4(0.1f, 0.7f, 0.7f, 1), "HatchbackTeal"), 1.5f, 0.78f, 0.8f, 0.36f),
      Template("Van", Van(), 1.8f, 0.84f, 1.0f, 0.6f),
      Template("Pickup", Pickup(), 1.8f, 0.8f, 0.85f, 0.34f),
  };
  return list;
}

const std::vector<const engine::Prefab*>& CarModels::Sport() {
  static const std::vector<const engine::Prefab*> list = {Template("Coupe", Coupe(), 1.75f, 0.86f, 0.55f, 0.27f)};
  return list;
}

const std::vector<const engine::Prefab*>& CarModels::Racing() {
  static const std::vector<const engine::Prefab*> list = {Template("Racer", Racer(), 1.9f, 0.7f, 0.55f, 0.22f)};
  return list;
}

const std::vector<const engine::Prefab*>& CarModels::Military() {
  static const std::vector<const engine::Prefab*> list = {
      Template("Jeep", Jeep(), 1.45f, 0.8f, 1.0f, 0.44f),
      Template(Car::TANK, Tank(), 1.95f, 0.9f, 1.0f, 0.46f),
  };
  return list;
}

void CarModels::Train(engine::GameObject& parent) {
  // The parts are put together on the first call only; later calls just build them again. The
  // parent gets no tag, trigger or Car from here.
  static const ModelParts look = [] {
    ModelParts p;
    const M red = Paint("LocoRed", vec4(0.82f, 0.12f, 0.1f, 1));
    const M gold = Paint("LocoGold", vec4(0.95f, 0.75f, 0.2f, 1));
    const M black = Trim();
    // The locomotive, front at x = 0, on rails 0.6 apart.
    p.RoundBox(black, vec3(2.5f, 0.2f, 0.8f), 0.05f, vec3(-1.3f, 0.32f, 0));
    p.Cylinder(red, 0.36f, 1.6f, vec3(-0.95f, 0.78f, 0), vec3(0, 0, 90), 20);
    p.Cylinder(gold, 0.37f, 0.06f, vec3(-0.5f, 0.78f, 0), vec3(0, 0, 90), 20);
    p.Cylinder(gold, 0.37f, 0.06f, vec3(-1.3f, 0.78f, 0), vec3(0, 0, 90), 20);
    p.Cylinder(black, 0.11f, 0.42f, vec3(-0.4f, 1.3f, 0), vec3(0), 12);
    // Turned upside down, so the wide end is on top and the chimney flares outwards.
    p.Cone(black, 0.17f, 0.14f, vec3(-0.4f, 1.54f, 0), vec3(180, 0, 0), 12);
    p.RoundBox(red, vec3(0.8f, 0.92f, 0.82f), 0.06f, vec3(-2.1f, 0.94f, 0));
    p.RoundBox(red, vec3(0.95f, 0.08f, 0.88f), 0.03f, vec3(-2.1f, 1.44f, 0));
    p.Box(Glass(), vec3(0.82f, 0.3f, 0.84f), vec3(-2.1f, 1.1f, 0));
    // Tilted so that its top leans back and its foot points ahead of the engine.
    p.Box(black, vec3(0.12f, 0.3f, 0.8f), vec3(0.02f, 0.45f, 0), vec3(0, 0, 20));
    p.Cylinder(Headlight(), 0.09f, 0.06f, vec3(-0.13f, 0.98f, 0), vec3(0, 0, 90), 10);
    for (float s : {-1.0f, 1.0f})
      for (float x : {-0.5f, -1.2f, -1.9f}) p.Wheel(0.24f, 0.1f, vec3(x, 0.24f, s * 0.33f));
    // Three wagons behind it.
    const M wagons[] = {Paint("WagonGreen", vec4(0.2f, 0.6f, 0.3f, 1)), Paint("WagonBlue", vec4(0.2f, 0.4f, 0.85f, 1)),
                        Paint("WagonYellow", vec4(0.95f, 0.7f, 0.15f, 1))};
    for (int i = 0; i < 3; ++i) {
      // Wagon centres fall at x = -3.8, -6.15 and -8.5. With frames 2.2 long and a spacing of
      // 2.35, a gap of 0.15 stays between neighbours, and the first wagon keeps the same gap to
      // the engine's frame, which ends at -2.55.
      const float x = -2.7f - 2.35f * static_cast<float>(i) - 1.1f;
      p.RoundBox(black, vec3(2.2f, 0.16f, 0.76f), 0.04f, vec3(x, 0.32f, 0));
      p.RoundBox(wagons[i], vec3(2.1f, 0.8f, 0.8f), 0.06f, vec3(x, 0.82f, 0));
      p.Box(Paint("WagonRib", vec4(0.9f, 0.9f, 0.88f, 1)), vec3(2.12f, 0.06f, 0.82f), vec3(x, 1.0f, 0));
      // The coupling is 0.3 long and centred in the 0.15 gap ahead of the wagon, so it reaches
      // into both frames.
      p.Box(black, vec3(0.3f, 0.06f, 0.06f), vec3(x + 1.2f, 0.32f, 0));
      for (float s : {-1.0f, 1.0f})
        for (float w : {0.7f, -0.7f}) p.Wheel(0.2f, 0.08f, vec3(x + w, 0.2f, s * 0.32f));
    }
    return p;
  }();
  look.Build(parent);
}
