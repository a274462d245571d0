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
// "_EmissionColor"; texture "_MainTex" (offset and scale). Float properties are the game's own;
// a material can name one that widens a rim light on edges turned away from the camera
// (rimProperty, 0 = none) and one that scales its alpha (alphaProperty).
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
  std::string rimProperty;
  std::string alphaProperty;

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

  // What the shader gets: colour × tint (alpha included), times the alpha property.
  glm::vec4 finalColor() const;
  float rimWidth() const { return rimProperty.empty() ? 0.f : GetFloat(rimProperty, 0); }
  bool transparent() const { return blend != BlendMode::Opaque || finalColor().a < 1.f; }

 private:
  std::vector<std::pair<std::string, float>> floats_;
  std::vector<std::pair<std::string, glm::vec4>> colors_;
};

}  // namespace engine
