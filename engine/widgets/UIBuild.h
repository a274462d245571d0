#pragma once
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class Text;

// Small builders for interface nodes made in code: a rect, a coloured picture, a centred label.
// Anchors are fractions of the parent's rect; positions are offsets from the anchor in canvas units.
namespace ui {

GameObject* Node(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 pos, glm::vec2 anchor);
GameObject* Image(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 pos, glm::vec4 colour,
                  glm::vec2 anchor = glm::vec2(0.5f));
Text* Label(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 pos, int fontSize,
            glm::vec2 anchor = glm::vec2(0.5f));

}  // namespace ui
}  // namespace engine
