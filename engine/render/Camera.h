#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

// What one camera sees, ready for the renderer. The camera looks along its local +z with +x to
// the right and +y up, so the view mirrors z into GL's convention.
struct CameraView {
  glm::mat4 view{1};
  glm::mat4 projection{1};
  glm::vec3 position{0};
  glm::vec3 forward{0, 0, 1};
  glm::vec4 clearColor{0.19f, 0.3f, 0.47f, 1};
  bool clearColorBuffer = true;
  bool clearDepth = true;
  bool orthographic = false;

  glm::mat4 viewProjection() const { return projection * view; }
  // World point to pixels (origin top-left); z is the distance along the view, negative behind.
  glm::vec3 WorldToScreen(const glm::vec3& world, glm::ivec2 screen) const;

  static glm::mat4 ViewFromWorld(const glm::vec3& position, const glm::quat& rotation);
  static CameraView Perspective(const glm::vec3& position, const glm::quat& rotation, float fovYDegrees, float aspect,
                                float nearPlane = 0.3f, float farPlane = 1000);
  // halfHeight: world units from the centre to the top edge.
  static CameraView Orthographic(const glm::vec3& position, const glm::quat& rotation, float halfHeight, float aspect,
                                 float nearPlane = 0.3f, float farPlane = 1000);
};

enum class CameraClear : uint8_t { SolidColor, DepthOnly, Nothing };

// A camera on a scene object; every enabled one draws, lowest depth first.
class Camera : public Component {
 public:
  BM_CLONEABLE(Camera)

  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half height in world units
  float depth = 0;
  CameraClear clearFlags = CameraClear::SolidColor;
  glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1};

  // The enabled camera tagged "MainCamera", else the first enabled one.
  static Camera* main();

  CameraView View(float aspect) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;  // pixels, origin top-left

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
