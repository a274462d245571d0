/*
 * Builds speech bubbles from a white panel, a dark outline and a text label. Meshes, materials and
 * the font are shared between bubbles, while each bubble has its own label. Create assembles the
 * children before adding the component, whose Awake hides the bubble and readies the font.
 */
#include "level/hud/CloudGameObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/TextMesh.h"
#include "text/LabelFontIniter.h"

namespace {

using glm::vec3;

// The geometry and materials common to the bubbles; changing one here changes every bubble that
// uses it.
struct BubbleLook {
  std::shared_ptr<engine::Mesh> panel, outline;
  std::shared_ptr<engine::Material> white, ink;
};

// A pill-shaped panel (a box between two discs) with a tail; grow widens it for the outline.
std::shared_ptr<engine::Mesh> Bubble(float grow, float depth, float z) {
  // With grow 0 the height is 0.5 and the disc radius 0.25, giving a pill 0.55 + 0.5 = 1.05 wide.
  // With grow 0.06 the radius is 0.28, so the outline stands out by 0.03 all round.
  const float h = 0.5f + grow, w = 0.55f, r = h / 2;
  auto m = std::make_shared<engine::Mesh>();
  m->Append(*engine::Mesh::Box(vec3(w, h, depth)), glm::translate(glm::mat4(1), vec3(0, 0.5f, z)));
  for (float side : {-1.0f, 1.0f})
    m->Append(
        *engine::Mesh::Cylinder(r, depth, 24),
        glm::rotate(glm::translate(glm::mat4(1), vec3(side * w / 2, 0.5f, z)), glm::radians(90.0f), vec3(1, 0, 0)));
  // The tail points down from the panel's lower left towards what the bubble is about.
  m->Append(*engine::Mesh::Cone(0.11f + grow, 0.3f + grow, 12),
            glm::scale(glm::rotate(glm::translate(glm::mat4(1), vec3(-0.2f, 0.16f - grow * 0.5f, z)),
                                   glm::radians(180.0f), vec3(0, 0, 1)),
                       vec3(1, 1, 0.3f)));
  // Done after the last part is appended, so the bounds take in the tail as well.
  m->RecalculateBounds();
  return m;
}

const BubbleLook& Look() {
  // Built on the first call and kept for later bubbles.
  static const BubbleLook look = [] {
    BubbleLook l;
    l.panel = Bubble(0, 0.06f, 0);
    // Set back by 0.04 in z, so the panel covers its middle and leaves a dark rim.
    l.outline = Bubble(0.06f, 0.04f, 0.04f);
    l.white = engine::Material::Create(glm::vec4(1, 1, 0.97f, 1), "CloudPanel");
    l.white->lit = false;
    l.white->castShadows = false;
    l.ink = engine::Material::Create(glm::vec4(0.16f, 0.17f, 0.24f, 1), "CloudOutline");
    l.ink->lit = false;
    l.ink->castShadows = false;
    return l;
  }();
  return look;
}

}  // namespace

CloudGameObject* CloudGameObject::Create(engine::Transform* parent, const glm::vec3& localPosition) {
  engine::GameObject* g = engine::GameObject::Create("Cloud", parent);
  g->transform().setLocalPosition(localPosition);
  // Turned to the level camera, which looks down at 60 degrees.
  g->transform().setEulerAngles(vec3(60, 0, 0));
  const BubbleLook& l = Look();
  engine::GameObject* panel = engine::GameObject::Create("Panel", &g->transform());
  panel->AddComponent<engine::MeshRenderer>(l.panel, l.white);
  engine::GameObject* outline = engine::GameObject::Create("Outline", &g->transform());
  outline->AddComponent<engine::MeshRenderer>(l.outline, l.ink);
  engine::GameObject* text = engine::GameObject::Create("Label", &g->transform());
  // Slightly in front of the panel, whose face is at z = -0.03, so the text is not buried in it.
  text->transform().setLocalPosition(vec3(0, 0.5f, -0.05f));
  auto* label = text->AddComponent<engine::TextMesh>();
  label->color = glm::vec4(0.16f, 0.17f, 0.24f, 1);
  label->fontSize = 32;
  label->characterSize = 0.34f;
  // Added after the label, so that Awake can find it; the font used below is loaded there.
  auto* cloud = g->AddComponent<CloudGameObject>();
  cloud->label = label;
  cloud->label->setFont(font);
  return cloud;
}

void CloudGameObject::Awake() {
  gameObject()->SetActive(false);
  if (!font) {
    // Fonts are registered only when the asset is not yet known.
    if (!engine::Resources::HasAsset(FONT)) LabelFontIniter::RegisterFonts();
    font = engine::Resources::Load<engine::Font>(FONT);
  }
  // The object has just been hidden, so the search has to include inactive ones.
  if (!label) label = GetComponentInChildren<engine::TextMesh>(true);
  if (label) label->setFont(font);
}

void CloudGameObject::Enable() { gameObject()->SetActive(true); }

void CloudGameObject::Disable() { gameObject()->SetActive(false); }

void CloudGameObject::ShowText(const std::string& value) {
  if (label) label->setText(value);
}
