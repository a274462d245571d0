/*
 * Builds the home menu's backdrop from simple shapes: the garden, the cow, a camera, a sun and an
 * anchor for the mower preview. Shapes of one colour are appended to a shared mesh, and Part turns
 * that mesh into one object with one flat material, so the number of renderers follows the colours
 * and not the shapes. Build puts everything together, sets the scene's ambient light and links the
 * component that later stops the mower's bob. The ground lies at y 0 and the lawn's top at 0.16,
 * and the positions below rely on both.
 */
#include "ui/home/HomeLawn.h"

#include <cmath>
#include <memory>


#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "ui/settings/MyAntialiasingController.h"
#include "engine/render/Lights.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "level/scenery/ModelParts.h"
#include "ui/home/HomeLawnRest.h"
#include "ui/home/StopAnimationsOnSplashScreens.h"
#include "ui/shop/MyLawnMowerPreview.h"

namespace HomeLawn {
namespace {

using glm::vec3;
using glm::vec4;


// Puts a finished mesh on a new object with one colour; a null parent makes it a root object. Call
// it after the last Append, because the bounds are computed here once and would not cover shapes
// added later.
engine::GameObject* Part(engine::GameObject* parent, const char* name, std::shared_ptr<engine::Mesh> mesh, vec4 c) {
  engine::GameObject* g = engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
  mesh->RecalculateBounds();
  // Appending grows the buffers in steps; the finished mesh stays as long as home does.
  mesh->vertices.shrink_to_fit();
  mesh->indices.shrink_to_fit();
  g->AddComponent<engine::MeshRenderer>(std::move(mesh), engine::Material::Create(c, name));
  return g;
}

// A lawn of 7 x 5 tiles, mown in stripes, inside a trimmed hedge, on a meadow.
void Lawn(engine::GameObject* root) {
  auto meadow = std::make_shared<engine::Mesh>();
  // Centred at y -0.1 and 0.2 high, the meadow has its top at 0, where the hedge, tiles and trunks
  // begin. Along z it runs from -9 to 21, mostly away from the camera at -9.8.
  meadow->Append(*engine::Mesh::Box(vec3(40, 0.2f, 30)), ModelParts::At(vec3(0, -0.1f, 6)));
  Part(root, "Meadow", meadow, vec4(0.42f, 0.62f, 0.3f, 1));
  auto light = std::make_shared<engine::Mesh>(), dark = std::make_shared<engine::Mesh>();
  // The column alone picks the colour, which makes the stripes run along z: x -3 gives 0 and
  // light, x -2 gives 1 and dark, so four columns are light and three dark. Tiles 0.96 wide on a
  // grid of 1 leave gaps of 0.04.
  for (int x = -3; x <= 3; ++x)
    for (int z = -2; z <= 2; ++z)
      ((x + 3) % 2 ? dark : light)
          ->Append(*engine::Mesh::RoundedBox(vec3(0.96f, 0.16f, 0.96f), 0.03f), ModelParts::At(vec3(x, 0.08f, z)));
  Part(root, "StripesLight", light, vec4(0.48f, 0.82f, 0.32f, 1));
  Part(root, "StripesDark", dark, vec4(0.36f, 0.7f, 0.26f, 1));
  auto hedge = std::make_shared<engine::Mesh>();
  for (int x = -4; x <= 4; ++x) {
    hedge->Append(*engine::Mesh::RoundedBox(vec3(0.98f, 0.7f, 0.9f), 0.2f), ModelParts::At(vec3(x, 0.35f, 3)));
    // The row nearer the camera is lower, 0.5 against 0.7, so it covers less of the lawn, and it
    // leaves an opening at x 0. Each centre is half the height, which keeps the bottoms on the
    // ground.
    if (x != 0) hedge->Append(*engine::Mesh::RoundedBox(vec3(0.98f, 0.5f, 0.9f), 0.2f), ModelParts::At(vec3(x, 0.25f, -3)));
  }
  // The side runs stop at z -2 and 2, since the rows at z -3 and 3 already fill the corners at x
  // -4 and 4.
  for (int z = -2; z <= 2; ++z)
    for (int x : {-4, 4}) hedge->Append(*engine::Mesh::RoundedBox(vec3(0.9f, 0.7f, 0.98f), 0.2f), ModelParts::At(vec3(x, 0.35f, z)));
  Part(root, "Hedge", hedge, vec4(0.16f, 0.45f, 0.2f, 1));
  // Flowers along the hedge and two trees behind it.
  auto petals = std::make_shared<engine::Mesh>(), hearts = std::make_shared<engine::Mesh>();
  // At y 0.75 the flowers sit just above the hedge's top at 0.7; a change of the hedge's height
  // has to move them too.
  const vec3 spots[] = {{-3.6f, 0.75f, 2.5f}, {-1.2f, 0.75f, 2.6f}, {2.1f, 0.75f, 2.55f}, {3.6f, 0.75f, 1.2f}};
  for (const vec3& s : spots) {
    for (int i = 0; i < 5; ++i) {
      // 1.2566 is a fifth of a full turn in radians, so the five petals spread evenly: i = 1
      // stands at 72 degrees.
      const float a = 1.2566f * static_cast<float>(i);
      petals->Append(*engine::Mesh::Sphere(0.07f, 6, 8), ModelParts::At(s + vec3(0.09f * std::cos(a), 0, 0.09f * std::sin(a))));
    }
    hearts->Append(*engine::Mesh::Sphere(0.06f, 6, 8), ModelParts::At(s + vec3(0, 0.02f, 0)));
  }
  Part(root, "Petals", petals, vec4(0.98f, 0.95f, 0.96f, 1));
  Part(root, "FlowerHearts", hearts, vec4(1.0f, 0.78f, 0.2f, 1));
  auto trunks = std::make_shared<engine::Mesh>(), crowns = std::make_shared<engine::Mesh>();
  for (vec3 t : {vec3(-6.5f, 0, 6), vec3(6.8f, 0, 5.2f), vec3(-9, 0, 10)}) {
    // The trunk ends at 1.4, while the lower crown sphere, centred at 2.0 with radius 1.1, begins
    // at 0.9, so the trunk's top is hidden inside it.
    trunks->Append(*engine::Mesh::Cylinder(0.18f, 1.4f, 10), ModelParts::At(t + vec3(0, 0.7f, 0)));
    crowns->Append(*engine::Mesh::Sphere(1.1f, 10, 14), ModelParts::At(t + vec3(0, 2.0f, 0)));
    crowns->Append(*engine::Mesh::Sphere(0.8f, 10, 14), ModelParts::At(t + vec3(0.6f, 2.6f, 0.2f)));
  }
  Part(root, "Trunks", trunks, vec4(0.45f, 0.3f, 0.18f, 1));
  Part(root, "Crowns", crowns, vec4(0.2f, 0.55f, 0.22f, 1));
}

// The farm's cow, white with black patches, beside the mower.
engine::GameObject* Cow(engine::GameObject* root) {
  engine::GameObject* cow = engine::GameObject::Create("Cow", &root->transform());
  engine::GameObject* body = engine::GameObject::Create("Body", &cow->transform());
  auto white = std::make_shared<engine::Mesh>();
  white->Append(*engine::Mesh::RoundedBox(vec3(0.9f, 0.48f, 0.52f), 0.14f), ModelParts::At(vec3(0, 0.62f, 0)));
  white->Append(*engine::Mesh::RoundedBox(vec3(0.32f, 0.3f, 0.3f), 0.08f), ModelParts::At(vec3(0.56f, 0.82f, 0)));
  Part(body, "White", white, vec4(0.96f, 0.95f, 0.92f, 1));
  auto black = std::make_shared<engine::Mesh>();
  // The patches are flattened spheres sunk into the body: here 0.2 + 0.16 * 0.5 reaches z 0.28,
  // just beyond the body's side at 0.26.
  black->Append(*engine::Mesh::Sphere(0.16f, 8, 10), ModelParts::At(vec3(-0.18f, 0.78f, 0.2f), vec3(0), vec3(1.3f, 0.8f, 0.5f)));
  black->Append(*engine::Mesh::Sphere(0.13f, 8, 10), ModelParts::At(vec3(0.16f, 0.58f, -0.22f), vec3(0), vec3(1.2f, 1, 0.5f)));
  black->Append(*engine::Mesh::Sphere(0.12f, 8, 10), ModelParts::At(vec3(-0.3f, 0.86f, -0.1f), vec3(0), vec3(1, 0.5f, 1.2f)));
  // Legs 0.38 high and centred at 0.19 put the feet at the cow's own origin and meet the body's
  // underside at 0.62 - 0.24 = 0.38.
  for (float x : {-0.3f, 0.28f})
    for (float z : {-0.17f, 0.17f}) black->Append(*engine::Mesh::Box(vec3(0.12f, 0.38f, 0.12f)), ModelParts::At(vec3(x, 0.19f, z)));
  black->Append(*engine::Mesh::Cylinder(0.025f, 0.36f, 6), ModelParts::At(vec3(-0.5f, 0.62f, 0), vec3(0, 0, 25)));
  for (float z : {-0.07f, 0.07f}) black->Append(*engine::Mesh::Sphere(0.03f, 6, 8), ModelParts::At(vec3(0.72f, 0.9f, z)));
  Part(body, "Black", black, vec4(0.12f, 0.11f, 0.12f, 1));
  auto pink = std::make_shared<engine::Mesh>();
  pink->Append(*engine::Mesh::RoundedBox(vec3(0.14f, 0.16f, 0.24f), 0.05f), ModelParts::At(vec3(0.73f, 0.76f, 0)));
  pink->Append(*engine::Mesh::Sphere(0.09f, 8, 10), ModelParts::At(vec3(0.05f, 0.36f, 0)));
  Part(body, "Pink", pink, vec4(0.98f, 0.62f, 0.66f, 1));
  auto horns = std::make_shared<engine::Mesh>();
  // The tilt changes sign with z, so the two horns lean apart.
  for (float z : {-0.13f, 0.13f})
    horns->Append(*engine::Mesh::Cone(0.04f, 0.16f, 8), ModelParts::At(vec3(0.52f, 1.0f, z), vec3(z > 0 ? 20.0f : -20.0f, 0, 0)));
  for (float z : {-0.19f, 0.19f})
    horns->Append(*engine::Mesh::RoundedBox(vec3(0.08f, 0.05f, 0.12f), 0.02f), ModelParts::At(vec3(0.5f, 0.92f, z)));
  Part(body, "Horns", horns, vec4(0.95f, 0.9f, 0.75f, 1));
  return cow;
}

}  // namespace

// Creates a new set of objects on each call without looking for an earlier one, so it belongs once
// in a scene. The camera and the sun are root objects, not children of HomeLawn.
Parts Build() {
  Parts parts;
  engine::GameObject* root = engine::GameObject::Create("HomeLawn");
  Lawn(root);

  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->setTag("MainCamera");
  cam->transform().setPosition(vec3(0, 5.0f, -9.8f));
  // Looking 23 degrees down from a height of 5, the middle of the view meets the ground about 11.8
  // ahead, near z 2, so most of the lawn lies in the lower half of the picture.
  cam->transform().setEulerAngles(vec3(23, 0, 0));
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->fieldOfView = 40;
  camera->backgroundColor = vec4(0.55f, 0.78f, 0.95f, 1);  // a clear sky
  cam->AddComponent<MyAntialiasingController>();
  parts.camera = camera;

  engine::GameObject* sun = engine::GameObject::Create("Sun");
  sun->transform().setEulerAngles(vec3(50, 35, 0));
  auto* light = sun->AddComponent<engine::Light>();
  light->type = engine::LightType::Directional;
  light->intensity = 0.95f;
  light->color = vec4(1, 0.97f, 0.9f, 1);
  light->shadows = true;
  parts.sun = light;
  auto& rs = engine::RenderSettings::Current();
  // Reset has to come first, or it would undo the ambient colours set below.
  rs.Reset();
  rs.ambientSkyColor = vec4(0.6f, 0.66f, 0.75f, 1);
  rs.ambientEquatorColor = vec4(0.48f, 0.52f, 0.48f, 1);
  rs.ambientGroundColor = vec4(0.28f, 0.33f, 0.22f, 1);

  // The selected mower stands on the lawn, turned three-quarters to the camera.
  engine::GameObject* anchor = engine::GameObject::Create("MowerAnchor", &root->transform());
  // The height 0.16 is the top of the tiles (0.08 + 0.16 / 2); the cow stands at the same height.
  anchor->transform().setLocalPosition(vec3(-0.7f, 0.16f, 0.1f));
  anchor->transform().setLocalEulerAngles(vec3(0, 60, 0));
  anchor->transform().setLocalScale(vec3(1.4f));
  parts.mower = anchor->AddComponent<MyLawnMowerPreview>();
  // Both links are needed: HomeLawnRest::Update does nothing while the preview or the stopper is
  // unset.
  auto* rest = root->AddComponent<HomeLawnRest>();
  rest->preview = parts.mower;
  rest->stopper = root->AddComponent<StopAnimationsOnSplashScreens>();

  engine::GameObject* cow = Cow(root);
  cow->transform().setLocalPosition(vec3(1.4f, 0.16f, 0.9f));
  cow->transform().setLocalEulerAngles(vec3(0, 150, 0));
  parts.cow = cow;
  return parts;
}

}  // namespace HomeLawn
