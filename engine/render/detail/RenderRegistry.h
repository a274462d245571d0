#pragma once
#include <algorithm>
#include <vector>

namespace engine {

class MeshRenderer;
class Light;
class Camera;
class ParticleEmitter;
class LineStrip;
class LightningBolt;

// The drawable components that are enabled on active objects, in the order they were enabled.
// Components add themselves when enabled and leave when disabled (which also runs before
// destroy), so the render system never walks objects that cannot draw.
struct RenderRegistry {
  static RenderRegistry& Get();

  std::vector<MeshRenderer*> meshes;
  std::vector<Light*> lights;
  std::vector<Camera*> cameras;
  std::vector<ParticleEmitter*> emitters;
  std::vector<LineStrip*> lines;
  std::vector<LightningBolt*> bolts;

  template <class T>
  static void Add(std::vector<T*>& list, T* c) {
    if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
  }
  template <class T>
  static void Remove(std::vector<T*>& list, T* c) {
    auto it = std::find(list.begin(), list.end(), c);
    if (it != list.end()) list.erase(it);
  }
};

}  // namespace engine
