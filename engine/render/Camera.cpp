/*
 * Turns a camera's placement and lens settings into view and projection matrices, and projects
 * world points to pixels. Camera::View picks Perspective or Orthographic, which share
 * ViewFromWorld, and WorldToScreenPoint applies the result to the renderer's screen size. OnEnable
 * and OnDisable keep the shared registry's camera list, which main searches.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/detail/RenderRegistry.h"

namespace engine {

RenderRegistry& RenderRegistry::Get() {
  static RenderRegistry registry;
  return registry;
}

glm::mat4 CameraView::ViewFromWorld(const glm::vec3& position, const glm::quat& rotation) {
  // The mirror is applied after the inverse, so it acts in camera space: a point 5 units ahead has
  // local z 5 and view z -5.
  glm::mat4 world = glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation);
  // The camera looks along +z; GL looks along -z, hence the mirror.
  return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(world);
}

CameraView CameraView::Perspective(const glm::vec3& position, const glm::quat& rotation, float fovYDegrees,
                                   float aspect, float nearPlane, float farPlane) {
  CameraView v;
  v.view = ViewFromWorld(position, rotation);
  // An aspect of zero or less is replaced by 1, which keeps the projection finite.
  v.projection = glm::perspective(glm::radians(fovYDegrees), aspect > 0 ? aspect : 1.f, nearPlane, farPlane);
  v.position = position;
  v.forward = rotation * glm::vec3(0, 0, 1);
  return v;
}

CameraView CameraView::Orthographic(const glm::vec3& position, const glm::quat& rotation, float halfHeight,
                                    float aspect, float nearPlane, float farPlane) {
  CameraView v;
  v.view = ViewFromWorld(position, rotation);
  // Half height 5 at aspect 1.6 gives half width 8, a view of 16 by 10 units.
  float hw = halfHeight * (aspect > 0 ? aspect : 1.f);
  v.projection = glm::ortho(-hw, hw, -halfHeight, halfHeight, nearPlane, farPlane);
  v.position = position;
  v.forward = rotation * glm::vec3(0, 0, 1);
  v.orthographic = true;
  return v;
}

glm::vec3 CameraView::WorldToScreen(const glm::vec3& world, glm::ivec2 screen) const {
  glm::vec4 clip = viewProjection() * glm::vec4(world, 1);
  float along = glm::dot(world - position, forward);
  // In perspective, w is near 0 for a point level with the camera, where dividing would blow up;
  // the pixel is then just 0, 0. Points behind still get a pixel, so callers must check that z is
  // positive.
  if (std::abs(clip.w) < 1e-6f) return {0, 0, along};
  glm::vec3 ndc = glm::vec3(clip) / clip.w;
  // Flips y, as NDC points up and pixels run down: NDC (0.5, -0.5) on 800 by 600 gives (600, 450).
  return {(ndc.x * 0.5f + 0.5f) * screen.x, (0.5f - ndc.y * 0.5f) * screen.y, along};
}

Camera* Camera::main() {
  auto& cams = RenderRegistry::Get().cameras;
  for (Camera* c : cams)
    if (c->gameObject() && c->gameObject()->CompareTag("MainCamera")) return c;
  // Null when no camera is enabled, so callers must check.
  return cams.empty() ? nullptr : cams.front();
}

CameraView Camera::View(float aspect) const {
  const Transform& t = transform();
  CameraView v =
      orthographic
          ? CameraView::Orthographic(t.position(), t.rotation(), orthographicSize, aspect, nearClipPlane, farClipPlane)
          : CameraView::Perspective(t.position(), t.rotation(), fieldOfView, aspect, nearClipPlane, farClipPlane);
  v.clearColor = backgroundColor;
  // DepthOnly keeps the colours already drawn but clears depth, so this camera's picture lands on
  // top of earlier ones.
  v.clearColorBuffer = clearFlags == CameraClear::SolidColor;
  v.clearDepth = clearFlags != CameraClear::Nothing;
  return v;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  glm::ivec2 screen = Renderer2D::Instance().ScreenSize();
  return View(static_cast<float>(screen.x) / std::max(screen.y, 1)).WorldToScreen(world, screen);
}

void Camera::OnEnable() { RenderRegistry::Add(RenderRegistry::Get().cameras, this); }
void Camera::OnDisable() { RenderRegistry::Remove(RenderRegistry::Get().cameras, this); }

}  // namespace engine
