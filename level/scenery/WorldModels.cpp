/*
 * Assembles scenery from simple solids collected in a ModelParts and built under the caller's
 * object. Looks that do not depend on arguments are kept in static storage, so their shapes are
 * described once and built again for each call; the crate and the garland wire are sized by their
 * arguments and described anew. Parts that move get a child object with its origin on the pivot,
 * reached by its returned pointer or its name, so both are part of the contract with the callers.
 * Fronts face -z, and a material name goes with the same colour wherever it recurs.
 */
#include "level/scenery/WorldModels.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "level/scenery/ModelParts.h"
#include "level/scenery/ScenePictures.h"
#include "level/scenery/SceneryModels.h"

namespace WorldModels {
namespace {

using glm::vec3;
using glm::vec4;
using SceneryModels::Glow;
using SceneryModels::Paint;
using M = ModelParts::MaterialRef;

engine::GameObject* Child(engine::GameObject& parent, const char* name, vec3 at = vec3(0)) {
  engine::GameObject* g = engine::GameObject::Create(name, &parent.transform());
  g->transform().setLocalPosition(at);
  return g;
}

// Builds the model under parent, made once on first use (one model per call site).
template <class Make>
void Shared(engine::GameObject& parent, Make make) {
  // Each lambda has its own type and therefore its own static here, whereas two plain functions of
  // one signature would share the first one's model. As make runs only once, it must not depend on
  // values that differ between calls.
  static const ModelParts look = make();
  look.Build(parent);
}

// Paired by index with the names below; the length 5 is also written into the loops and remainders
// that use them.
const vec4 kBulbs[] = {
    {1, 0.2f, 0.2f, 1}, {1, 0.8f, 0.15f, 1}, {0.3f, 1, 0.35f, 1}, {0.3f, 0.55f, 1, 1}, {1, 0.4f, 0.9f, 1}};
const char* const kBulbNames[] = {"BulbRed", "BulbGold", "BulbGreen", "BulbBlue", "BulbPink"};

}  // namespace

std::vector<glm::vec3> FireworkBox(engine::GameObject& parent, int rockets) {
  const int n = std::max(rockets, 0);
  // The grid is as near square as it can be: 5 rockets give 3 columns and 2 rows, a crate 0.86 by
  // 0.64. None still gives one cell, so the crate never shrinks to nothing.
  const int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
  const int rows = std::max(1, (n + cols - 1) / cols);
  const float w = 0.22f * static_cast<float>(cols) + 0.2f, d = 0.22f * static_cast<float>(rows) + 0.2f;
  ModelParts p;
  p.RoundBox(Paint("FireworkRed", vec4(0.85f, 0.12f, 0.12f, 1)), vec3(w, 0.45f, d), 0.04f, vec3(0, 0.225f, 0));
  // The stripes are 0.01 wider than the crate so that they show on its faces instead of flickering
  // against them.
  for (float y : {0.1f, 0.35f})
    p.Box(Paint("FireworkStripe", vec4(1, 0.82f, 0.15f, 1)), vec3(w + 0.01f, 0.05f, d + 0.01f), vec3(0, y, 0));
  std::vector<glm::vec3> at;
  for (int i = 0; i < n; ++i) {
    // Rows fill along x first. The 0.21 inset centres the grid: with 3 columns the tubes stand at
    // x = -0.22, 0 and 0.22.
    const vec3 top(-w / 2 + 0.21f + 0.22f * static_cast<float>(i % cols), 0.47f,
                   -d / 2 + 0.21f + 0.22f * static_cast<float>(i / cols));
    p.Cylinder(Paint("Tube", vec4(0.15f, 0.12f, 0.1f, 1)), 0.08f, 0.1f, top, vec3(0), 12);
    // The rocket's foot goes at y = 0.49, a little below the tube's rim at 0.52.
    at.push_back(top + vec3(0, 0.02f, 0));
  }
  p.Build(parent);
  return at;
}

void FireworkPlate(engine::GameObject& parent) {
  Shared(parent, [] {
    ModelParts p;
    p.Box(Paint("PlateBlack", vec4(0.12f, 0.12f, 0.13f, 1)), vec3(0.8f, 0.03f, 0.8f), vec3(0, 0.015f, 0));
    // The tops rise in small steps, 0.03 for the plate, 0.0335 for these stripes and 0.034 for the
    // edge bars, so overlapping faces never share a height and flicker.
    for (int i = 0; i < 4; ++i)
      p.Box(Paint("PlateYellow", vec4(1, 0.82f, 0.1f, 1)), vec3(0.12f, 0.035f, 0.95f),
            vec3(-0.27f + 0.18f * static_cast<float>(i), 0.016f, 0), vec3(0, 45, 0));
    p.Box(Paint("PlateBlack", vec4(0.12f, 0.12f, 0.13f, 1)), vec3(0.92f, 0.034f, 0.06f), vec3(0, 0.017f, 0.43f));
    p.Box(Paint("PlateBlack", vec4(0.12f, 0.12f, 0.13f, 1)), vec3(0.92f, 0.034f, 0.06f), vec3(0, 0.017f, -0.43f));
    p.Cylinder(Paint("PlateButton", vec4(0.9f, 0.1f, 0.1f, 1)), 0.14f, 0.06f, vec3(0, 0.05f, 0), vec3(0), 14);
    return p;
  });
}

// The foot is at y = 0, which lets a position given by FireworkBox be used as it is. The band is
// slightly thicker than the body so that it shows.
void Rocket(engine::GameObject& parent) {
  Shared(parent, [] {
    ModelParts p;
    p.Cylinder(Paint("RocketWhite", vec4(0.95f, 0.95f, 0.95f, 1)), 0.045f, 0.26f, vec3(0, 0.13f, 0), vec3(0), 10);
    p.Cylinder(Paint("RocketBand", vec4(0.2f, 0.45f, 1, 1)), 0.047f, 0.06f, vec3(0, 0.17f, 0), vec3(0), 10);
    p.Cone(Paint("RocketTip", vec4(0.95f, 0.15f, 0.15f, 1)), 0.05f, 0.1f, vec3(0, 0.31f, 0), vec3(0), 10);
    return p;
  });
}

engine::GameObject* Windmill(engine::GameObject& parent) {
  // Tower and blades are separate models because only the blades turn; they are built under
  // different objects.
  static const ModelParts tower = [] {
    ModelParts p;
    const M white = Paint("MillWhite", vec4(0.95f, 0.93f, 0.88f, 1));
    p.Frustum(white, 0.6f, 0.36f, 2.6f, vec3(0, 1.3f, 0), 20);
    p.Cone(Paint("MillCap", vec4(0.75f, 0.2f, 0.16f, 1)), 0.46f, 0.6f, vec3(0, 2.88f, 0), vec3(0), 20);
    p.Box(Paint("MillDoor", vec4(0.42f, 0.27f, 0.15f, 1)), vec3(0.3f, 0.5f, 0.05f), vec3(0, 0.25f, -0.59f));
    p.Box(Glow("MillWindow", vec4(0.95f, 0.85f, 0.5f, 1)), vec3(0.16f, 0.2f, 0.04f), vec3(0, 1.5f, -0.47f));
    p.Cylinder(Paint("MillHub", vec4(0.3f, 0.2f, 0.12f, 1)), 0.1f, 0.35f, vec3(0, 2.4f, -0.5f), vec3(90, 0, 0), 12);
    return p;
  }();
  static const ModelParts blades = [] {
    ModelParts p;
    const M wood = Paint("MillSail", vec4(0.85f, 0.78f, 0.62f, 1));
    const M spar = Paint("MillHub", vec4(0.3f, 0.2f, 0.12f, 1));
    p.Cylinder(spar, 0.13f, 0.1f, vec3(0), vec3(90, 0, 0), 12);
    // Each blade is laid out along dir, with side a quarter turn further on. For i = 1, dir is (0,
    // 1, 0) and side is (-1, 0, 0), so the spar stands upright and the sail lies to its left.
    for (int i = 0; i < 4; ++i) {
      const float a = 90.0f * static_cast<float>(i);
      const vec3 dir(std::cos(glm::radians(a)), std::sin(glm::radians(a)), 0);
      p.Box(spar, vec3(1.4f, 0.05f, 0.05f), dir * 0.7f, vec3(0, 0, a));
      // The sail beside its spar, a lattice of light wood.
      const vec3 side(-dir.y, dir.x, 0);
      p.Box(wood, vec3(1.05f, 0.28f, 0.02f), dir * 0.85f + side * 0.16f, vec3(0, 0, a));
      // The slats sit 0.4, 0.7, 1.0 and 1.3 from the hub, and are deeper than the sail so that
      // they stand out on both sides.
      for (int k = 0; k < 4; ++k)
        p.Box(spar, vec3(0.03f, 0.3f, 0.03f), dir * (0.4f + 0.3f * static_cast<float>(k)) + side * 0.16f,
              vec3(0, 0, a));
    }
    return p;
  }();
  tower.Build(parent);
  // The origin lies on the shaft's axis just beyond its front end at z = -0.675, so turning this
  // object about its own z spins the blades in place.
  engine::GameObject* hub = Child(parent, "Propeller", vec3(0, 2.4f, -0.7f));
  blades.Build(*hub);
  return hub;
}

engine::GameObject* Television(engine::GameObject& parent) {
  Shared(parent, [] {
    ModelParts p;
    const M wood = Paint("TvWood", vec4(0.45f, 0.28f, 0.16f, 1));
    const M dark = Paint("TvDark", vec4(0.12f, 0.12f, 0.14f, 1));
    p.RoundBox(wood, vec3(1.7f, 1.25f, 0.7f), 0.1f, vec3(0, 1.05f, 0));
    p.Box(dark, vec3(1.32f, 1.0f, 0.05f), vec3(-0.12f, 1.05f, -0.34f));
    for (float y : {1.3f, 1.0f})
      p.Cylinder(Paint("TvKnob", vec4(0.85f, 0.75f, 0.4f, 1)), 0.07f, 0.06f, vec3(0.7f, y, -0.36f), vec3(90, 0, 0), 12);
    // The rods lean outwards, and their lower ends meet near x = 0 below the cabinet's top at
    // 1.675, where the cabinet hides them.
    for (float a : {-25.0f, 25.0f})
      p.Cylinder(dark, 0.015f, 0.8f, vec3(std::sin(glm::radians(a)) * 0.35f, 1.95f, 0), vec3(0, 0, -a), 6);
    p.Sphere(dark, 0.08f, vec3(0, 1.7f, 0), vec3(1.6f, 0.7f, 1.2f));
    for (float x : {-0.6f, 0.6f}) p.Box(dark, vec3(0.08f, 0.45f, 0.08f), vec3(x, 0.22f, 0));
    return p;
  });
  // Unlike the cabinet's look, this material is made for each call, so a picture set on one
  // television does not appear on the others. Being unlit, it keeps the picture's brightness
  // whatever the scene's light.
  auto screen = engine::Material::Create(vec4(1), "TvScreen");
  screen->lit = false;
  engine::GameObject* s = SceneryModels::Part(parent, "Screen", engine::Mesh::Quad(glm::vec2(1.2f, 0.9f)), screen);
  // The dark panel's face is at z = -0.365; the screen lies 0.005 in front of it to stay visible.
  s->transform().setLocalPosition(vec3(-0.12f, 1.05f, -0.37f));
  return s;
}

void GhostHouse(engine::GameObject& parent) {
  static const ModelParts house = [] {
    ModelParts p;
    const M wall = Paint("GhostWall", vec4(0.42f, 0.38f, 0.5f, 1));
    const M roof = Paint("GhostRoof", vec4(0.2f, 0.17f, 0.25f, 1));
    p.Box(wall, vec3(1.5f, 1.2f, 1.2f), vec3(0, 0.6f, 0), vec3(0, 0, 2));
    p.Box(roof, vec3(1.1f, 0.1f, 1.35f), vec3(-0.38f, 1.45f, 0), vec3(0, 0, 35));
    p.Box(roof, vec3(1.1f, 0.1f, 1.35f), vec3(0.4f, 1.42f, 0), vec3(0, 0, -38));
    p.Box(Paint("GhostDoor", vec4(0.18f, 0.12f, 0.1f, 1)), vec3(0.3f, 0.55f, 0.04f), vec3(0.1f, 0.28f, -0.61f),
          vec3(0, 0, 4));
    for (float x : {-0.45f, 0.45f})
      p.Box(Paint("GhostDark", vec4(0.08f, 0.07f, 0.1f, 1)), vec3(0.3f, 0.3f, 0.03f), vec3(x, 0.82f, -0.61f));
    p.Box(Paint("GhostBoard", vec4(0.5f, 0.35f, 0.2f, 1)), vec3(0.42f, 0.06f, 0.02f), vec3(-0.45f, 0.82f, -0.63f),
          vec3(0, 0, 30));
    return p;
  }();
  // These panes sit in front of the dark ones on the wall, which show as long as the lit ones are
  // scaled to nothing. Their heights are relative to the child object placed at 0.82.
  static const ModelParts windows = [] {
    ModelParts p;
    for (float x : {-0.45f, 0.45f})
      p.Box(Glow("GhostLight", vec4(1, 0.85f, 0.3f, 1)), vec3(0.26f, 0.26f, 0.02f), vec3(x, 0, 0));
    return p;
  }();
  static const ModelParts ghost = [] {
    ModelParts p;
    const M sheet = Glow("GhostSheet", vec4(0.92f, 0.95f, 1, 1));
    p.Sphere(sheet, 0.28f, vec3(0, 0.3f, 0), vec3(1), 10, 16);
    // Turned upside down, the cone tapers the sheet to a point under the head.
    p.Cone(sheet, 0.3f, 0.5f, vec3(0, 0.08f, 0), vec3(180, 0, 0), 16);
    for (float x : {-0.09f, 0.09f})
      p.Sphere(Paint("GhostEye", vec4(0.05f, 0.05f, 0.08f, 1)), 0.05f, vec3(x, 0.36f, -0.24f), vec3(1, 1.4f, 0.6f));
    p.Sphere(Paint("GhostEye", vec4(0.05f, 0.05f, 0.08f, 1)), 0.06f, vec3(0, 0.2f, -0.25f), vec3(1, 1.3f, 0.5f));
    return p;
  }();
  house.Build(parent);
  engine::GameObject* w = Child(parent, "Windows", vec3(0, 0.82f, -0.63f));
  windows.Build(*w);
  w->transform().setLocalScale(vec3(0));
  // At this height the ghost fits wholly within the walls, so it is out of sight until something
  // moves it.
  engine::GameObject* g = Child(parent, "Ghost", vec3(0, 0.3f, 0));
  ghost.Build(*g);
}

void ParadiseDoors(engine::GameObject& parent) {
  static const ModelParts frame = [] {
    ModelParts p;
    const M gold = Paint("GateGold", vec4(0.95f, 0.78f, 0.25f, 1));
    const M glow = Glow("GateGlow", vec4(1, 1, 0.92f, 1));
    for (float x : {-0.75f, 0.75f}) p.Box(gold, vec3(0.14f, 1.9f, 0.2f), vec3(x, 0.95f, 0));
    // The arch over the gate, in short pieces along a half circle.
    for (int i = 0; i < 9; ++i) {
      // Nine pieces stand from 10 to 170 degrees, each turned along the arc: i = 4 is at 90
      // degrees and lies flat at the crown. A piece is 0.28 long for about 0.26 of arc, so
      // neighbours overlap and leave no gaps.
      const float a = glm::radians(10.0f + 20.0f * static_cast<float>(i));
      p.Box(gold, vec3(0.28f, 0.14f, 0.2f), vec3(std::cos(a) * 0.75f, 1.9f + std::sin(a) * 0.75f, 0),
            vec3(0, 0, glm::degrees(a) + 90));
    }
    p.Sphere(gold, 0.1f, vec3(0, 2.72f, 0));
    p.Box(glow, vec3(1.36f, 1.9f, 0.02f), vec3(0, 0.95f, 0.1f));
    p.Cylinder(glow, 0.68f, 0.02f, vec3(0, 1.9f, 0.1f), vec3(90, 0, 0), 24);
    p.Box(Paint("Marble", vec4(0.9f, 0.9f, 0.92f, 1)), vec3(1.9f, 0.1f, 0.7f), vec3(0, 0.05f, -0.05f));
    return p;
  }();
  // A leaf hinged at its object, reaching towards +x or -x.
  static const auto leaf = [](float side) {
    ModelParts p;
    const M gold = Paint("GateGold", vec4(0.95f, 0.78f, 0.25f, 1));
    p.Box(Paint("DoorWhite", vec4(0.97f, 0.97f, 1, 1)), vec3(0.66f, 1.8f, 0.06f), vec3(side * 0.33f, 1.0f, 0));
    p.Box(gold, vec3(0.5f, 0.06f, 0.08f), vec3(side * 0.33f, 1.3f, 0));
    p.Sphere(gold, 0.05f, vec3(side * 0.58f, 1.0f, -0.05f));
    return p;
  };
  // A door reaches away from its own post, so the left one takes +1 and the right one -1. Hinged
  // at x = -0.67 and 0.67, the closed leaves end at -0.01 and 0.01 and do not touch.
  static const ModelParts left = leaf(1), right = leaf(-1);
  frame.Build(parent);
  for (float side : {-1.0f, 1.0f}) {
    engine::GameObject* hinge = Child(parent, side < 0 ? "DoorLeft" : "DoorRight", vec3(side * 0.67f, 0, 0));
    (side < 0 ? left : right).Build(*hinge);
  }
}

void Beacon(engine::GameObject& parent) {
  Shared(parent, [] {
    ModelParts p;
    p.Cylinder(Paint("BeaconBase", vec4(0.15f, 0.15f, 0.17f, 1)), 0.16f, 0.12f, vec3(0, 0.06f, 0), vec3(0), 14);
    // The glass is sunk into the base, whose top is at 0.12, so no gap shows between them.
    p.Sphere(Glow("BeaconGlass", vec4(1, 0.55f, 0.1f, 1)), 0.13f, vec3(0, 0.17f, 0), vec3(1, 1.2f, 1));
    return p;
  });
}

void PinwheelStick(engine::GameObject& parent) {
  Shared(parent, [] {
    ModelParts p;
    p.Cylinder(Paint("Stick", vec4(0.55f, 0.38f, 0.2f, 1)), 0.03f, 1.2f, vec3(0, 0.6f, 0), vec3(0), 8);
    return p;
  });
}

void PinwheelBlades(engine::GameObject& parent) {
  Shared(parent, [] {
    ModelParts p;
    const M colours[] = {Paint("PinRed", vec4(0.95f, 0.2f, 0.2f, 1)), Paint("PinYellow", vec4(1, 0.85f, 0.2f, 1)),
                         Paint("PinBlue", vec4(0.2f, 0.5f, 1, 1)), Paint("PinGreen", vec4(0.25f, 0.8f, 0.3f, 1))};
    for (int i = 0; i < 4; ++i) {
      const float a = 90.0f * static_cast<float>(i);
      // The blades point to 20, 110, 200 and 290 degrees, each in its own colour; their centres
      // are 0.2 from the axis the object turns about.
      const vec3 dir(std::cos(glm::radians(a + 20)), std::sin(glm::radians(a + 20)), 0);
      p.Add(colours[i], *engine::Mesh::Cone(0.16f, 0.42f, 3),
            ModelParts::At(dir * 0.2f, vec3(90, 0, a - 70), vec3(1, 1, 0.25f)));
    }
    p.Sphere(Paint("PinYellow", vec4(1, 0.85f, 0.2f, 1)), 0.05f, vec3(0, 0, -0.03f));
    return p;
  });
}

void Pedestal(engine::GameObject& parent) {
  Shared(parent, [] {
    ModelParts p;
    p.Frustum(Paint("Marble", vec4(0.9f, 0.9f, 0.92f, 1)), 0.35f, 0.25f, 0.5f, vec3(0, 0.25f, 0), 16);
    return p;
  });
}

void Gem(engine::GameObject& parent) {
  Shared(parent, [] {
    ModelParts p;
    const M gem = Glow("GemCyan", vec4(0.3f, 0.95f, 1, 1));
    // Two six-sided cones meet base to base at y = 0. The origin is thus at the widest part and
    // the lower point hangs 0.45 below it, which counts when placing the gem above a pedestal 0.5
    // high.
    p.Cone(gem, 0.26f, 0.22f, vec3(0, 0.11f, 0), vec3(0), 6);
    p.Cone(gem, 0.26f, 0.45f, vec3(0, -0.225f, 0), vec3(180, 0, 0), 6);
    p.Sphere(Glow("GemHalo", vec4(0.6f, 1, 1, 1)), 0.05f, vec3(0, 0.24f, 0));
    return p;
  });
}

void VanePost(engine::GameObject& parent) {
  Shared(parent, [] {
    ModelParts p;
    p.Cylinder(Paint("VaneIron", vec4(0.18f, 0.18f, 0.2f, 1)), 0.035f, 1.6f, vec3(0, 0.8f, 0), vec3(0), 8);
    return p;
  });
}

void VaneArrow(engine::GameObject& parent) {
  Shared(parent, [] {
    ModelParts p;
    const M iron = Paint("VaneIron", vec4(0.18f, 0.18f, 0.2f, 1));
    const M copper = Paint("VaneCopper", vec4(0.8f, 0.45f, 0.2f, 1));
    p.Box(iron, vec3(1.0f, 0.04f, 0.04f), vec3(0));
    // The quarter turn points the cone's tip along +x, so +x is the arrow's heading for whatever
    // turns it. The origin is the turning point, meant for the top of the post at 1.6.
    p.Add(copper, *engine::Mesh::Cone(0.1f, 0.25f, 4), ModelParts::At(vec3(0.55f, 0, 0), vec3(0, 0, -90)));
    p.Box(copper, vec3(0.22f, 0.22f, 0.02f), vec3(-0.45f, 0, 0), vec3(0, 0, 45));
    p.Sphere(copper, 0.06f, vec3(0));
    return p;
  });
}

engine::GameObject* GarlandWire(engine::GameObject& parent, const glm::vec3& from, const glm::vec3& to, int lamps) {
  // Both ends are in the parent's space. From (0, 2, 0) to (3, 6, 0), d is (3, 4, 0): length 5,
  // middle (1.5, 4, 0), yaw 0 and pitch about 53 degrees.
  const vec3 d = to - from;
  const float length = glm::length(d);
  engine::GameObject* wire = Child(parent, "Wire", (from + to) * 0.5f);
  // Along the line: yaw about y, then the rise.
  const float yaw = -glm::degrees(std::atan2(d.z, d.x));
  const float pitch = glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
  wire->transform().setLocalEulerAngles(vec3(0, yaw, pitch));
  // The box is one unit long and stretched to fit; the lower limit keeps the scale above zero when
  // both ends coincide.
  wire->transform().setLocalScale(vec3(std::max(length, 0.01f), 1, 1));
  auto stripes = engine::Material::Create(vec4(1), "GarlandWire");
  stripes->mainTexture = ScenePictures::WireStripes();
  SceneryModels::Part(*wire, "Look", engine::Mesh::Box(vec3(1, 0.035f, 0.035f)), stripes);
  ModelParts bulbs;
  for (int i = 0; i < lamps; ++i) {
    // Each bulb sits in the middle of an equal share of the wire: 4 lamps give t = 0.125, 0.375,
    // 0.625 and 0.875, leaving half a gap at each end.
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(std::max(lamps, 1));
    bulbs.Sphere(Paint(kBulbNames[i % 5], kBulbs[i % 5] * vec4(0.45f, 0.45f, 0.45f, 1)), 0.07f,
                 from + d * t - vec3(0, 0.06f, 0), vec3(1, 1.3f, 1), 6, 8);
  }
  // Built under parent and not under the wire, whose scale would stretch the bulbs along with it.
  // With no lamps, no such object is made.
  if (!bulbs.empty()) bulbs.Build(parent, "Bulbs");
  return wire;
}

engine::GameObject* LitBulb(engine::GameObject& parent, int index, const glm::vec3& at) {
  static const std::vector<ModelParts> looks = [] {
    std::vector<ModelParts> all(5);
    for (int i = 0; i < 5; ++i) {
      // Larger than the unlit bulb, 0.085 against 0.07, so a lamp placed at the same spot covers
      // it completely.
      all[i].Sphere(Glow((std::string(kBulbNames[i]) + "Lit").c_str(), kBulbs[i]), 0.085f, vec3(0), vec3(1, 1.3f, 1), 6,
                    8);
    }
    return all;
  }();
  engine::GameObject* g = Child(parent, "Lamp", at);
  // The remainder matches the one in GarlandWire, so a lamp takes the colour of the bulb with the
  // same index: 7 gives the third, green. The index must not be negative, since the remainder
  // would keep its sign.
  looks[index % 5].Build(*g);
  return g;
}

}  // namespace WorldModels
