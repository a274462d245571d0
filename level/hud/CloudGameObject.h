#pragma once
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Font;
class TextMesh;
class Transform;
}  // namespace engine

// A speech bubble standing in the world over a switch or a button, showing a short text such as
// a countdown. Hidden until enabled. Every bubble shares one font, loaded by the first.
class CloudGameObject : public engine::Component {
 public:
  static constexpr const char* FONT = "Fonts/PixelMillennium";
  static inline std::shared_ptr<engine::Font> font;

  engine::TextMesh* label = nullptr;

  // A bubble with its look (a white rounded panel with a tail, dark text) under parent at the
  // local position, its tail's tip at that point; hidden, like any bubble at creation.
  static CloudGameObject* Create(engine::Transform* parent, const glm::vec3& localPosition);

  void Enable();
  void Disable();
  void ShowText(const std::string& value);

  void Awake() override;

  // Forgets the shared font (tests that clear the resources).
  static void ResetForTests() { font.reset(); }

  BM_CLONEABLE(CloudGameObject)
};
