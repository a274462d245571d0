/*
 * Stores a surface's look and answers for its properties by name. Three colour names lead straight
 * to the public fields, so both ways of access see the same value; other names go into small lists
 * searched from the front. Setting a name again overwrites its entry, which keeps names unique.
 */
#include "engine/render/Material.h"

namespace engine {

std::shared_ptr<Material> Material::Create(glm::vec4 colour, std::string name) {
  auto m = std::make_shared<Material>(colour);
  m->name = std::move(name);
  return m;
}

glm::vec4 Material::finalColor() const {
  glm::vec4 c = color * tint;
  // A property that was never set counts as 1 and leaves alpha alone. Alphas of 0.5 and 0.8 with a
  // property of 0.5 give 0.2.
  if (!alphaProperty.empty()) c.a *= GetFloat(alphaProperty, 1);
  return c;
}

void Material::SetFloat(std::string_view property, float value) {
  for (auto& [k, v] : floats_)
    if (k == property) {
      v = value;
      return;
    }
  floats_.emplace_back(std::string(property), value);
}

float Material::GetFloat(std::string_view property, float fallback) const {
  for (auto& [k, v] : floats_)
    if (k == property) return v;
  return fallback;
}

// Tells a stored value from the fallback that GetFloat would return.
bool Material::HasFloat(std::string_view property) const {
  for (auto& [k, v] : floats_)
    if (k == property) return true;
  return false;
}

void Material::SetColor(std::string_view property, glm::vec4 value) {
  if (property == "_Color")
    color = value;
  else if (property == "_TintColor")
    tint = value;
  else if (property == "_EmissionColor")
    emission = glm::vec3(value);
  else {
    for (auto& [k, v] : colors_)
      if (k == property) {
        v = value;
        return;
      }
    colors_.emplace_back(std::string(property), value);
  }
}

glm::vec4 Material::GetColor(std::string_view property) const {
  if (property == "_Color") return color;
  if (property == "_TintColor") return tint;
  // Emission is kept without alpha, so whatever alpha was passed to SetColor reads back as 1.
  if (property == "_EmissionColor") return glm::vec4(emission, 1);
  for (auto& [k, v] : colors_)
    if (k == property) return v;
  // An unknown name gives transparent black, the same as a colour stored with that value.
  return glm::vec4(0);
}

// Only the main texture has an offset and a scale; other names are ignored.
void Material::SetTextureOffset(std::string_view property, glm::vec2 offset) {
  if (property == "_MainTex") mainTextureOffset = offset;
}
void Material::SetTextureScale(std::string_view property, glm::vec2 scale) {
  if (property == "_MainTex") mainTextureScale = scale;
}
glm::vec2 Material::GetTextureOffset(std::string_view property) const {
  return property == "_MainTex" ? mainTextureOffset : glm::vec2(0);
}
glm::vec2 Material::GetTextureScale(std::string_view property) const {
  return property == "_MainTex" ? mainTextureScale : glm::vec2(1);
}

}  // namespace engine
