/*
 * Assembles a pickup box as a tree of objects. The crate's parts and the icon hang under one
 * "Look" child that can be turned alone, while the halo, the count and the new tag hang on the box
 * itself and keep still. BuildBox only makes a named object; BuildBoxOn does the assembly, adds
 * the trigger and the PowerupContainer, and points the container at its children. The container's
 * audio source stays null here, so the caller sets it, as PowerupManager does before Init.
 */
#include "combat/powerups/PowerupLooks.h"

#include <map>

#include "combat/powerups/PowerupContainer.h"
#include "combat/powerups/PowerupIcons.h"
#include "combat/weapons/ArsenalLook.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/UIImage.h"
#include "level/hud/CloudGameObject.h"
#include "text/LabelFontIniter.h"
#include "foundation/GameElementsList.h"
#include "level/scenery/ModelParts.h"

namespace PowerupLooks {
namespace {

using glm::vec3;
using glm::vec4;
using T = Powerups::Powerup::TypePowerup;

using ArsenalLook::Paint;

// The crate's colour tells the kinds apart at a glance; the field box is blue.
vec4 CrateColour(T type) {
  // A kind without a case of its own, GunNormal among them, gets the green of the default.
  switch (type) {
    case T::ForceField: return vec4(0.2f, 0.45f, 0.85f, 1);
    case T::GunThreeShort: return vec4(0.85f, 0.55f, 0.15f, 1);
    case T::GunThreeDifVectors: return vec4(0.75f, 0.3f, 0.6f, 1);
    case T::GunPowerball: return vec4(0.85f, 0.25f, 0.2f, 1);
    case T::GunForceField: return vec4(0.2f, 0.65f, 0.75f, 1);
    default: return vec4(0.35f, 0.62f, 0.3f, 1);
  }
}

ModelParts Crate(T type) {
  ModelParts p;
  const auto wood = Paint("PowerupCrate", CrateColour(type));
  const auto steel = Paint("PowerupBand", vec4(0.78f, 0.8f, 0.84f, 1));
  // The wood is 0.62 wide and the bands 0.66, so the steel stands out from the sides instead of
  // sharing a surface with them.
  p.RoundBox(wood, vec3(0.62f, 0.5f, 0.62f), 0.05f, vec3(0, 0.28f, 0));
  // Bands round the middle and the edges of the lid.
  p.Box(steel, vec3(0.66f, 0.07f, 0.66f), vec3(0, 0.28f, 0));
  p.Box(steel, vec3(0.66f, 0.05f, 0.08f), vec3(0, 0.52f, 0.29f));
  p.Box(steel, vec3(0.66f, 0.05f, 0.08f), vec3(0, 0.52f, -0.29f));
  p.Box(steel, vec3(0.08f, 0.05f, 0.66f), vec3(0.29f, 0.52f, 0));
  p.Box(steel, vec3(0.08f, 0.05f, 0.66f), vec3(-0.29f, 0.52f, 0));
  // Four small balls near the ground, one under each corner.
  for (float x : {-0.27f, 0.27f})
    for (float z : {-0.27f, 0.27f}) p.Sphere(steel, 0.04f, vec3(x, 0.06f, z));
  return p;
}

// One material serves the icons of all boxes, made on the first call and kept; changing it through
// one box changes the rest. The gun picture is the same for each kind, so only the crate and halo
// colours tell kinds apart.
std::shared_ptr<engine::Material> IconMaterial() {
  static const auto m = [] {
    auto mat = engine::Material::Create(vec4(1, 1, 0.85f, 1), "PowerupIcon");
    mat->emission = vec3(0.6f, 0.5f, 0.2f);
    mat->mainTexture = PowerupIcons::Gun()->texture;
    mat->blend = engine::BlendMode::Transparent;
    mat->lit = false;
    mat->castShadows = false;
    return mat;
  }();
  return m;
}

// Lightens the crate's colour towards white for the halo: the field box's (0.2, 0.45, 0.85)
// becomes (0.52, 0.67, 0.91), at 0.45 opacity.
std::shared_ptr<engine::Material> GlowMaterial(T type) {
  auto m = ArsenalLook::Glow("PowerupGlow", vec4(glm::vec3(CrateColour(type)) * 0.6f + 0.4f, 0.45f));
  return m;
}

// Makes a child object with a tilted label and returns it without text. The font is loaded for the
// first label and shared by the later ones; if its asset is not there yet, the fonts are
// registered before the load.
engine::TextMesh* Text(engine::GameObject* parent, const char* name, vec3 at, int size, float characterSize,
                       vec4 colour) {
  engine::GameObject* g = engine::GameObject::Create(name, &parent->transform());
  g->transform().setLocalPosition(at);
  // Faces the level's camera, which looks down at 60 degrees.
  g->transform().setLocalEulerAngles(vec3(60, 0, 0));
  auto* t = g->AddComponent<engine::TextMesh>();
  t->fontSize = size;
  t->characterSize = characterSize;
  t->color = colour;
  static std::shared_ptr<engine::Font> font;
  if (!font) {
    if (!engine::Resources::HasAsset(CloudGameObject::FONT)) LabelFontIniter::RegisterFonts();
    font = engine::Resources::Load<engine::Font>(CloudGameObject::FONT);
  }
  t->setFont(font);
  return t;
}

}  // namespace

// A null parent leaves the box at the top of the scene.
Powerups::PowerupContainer* BuildBox(T type, engine::GameObject* parent) {
  engine::GameObject* box =
      engine::GameObject::Create(std::string("Powerup") + Powerups::Powerup::Name(type), parent ? &parent->transform() : nullptr);
  return BuildBoxOn(*box, type);
}

Powerups::PowerupContainer* BuildBoxOn(engine::GameObject& boxObject, T type) {
  engine::GameObject* box = &boxObject;
  box->setTag(GameElementsList::POWERUP);
  // One object to turn: the crate's parts are one child per material under it.
  engine::GameObject* look = engine::GameObject::Create("Look", &box->transform());
  Crate(type).Build(*look, "Part");
  // The glowing icon lies on the lid and turns with the crate.
  engine::GameObject* icon = engine::GameObject::Create("Icon", &look->transform());
  // Higher than the lid strips at 0.52, so the steel does not cover the icon.
  icon->transform().setLocalPosition(vec3(0, 0.56f, 0));
  icon->AddComponent<engine::MeshRenderer>(engine::Mesh::Plane(glm::vec2(0.6f)), IconMaterial());
  engine::GameObject* glow = engine::GameObject::Create("Glow", &box->transform());
  glow->transform().setLocalPosition(vec3(0, 0.02f, 0));
  glow->AddComponent<engine::MeshRenderer>(engine::Mesh::Cylinder(0.55f, 0.02f, 24), GlowMaterial(type));
  // The count stands just behind the crate, above it on screen.
  auto* time = Text(box, "LabelTime", vec3(0, 0.95f, 0.45f), 40, 0.45f, vec4(0.1f, 0.14f, 0.3f, 1));
  // The new tag: a red flag over the far edge.
  engine::GameObject* tag = engine::GameObject::Create("LabelNew", &box->transform());
  tag->transform().setLocalPosition(vec3(0.55f, 0.7f, 0.1f));
  tag->transform().setLocalEulerAngles(vec3(60, 0, 0));
  tag->AddComponent<engine::MeshRenderer>(engine::Mesh::Quad(glm::vec2(0.52f, 0.22f)),
                                          Paint("PowerupNewTag", vec4(0.9f, 0.15f, 0.15f, 1), vec3(0.3f, 0, 0)));
  // The word is a child of the flag, which is already tilted by 60 degrees, so the tilt that Text
  // gives is reset below; otherwise the two would add up to 120. The -0.01 keeps the letters off
  // the flag's own plane.
  auto* word = Text(tag, "Word", vec3(0, 0, -0.01f), 28, 0.26f, vec4(1, 1, 0.85f, 1));
  word->transform().setLocalEulerAngles(vec3(0));
  word->setText("NEW");
  auto* trigger = box->AddComponent<engine::BoxCollider>(vec3(0.7f, 0.6f, 0.7f), vec3(0, 0.3f, 0));
  // As a trigger the box reports the mower's entry without blocking its way.
  trigger->isTrigger = true;
  auto* c = box->AddComponent<Powerups::PowerupContainer>();
  // These fields are filled after AddComponent returns, so nothing that runs inside that call can
  // count on them.
  c->typePowerup = type;
  c->labelTime = time;
  c->labelNew = tag;
  c->spEffectShow = glow;
  // Halo and tag start hidden; the container holds the pointers needed to show them.
  glow->SetActive(false);
  tag->SetActive(false);
  return c;
}

}  // namespace PowerupLooks
