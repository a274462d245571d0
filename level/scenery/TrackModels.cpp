/*
 * Lays out a road or a railway as boxes in one ModelParts and builds it under the parent. Boxes
 * are placed by their centres, so pieces running the whole way sit at length / 2 to cover 0 to
 * length.
 */
#include "level/scenery/TrackModels.h"

#include <cmath>

#include "engine/render/Material.h"
#include "level/scenery/ModelParts.h"
#include "level/scenery/SceneryModels.h"

namespace {
using glm::vec3;
using glm::vec4;
using SceneryModels::Paint;
}  // namespace

void TrackModels::Carriageway(engine::GameObject& parent, float length) {
  ModelParts p;
  const auto white = Paint("RoadLine", vec4(0.95f, 0.95f, 0.92f, 1));
  const auto asphalt = Paint("Asphalt", vec4(0.33f, 0.34f, 0.36f, 1));
  asphalt->castShadows = white->castShadows = false;  // flat: their shadows fall under themselves
  // Two units wide around z = 0.5, so it covers -0.5 to 1.5: one lane around z = 0 and the other
  // around z = 1.
  p.Box(asphalt, vec3(length, 0.02f, 2.0f), vec3(length / 2, 0.01f, 0.5f));
  for (float z : {-0.46f, 1.46f}) p.Box(white, vec3(length, 0.004f, 0.06f), vec3(length / 2, 0.022f, z));
  for (float z : {-0.55f, 1.55f})
    p.Box(Paint("Kerb", vec4(0.72f, 0.72f, 0.7f, 1)), vec3(length, 0.06f, 0.1f), vec3(length / 2, 0.03f, z));
  // Dashes half a unit long on every whole unit, so the lines of two opposite roads coincide.
  for (float x = 0.25f; x + 0.5f <= length; x += 1.0f)
    p.Box(white, vec3(0.5f, 0.004f, 0.07f), vec3(x + 0.25f, 0.022f, 0.5f));
  p.Build(parent, "Road");
}

void TrackModels::Railway(engine::GameObject& parent, float length) {
  ModelParts p;
  const auto ballast = Paint("Ballast", vec4(0.5f, 0.46f, 0.42f, 1));
  ballast->castShadows = false;
  p.Box(ballast, vec3(length, 0.04f, 1.0f), vec3(length / 2, 0.02f, 0));
  const auto sleeper = Paint("Sleeper", vec4(0.33f, 0.22f, 0.14f, 1));
  const int n = static_cast<int>(std::floor(length / 0.6f));
  // The <= adds the sleeper at 0: a length of 2 gives n = 3 and four sleepers, at 0, 0.6, 1.2 and
  // 1.8.
  for (int i = 0; i <= n; ++i) p.Box(sleeper, vec3(0.2f, 0.05f, 0.84f), vec3(0.6f * static_cast<float>(i), 0.06f, 0));
  for (float z : {-0.3f, 0.3f})
    p.Box(Paint("Rail", vec4(0.62f, 0.64f, 0.68f, 1)), vec3(length, 0.07f, 0.06f), vec3(length / 2, 0.12f, z));
  p.Build(parent, "Railway");
}
