#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Material;
class GameObject;

// A line through points, drawn as a flat ribbon turned toward the camera (laser beams).
class LineStrip : public Component {
 public:
  BM_CLONEABLE(LineStrip)

  std::vector<glm::vec3> positions;
  bool useWorldSpace = true;  // else the points move with the object
  float startWidth = 0.1f, endWidth = 0.1f;
  glm::vec4 startColor{1}, endColor{1};
  std::shared_ptr<Material> material;  // texture and blending; plain colour when none

  void SetPosition(int index, const glm::vec3& p);
  void SetPositionCount(int count) { positions.resize(count > 0 ? count : 0); }
  int positionCount() const { return static_cast<int>(positions.size()); }
  glm::vec3 WorldPoint(int index) const;

  void OnEnable() override;
  void OnDisable() override;
};

// A jagged bolt between two points that flickers while it shows. In manual mode it flashes once
// for `duration` seconds each time it is triggered (and when enabled); otherwise it flashes
// again and again with pauses between. Ends can follow objects.
class LightningBolt : public Component {
 public:
  LightningBolt();
  LightningBolt(const LightningBolt& o);
  const char* TypeName() const override { return "LightningBolt"; }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<LightningBolt>(*this); }

  glm::vec3 startPosition{0}, endPosition{0, 0, 1};  // world points when no object is followed
  Weak<GameObject> startObject, endObject;           // followed when set
  int segments = 12;
  float amplitude = 0.25f;  // sideways jitter, world units
  float width = 0.08f;
  glm::vec4 color{0.7f, 0.8f, 1, 1};
  bool manualMode = true;
  float duration = 0.3f;                   // how long one flash shows
  float minPause = 0.5f, maxPause = 1.5f;  // between automatic flashes
  float flickerInterval = 0.05f;           // a new jagged path this often
  std::shared_ptr<Material> material;

  void Trigger();  // starts a flash now
  bool showing() const { return showing_; }
  const std::vector<glm::vec3>& points() const { return points_; }
  glm::vec3 start() const;
  glm::vec3 end() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Moves the bolt on by dt seconds (Update uses the game's frame time).
  void Advance(float dt);

 private:
  void Rebuild();
  float Rand01();
  std::vector<glm::vec3> points_;
  bool showing_ = false;
  float left_ = 0;   // of the current flash
  float pause_ = 0;  // before the next automatic flash
  float flicker_ = 0;
  uint64_t rng_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace engine
