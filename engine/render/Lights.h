#pragma once
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

struct DirectionalLightData {
  glm::vec3 direction{0, -1, 0};  // where the light travels
  glm::vec3 color{1};             // colour × intensity
  bool shadows = true;
  float shadowStrength = 0.7f;
};

struct PointLightData {
  glm::vec3 position{0};
  glm::vec3 color{1};  // colour × intensity
  float range = 10;    // no light at or beyond; 0 is dark
};

// Everything the shaders need to light a frame.
struct Lighting {
  static constexpr int kMaxPointLights = 8;
  glm::vec3 ambientSky{0.3f}, ambientEquator{0.3f}, ambientGround{0.3f};
  bool hasSun = false;
  DirectionalLightData sun;
  std::array<PointLightData, kMaxPointLights> points{};
  int pointCount = 0;
};

// The scene's ambient light: sky (from above), equator (sideways) and ground (from below).
struct RenderSettings {
  static RenderSettings& Current();
  glm::vec4 ambientSkyColor{0.212f, 0.227f, 0.259f, 1};
  glm::vec4 ambientEquatorColor{0.114f, 0.125f, 0.133f, 1};
  glm::vec4 ambientGroundColor{0.047f, 0.043f, 0.035f, 1};
  float ambientIntensity = 1;
  void Reset() { *this = RenderSettings{}; }
};

enum class LightType : uint8_t { Directional, Point };

// A light on a scene object: directional lights shine along the object's forward (+z).
class Light : public Component {
 public:
  BM_CLONEABLE(Light)

  LightType type = LightType::Point;
  glm::vec4 color{1};
  float intensity = 1;
  float range = 10;
  bool shadows = false;  // directional lights only
  float shadowStrength = 0.7f;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
