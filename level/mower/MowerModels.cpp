/*
 * Makes the player's figures from primitive shapes and registers each as a prefab built by code.
 * Register ties each character id to Build, which assembles physics, sound, body, shadow and
 * particles on the given root. LookOf reads kind, colours and design out of the id's text, and the
 * resulting Look is all that BuildMower and BuildAnimal know of the character. An id with no known
 * words still gets a figure, in default colours.
 */
#include "level/mower/MowerModels.h"

#include <array>
#include <cmath>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Lights.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/resources/Resources.h"
#include "foundation/CharactersData.h"
#include "foundation/GameElementsList.h"
#include "level/mower/AnimLawnMover.h"
#include "level/mower/AudioController.h"
#include "level/mower/SpEffectGrassCut.h"
#include "level/mower/Turfer.h"

namespace MowerModels {
namespace {

using glm::vec3;
using glm::vec4;

constexpr vec4 kBlack{0.1f, 0.1f, 0.11f, 1};
constexpr vec4 kWhite{0.94f, 0.94f, 0.92f, 1};
constexpr vec4 kMetal{0.55f, 0.57f, 0.6f, 1};

// Colour words in the ids, longest first so "DarkOrange" wins over "Orange".
const std::vector<std::pair<std::string_view, vec4>>& Colours() {
  static const std::vector<std::pair<std::string_view, vec4>> c = {
      {"DarkOrange", {0.8f, 0.33f, 0.05f, 1}}, {"Oakling", {0.42f, 0.48f, 0.22f, 1}},
      {"Orange", {1.0f, 0.55f, 0.1f, 1}},      {"Yellow", {0.98f, 0.85f, 0.15f, 1}},
      {"Purple", {0.55f, 0.25f, 0.75f, 1}},    {"Brown", {0.5f, 0.32f, 0.18f, 1}},
      {"Green", {0.2f, 0.68f, 0.25f, 1}},      {"White", kWhite},
      {"Black", {0.13f, 0.13f, 0.15f, 1}},     {"Gray", {0.5f, 0.52f, 0.55f, 1}},
      {"Blue", {0.2f, 0.42f, 0.9f, 1}},        {"Pink", {1.0f, 0.5f, 0.75f, 1}},
      {"Sand", {0.85f, 0.74f, 0.5f, 1}},       {"Gold", {0.95f, 0.76f, 0.2f, 1}},
      {"Dark", {0.25f, 0.22f, 0.2f, 1}},       {"Red", {0.86f, 0.16f, 0.14f, 1}},
  };
  return c;
}

// The colour words of an id, in the order they appear.
std::vector<vec4> ColourWords(std::string_view id) {
  std::vector<vec4> out;
  for (size_t i = 0; i < id.size();) {
    bool found = false;
    for (const auto& [word, colour] : Colours()) {
      // The whole word is skipped after a match, so DarkOrange does not also count as Orange.
      // BlackAndWhite gives black, then walks over And letter by letter and gives white.
      if (id.substr(i, word.size()) == word) {
        out.push_back(colour);
        i += word.size();
        found = true;
        break;
      }
    }
    if (!found) ++i;
  }
  return out;
}

bool Has(std::string_view id, std::string_view part) { return id.find(part) != std::string_view::npos; }

std::shared_ptr<engine::Material> Paint(const vec4& c) {
  auto m = engine::Material::Create(c, "Paint");
  return m;
}

// The mesh comes with its pieces already placed by At, so the part stays at its parent's origin.
engine::GameObject* Part(engine::GameObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                         const vec4& colour) {
  engine::GameObject* g = engine::GameObject::Create(name, &parent.transform());
  g->AddComponent<engine::MeshRenderer>(std::move(mesh), Paint(colour));
  return g;
}

glm::mat4 At(vec3 p, vec3 eulerDeg = vec3(0), vec3 scale = vec3(1)) {
  // The rightmost factor acts first: a point is scaled, turned about z, x and y in that order,
  // then moved, so p is never scaled or turned.
  glm::mat4 m = glm::translate(glm::mat4(1), p);
  m = glm::rotate(m, glm::radians(eulerDeg.y), vec3(0, 1, 0));
  m = glm::rotate(m, glm::radians(eulerDeg.x), vec3(1, 0, 0));
  m = glm::rotate(m, glm::radians(eulerDeg.z), vec3(0, 0, 1));
  return glm::scale(m, scale);
}

void BuildMower(engine::GameObject& model, const Look& look) {
  // The model faces +x: the heading of yaw 0.
  auto deck = std::make_shared<engine::Mesh>();
  deck->Append(*engine::Mesh::RoundedBox(vec3(0.72f, 0.2f, 0.6f), 0.06f), At(vec3(0, 0.2f, 0)));
  deck->Append(*engine::Mesh::Cylinder(0.19f, 0.16f, 20), At(vec3(0.02f, 0.36f, 0)));
  // Pieces of one colour share one mesh and material. The bounds are taken after the last Append
  // so that they cover every piece; the other parts keep the same order.
  deck->RecalculateBounds();
  Part(model, "Deck", deck, look.body);

  // The turn by 90 degrees about x stands each wheel on its rim, and the centre height of 0.11
  // equals the radius, so the wheels touch height 0.
  auto wheels = std::make_shared<engine::Mesh>();
  for (float x : {-0.24f, 0.24f})
    for (float z : {-0.31f, 0.31f})
      wheels->Append(*engine::Mesh::Cylinder(0.11f, 0.07f, 16), At(vec3(x, 0.11f, z), vec3(90, 0, 0)));
  wheels->RecalculateBounds();
  Part(model, "Wheels", wheels, kBlack);

  // Behind the deck, at negative x. Turned by -40 degrees, the rear end of a 0.5 bar lies 0.19
  // back and 0.16 up from its centre, at x -0.71 and height 0.62, just where the cross bar sits.
  auto handle = std::make_shared<engine::Mesh>();
  for (float z : {-0.22f, 0.22f})
    handle->Append(*engine::Mesh::Box(vec3(0.5f, 0.035f, 0.035f)), At(vec3(-0.52f, 0.46f, z), vec3(0, 0, -40)));
  handle->Append(*engine::Mesh::Box(vec3(0.035f, 0.035f, 0.48f)), At(vec3(-0.71f, 0.62f, 0)));
  handle->RecalculateBounds();
  Part(model, "Handle", handle, kMetal);

  // The deck ends at 0.2 + 0.1 = 0.3 and the stripes rise to 0.31; a top face level with the
  // deck's would flicker against it.
  if (look.stripes) {
    auto stripes = std::make_shared<engine::Mesh>();
    for (float z : {-0.12f, 0.12f})
      stripes->Append(*engine::Mesh::Box(vec3(0.74f, 0.01f, 0.07f)), At(vec3(0, 0.305f, z)));
    stripes->Append(*engine::Mesh::Box(vec3(0.05f, 0.01f, 0.4f)), At(vec3(0.02f, 0.445f, 0)));
    stripes->RecalculateBounds();
    Part(model, "Stripes", stripes, look.stripe);
  }
  if (!look.badge.empty()) {
    auto badge = std::make_shared<engine::Mesh>();
    badge->Append(*engine::Mesh::Cylinder(0.12f, 0.02f, 20), At(vec3(0.02f, 0.45f, 0)));
    badge->RecalculateBounds();
    Part(model, "Badge", badge, look.badgeColor);
    // Only these two get a face; any other badge name shows as a plain disc in its colour.
    if (look.badge == "smile" || look.badge == "skull") {
      auto eyes = std::make_shared<engine::Mesh>();
      for (float z : {-0.045f, 0.045f}) eyes->Append(*engine::Mesh::Sphere(0.022f, 6, 8), At(vec3(0.06f, 0.465f, z)));
      eyes->Append(*engine::Mesh::Box(vec3(0.02f, 0.01f, 0.1f)), At(vec3(-0.04f, 0.462f, 0)));
      eyes->RecalculateBounds();
      Part(model, "Face", eyes, look.badge == "skull" ? kBlack : vec4(0.2f, 0.1f, 0.05f, 1));
    }
  }
}

void BuildAnimal(engine::GameObject& model, const Look& look) {
  auto body = std::make_shared<engine::Mesh>();
  body->Append(*engine::Mesh::RoundedBox(vec3(0.62f, 0.34f, 0.4f), 0.08f), At(vec3(-0.02f, 0.42f, 0)));
  body->Append(*engine::Mesh::RoundedBox(vec3(0.24f, 0.24f, 0.26f), 0.06f), At(vec3(0.34f, 0.6f, 0)));
  body->RecalculateBounds();
  Part(model, "Body", body, look.body);
  // Legs and eyes share a mesh, so both take look.stripe. The legs reach from 0 to 0.26 and end
  // just inside the body, whose underside is at 0.25.
  auto legs = std::make_shared<engine::Mesh>();
  for (float x : {-0.22f, 0.18f})
    for (float z : {-0.13f, 0.13f}) legs->Append(*engine::Mesh::Box(vec3(0.08f, 0.26f, 0.08f)), At(vec3(x, 0.13f, z)));
  for (float z : {-0.06f, 0.06f}) legs->Append(*engine::Mesh::Sphere(0.025f, 6, 8), At(vec3(0.46f, 0.64f, z)));
  legs->RecalculateBounds();
  Part(model, "Legs", legs, look.stripe);
}

void AddBurst(engine::GameObject& root, const char* name, const vec4& colour) {
  engine::GameObject* g = engine::GameObject::Create(name, &root.transform());
  g->transform().setLocalPosition(vec3(-0.3f, 0.1f, 0));
  auto* e = g->AddComponent<engine::ParticleEmitter>();
  e->simulation.minEnergy = 0.3f;
  e->simulation.maxEnergy = 0.6f;
  e->simulation.minEmission = e->simulation.maxEmission = 40;
  e->simulation.minSize = 0.04f;
  e->simulation.maxSize = 0.08f;
  e->simulation.rndVelocity = vec3(1.2f, 1.0f, 1.2f);
  // Leaving the random part aside, a speed of 1 against a pull of 4 is used up after 0.25 s, so
  // the pieces arc and fall within their life of 0.3 to 0.6 s.
  e->simulation.worldVelocity = vec3(0, 1.0f, 0);
  e->simulation.force = vec3(0, -4, 0);
  e->simulation.ellipsoid = vec3(0.3f, 0.05f, 0.4f);
  e->simulation.startColor = colour;
  e->simulation.maxParticles = 60;
  g->AddComponent<SpEffectGrassCut>();
}

}  // namespace

// Later assignments overrule earlier ones, so the order of the tests is part of the result. Any id
// without LawnMower in it is taken for an animal, and its stripes and badge are not set here.
Look LookOf(const std::string& id) {
  Look l;
  std::vector<vec4> colours = ColourWords(id);
  const bool mower = Has(id, "LawnMower");
  l.animal = !mower;
  if (l.animal) {
    // The lines below may replace this: snails, koalas and cows get fixed colours, a cow's
    // depending only on BlackAndWhite, while sheep, llamas and unicorns turn white only if the id
    // names no colour.
    l.body = colours.empty() ? vec4(0.78f, 0.6f, 0.4f, 1) : colours.front();
    if (Has(id, "Cow")) l.body = Has(id, "BlackAndWhite") ? kWhite : vec4(0.6f, 0.4f, 0.25f, 1);
    if (Has(id, "Sheep") || Has(id, "Ship") || Has(id, "Llama")) l.body = colours.empty() ? kWhite : colours.front();
    if (Has(id, "Unicorn")) l.body = colours.empty() ? kWhite : colours.front();
    if (Has(id, "Snail") || Has(id, "Tourtle")) l.body = vec4(0.35f, 0.55f, 0.3f, 1);
    if (Has(id, "Koala")) l.body = vec4(0.55f, 0.55f, 0.58f, 1);
    l.stripe = colours.size() > 1 ? colours[1] : vec4(0.25f, 0.2f, 0.18f, 1);
    return l;
  }
  // Each design has a colour of its own unless the id names one.
  struct Design {
    std::string_view word;
    vec4 body;
    std::string_view badge;
    vec4 badgeColor;
  };
  // Searched from the top with the first hit kept, so an id with two design words gets the earlier
  // row. The two spellings of graffiti do not contain each other and stand for different colours.
  static const Design designs[] = {
      {"Eco", {0.25f, 0.7f, 0.35f, 1}, "", {}},
      {"Sport", {0.86f, 0.16f, 0.14f, 1}, "", {}},
      {"Military", {0.36f, 0.42f, 0.22f, 1}, "", {}},
      {"Grafiti", {0.6f, 0.3f, 0.7f, 1}, "", {}},
      {"Graffiti", {0.3f, 0.3f, 0.35f, 1}, "", {}},
      {"Smile", {0.98f, 0.85f, 0.15f, 1}, "smile", {0.98f, 0.85f, 0.15f, 1}},
      {"Skull", {0.3f, 0.3f, 0.32f, 1}, "skull", kWhite},
      {"Heart", {0.95f, 0.95f, 0.95f, 1}, "heart", {0.9f, 0.1f, 0.2f, 1}},
      {"Watermelon", {0.2f, 0.6f, 0.25f, 1}, "watermelon", {0.95f, 0.25f, 0.3f, 1}},
      {"Joystick", {0.5f, 0.3f, 0.75f, 1}, "joystick", kBlack},
      {"Crown", {0.6f, 0.1f, 0.15f, 1}, "crown", {0.95f, 0.76f, 0.2f, 1}},
      {"YinYang", kBlack, "yinyang", kWhite},
      {"MapleLeaf", kWhite, "maple", {0.85f, 0.1f, 0.1f, 1}},
      {"Super", {0.2f, 0.3f, 0.8f, 1}, "super", {0.95f, 0.76f, 0.2f, 1}},
  };
  // The eco mowers are named for their stripes: white with coloured stripes, or black ("Black",
  // "Dark") with them.
  if (Has(id, "Eco") && !colours.empty()) {
    // DarkOrange contains Dark, so such an eco mower gets a black body, and its stripes become
    // plain orange below. Otherwise the last colour word is the stripe: Black and then Green in
    // the id give green on black.
    const bool black = Has(id, "Black") || Has(id, "Dark");
    l.body = black ? ColourWords("Black").front() : kWhite;
    l.stripe = Has(id, "DarkOrange") ? ColourWords("Orange").front() : colours.back();
    l.stripes = true;
    return l;
  }
  l.body = {0.86f, 0.16f, 0.14f, 1};  // the plain mower is red
  for (const Design& d : designs) {
    if (!Has(id, d.word)) continue;
    l.body = d.body;
    l.badge = std::string(d.badge);
    l.badgeColor = d.badgeColor;
    break;
  }
  // "...White" designs are white with the design on top; a named colour is the body's.
  if (!colours.empty()) l.body = colours.front();
  // Two colour words: the second one runs in stripes; sport and military mowers always
  // carry stripes.
  if (colours.size() > 1) {
    l.stripes = true;
    l.stripe = colours[1];
  } else if (Has(id, "Sport") || Has(id, "Military") || Has(id, "Eco")) {
    l.stripes = true;
    // Rough brightness picks the stripe that stands out: the red sport mower gives 0.258 + 0.096 +
    // 0.014 = 0.37 and gets white, a yellow one gives 0.82 and gets black.
    const float lum = 0.3f * l.body.r + 0.6f * l.body.g + 0.1f * l.body.b;
    l.stripe = lum > 0.5f ? kBlack : kWhite;
  }
  if (l.badge == "smile" && !colours.empty()) l.badgeColor = vec4(0.98f, 0.85f, 0.15f, 1);
  return l;
}

void Build(engine::GameObject& root, const std::string& id) {
  root.setTag(GameElementsList::TURFER);
  auto* body = root.AddComponent<engine::Rigidbody>();
  // Contacts cannot tip, spin or lift the body. Turning is done on a child, so the frozen rotation
  // does not hinder it.
  body->constraints = engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY;
  // A little less than a cell, so the mower passes between obstacles in the next lanes.
  root.AddComponent<engine::BoxCollider>(vec3(0.8f, 0.5f, 0.8f), vec3(0, 0.25f, 0));
  auto* audio = root.AddComponent<Turfers::Controllers::AudioController>();
  audio->LoadClips("grassSound", "driftwoodSound", "stoneSound", "fullTankSound", "fuelLow");

  // Three levels: the root moves, Body turns with the heading and Model carries AnimLawnMover, so
  // turning leaves the collision box on the root square to the grid.
  engine::GameObject* turn = engine::GameObject::Create("Body", &root.transform());
  engine::GameObject* model = engine::GameObject::Create("Model", &turn->transform());
  model->AddComponent<AnimLawnMover>();
  const Look look = LookOf(id);
  if (look.animal)
    BuildAnimal(*model, look);
  else
    BuildMower(*model, look);

  // A soft shadow on the ground under the body.
  engine::GameObject* shadow = engine::GameObject::Create("Shadow", &root.transform());
  auto shade = engine::Material::Create(vec4(0, 0, 0, 0.3f), "Shadow");
  shade->blend = engine::BlendMode::Transparent;
  shade->lit = false;
  shade->castShadows = false;
  shadow->AddComponent<engine::MeshRenderer>(engine::Mesh::Cylinder(0.42f, 0.01f, 20), shade);
  shadow->transform().setLocalPosition(vec3(0, 0.205f, 0));
  // As a child of the root the disc does not turn with the body; it keeps reaching 0.46 along x
  // and 0.38 along z.
  shadow->transform().setLocalScale(vec3(1.1f, 1, 0.9f));

  AddBurst(root, "SpEffGrassCut", vec4(0.35f, 0.75f, 0.25f, 1));
  AddBurst(root, "SpEffGrassDriftwood", vec4(0.55f, 0.38f, 0.2f, 1));
  AddBurst(root, "SpEffSand", vec4(0.88f, 0.78f, 0.52f, 1));

  auto* turfer = root.AddComponent<Turfer>();
  turfer->bodyForRotate = &turn->transform();
}

// The night lamp on the mower: a short pole with a warm bulb, and its light over the cells around.
void BuildLamp(engine::GameObject& root) {
  root.transform().setLocalPosition(vec3(0, 0.45f, 0));
  engine::GameObject* pole = engine::GameObject::Create("Pole", &root.transform());
  pole->AddComponent<engine::MeshRenderer>(engine::Mesh::Cylinder(0.025f, 0.4f, 8),
                                           engine::Material::Create(vec4(0.2f, 0.2f, 0.22f, 1), "LampPole"));
  pole->transform().setLocalPosition(vec3(-0.22f, 0.2f, 0));
  auto glow = engine::Material::Create(vec4(1.0f, 0.85f, 0.5f, 1), "LampBulb");
  glow->emission = vec3(1.0f, 0.78f, 0.4f);
  engine::GameObject* bulb = engine::GameObject::Create("Bulb", &root.transform());
  bulb->AddComponent<engine::MeshRenderer>(engine::Mesh::Sphere(0.07f, 8, 12), glow);
  bulb->transform().setLocalPosition(vec3(-0.22f, 0.43f, 0));
  engine::GameObject* light = engine::GameObject::Create("Light", &root.transform());
  // Over the middle of the mower rather than at the bulb, so the lit circle is centred on it.
  light->transform().setLocalPosition(vec3(0, 0.6f, 0));
  auto* l = light->AddComponent<engine::Light>();
  l->type = engine::LightType::Point;
  l->color = vec4(1.0f, 0.8f, 0.55f, 1);
  l->intensity = 1.6f;
  l->range = 4.5f;
}

void Register() {
  // The checks let Register run again without replacing a prefab that is already there.
  if (!engine::Resources::HasPrefab(LAMP_PATH)) engine::Resources::RegisterPrefab(LAMP_PATH, BuildLamp);
  for (const auto& row : Data::CharactersData::DATA_CH()) {
    const std::string path = std::string("Characters/") + row.id;
    if (engine::Resources::HasPrefab(path)) continue;
    // The builder runs later, so it keeps its own copy of the id instead of pointing into the row.
    const std::string id = row.id;
    engine::Resources::RegisterPrefab(path, [id](engine::GameObject& g) { Build(g, id); });
  }
}

}  // namespace MowerModels
