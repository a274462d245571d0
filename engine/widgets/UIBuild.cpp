/*
 * Builds interface nodes in code. Node creates the object and places its rect; Image and Label
 * start from Node and add a single graphic, with raycasts turned off, so a caller that wants
 * pointer input on it has to set raycastTarget itself.
 */
#include "engine/widgets/UIBuild.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIImage.h"

namespace engine::ui {

GameObject* Node(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 pos, glm::vec2 anchor) {
  // A null parent is accepted: the object is then created with no parent transform.
  GameObject* g = GameObject::Create(name, parent ? &parent->transform() : nullptr);
  auto* rt = g->AddComponent<RectTransform>();
  // Equal anchors mark one point of the parent, the one pos is measured from.
  rt->anchorMin = rt->anchorMax = anchor;
  rt->sizeDelta = size;
  rt->setAnchoredPosition(pos);
  return g;
}

GameObject* Image(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 pos, glm::vec4 colour,
                  glm::vec2 anchor) {
  GameObject* g = Node(name, parent, size, pos, anchor);
  auto* img = g->AddComponent<UIImage>();
  img->color = colour;
  img->raycastTarget = false;
  return g;
}

Text* Label(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 pos, int fontSize,
            glm::vec2 anchor) {
  GameObject* g = Node(name, parent, size, pos, anchor);
  auto* t = g->AddComponent<Text>();
  t->fontSize = fontSize;
  t->alignment = TextAnchor::MiddleCenter;
  t->raycastTarget = false;
  return t;
}

}  // namespace engine::ui
