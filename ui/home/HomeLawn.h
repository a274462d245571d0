#pragma once

namespace engine {
class Camera;
class GameObject;
class Light;
}  // namespace engine
class MyLawnMowerPreview;

// The small 3D lawn behind the home menu: a striped lawn inside a hedge, the selected mower on
// it (with nothing that plays) and the farm's cow, under a sunny sky.
namespace HomeLawn {
struct Parts {
  engine::Camera* camera = nullptr;
  engine::Light* sun = nullptr;
  MyLawnMowerPreview* mower = nullptr;
  engine::GameObject* cow = nullptr;
};
Parts Build();
}  // namespace HomeLawn
