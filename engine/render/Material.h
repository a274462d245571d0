#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Renderer2D.h"

namespace engine {

enum class BlendMode : uint8_t {
  Opaque,
  Transparent,  // alpha blended, drawn after the opaque objects, far to near
  Additive,     // glows: sparks, lightning, flares
};

// How a surface looks. Shared by every renderer that uses it; a renderer that needs its own
// look asks for its own copy (MeshRenderer::material()).
//
// Names the standard shader understands: colours "_Color" (colour), "_TintColor" (tint),
// "_EmissionColor"; texture "_MainTex" (offset and scale); float "_FresnelWidth" (a rim that
// brightens edges facing away from the camera, 0 = none). Other float names are kept for the
// game's own use.
class Material {
 public:
  Material() = default;
  explicit Material(glm::vec4 colour) : color(colour) {}
  static std::shared_ptr<Material> Create(glm::vec4 colour = glm::vec4(1), std::string name = "Material");

  std::string name = "Material";
  glm::vec4 color{1};
  glm::vec4 tint{1};
  glm::vec3 emission{0};
  TextureId mainTexture = 0;
  glm::vec2 mainTextureOffset{0};
  glm::vec2 mainTextureScale{1};
  BlendMode blend = BlendMode::Opaque;
  bool lit = true;
  bool castShadows = true;
  bool receiveShadows = true;

  float alpha() const { return color.a; }
  void setAlpha(float a) { color.a = a; }

  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property, float fallback = 0) const;
  bool HasFloat(std::string_view property) const;
  void SetColor(std::string_view property, glm::vec4 value);
  glm::vec4 GetColor(std::string_view property) const;
  void SetTextureOffset(std::string_view property, glm::vec2 offset);
  void SetTextureScale(std::string_view property, glm::vec2 scale);
  glm::vec2 GetTextureOffset(std::string_view property) const;
  glm::vec2 GetTextureScale(std::string_view property) const;

  // What the shader gets: colour × tint (alpha included).
  glm::vec4 finalColor() const { return color * tint; }
  float rimWidth() const { return rim_; }
  bool transparent() const { return blend != BlendMode::Opaque || finalColor().a < 1.f; }

 private:
  std::vector<std::pair<std::string, float>> floats_;
  std::vector<std::pair<std::string, glm::vec4>> colors_;
  float rim_ = 0;
};

}  // namespace engine
