/*
 * Builds the looks of the grid's elements from simple shapes and plain materials made in code. The
 * builders hang named child objects on the owner they are given, mostly through Part, while meshes
 * and materials sit in function statics: they are made on first use and shared by all owners, so
 * changing one changes it everywhere. Ripple depends on that sharing to move all water at once.
 * Child names matter as well, because animation tracks and TurnFence find the parts by them.
 */
#include "level/grid/ElementLooks.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/LineStrip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"

namespace ElementLooks {
namespace {

using glm::mat4;
using glm::vec3;
using glm::vec4;
using MeshPtr = std::shared_ptr<engine::Mesh>;
using MaterialPtr = std::shared_ptr<engine::Material>;

// Scaling comes first and the move second, so the offset itself is not scaled: with p.y 0.5 and
// s.y 0.3, a point at y 0.1 lands at 0.53.
mat4 T(vec3 p, vec3 s = vec3(1)) { return glm::scale(glm::translate(mat4(1), p), s); }
// The turn is multiplied on the right, so it acts on the part before whatever m holds. R(T(p),
// ...) therefore spins a part about its own centre and then moves it to p.
mat4 R(mat4 m, float degrees, vec3 axis) { return glm::rotate(m, glm::radians(degrees), axis); }

// Bakes the placed parts into one mesh, so the whole group needs a single renderer and material.
// The bounds are worked out once, after the last part is in.
MeshPtr Combined(std::initializer_list<std::pair<MeshPtr, mat4>> parts) {
  auto m = std::make_shared<engine::Mesh>();
  for (const auto& [part, at] : parts) m->Append(*part, at);
  m->RecalculateBounds();
  return m;
}

MaterialPtr Flat(vec4 c, const char* name) { return engine::Material::Create(c, name); }

// The result still takes scene light; callers that want a pure glow set lit to false themselves.
MaterialPtr Glow(vec4 c, vec3 emission, const char* name, engine::BlendMode blend = engine::BlendMode::Opaque) {
  auto m = engine::Material::Create(c, name);
  m->emission = emission;
  m->blend = blend;
  m->castShadows = false;
  return m;
}

// A ring lying in the x-z plane.
MeshPtr Torus(float radius, float tube, int segments, int sides) {
  auto m = std::make_shared<engine::Mesh>();
  // Both loops include their end value, which doubles the vertices along the seam so that the
  // texture coordinate can reach 1 there instead of jumping back to 0. With 28 segments and 8
  // sides that makes 29 * 9 = 261 vertices.
  for (int i = 0; i <= segments; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    const vec3 dir(std::cos(a), 0, std::sin(a));
    for (int j = 0; j <= sides; ++j) {
      const float b = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(sides);
      // The vector dir and the y axis are perpendicular unit vectors, so this mix has length 1 and
      // needs no normalizing: b = 0 points away from the ring's centre, a quarter turn points
      // straight up.
      const vec3 n = dir * std::cos(b) + vec3(0, std::sin(b), 0);
      m->vertices.push_back(
          {dir * radius + n * tube,
           n,
           {static_cast<float>(i) / static_cast<float>(segments), static_cast<float>(j) / static_cast<float>(sides)}});
    }
  }
  const uint32_t row = static_cast<uint32_t>(sides + 1);
  for (int i = 0; i < segments; ++i)
    for (int j = 0; j < sides; ++j) {
      // Here a and d are neighbours round the tube, b and c the same pair one segment on. With 8
      // sides a row is 9 long, so i = 1, j = 2 gives a = 11, b = 20, c = 21, d = 12.
      const uint32_t a = static_cast<uint32_t>(i) * row + static_cast<uint32_t>(j), b = a + row, c = b + 1, d = a + 1;
      // Both triangles run counter-clockwise seen from outside. At i = 0, j = 0 the edge a-d
      // climbs in +y and a-c also leans to +z, so their cross product points to +x, away from the
      // tube.
      for (uint32_t k : {a, d, c, a, c, b}) m->indices.push_back(k);
    }
  m->RecalculateBounds();
  return m;
}

// The offset is local to the owner, so the part follows it. Keep the names stable: Find calls and
// animation tracks look them up.
engine::GameObject* Part(engine::GameObject& owner, const char* name, const MeshPtr& mesh, const MaterialPtr& m,
                         vec3 at = vec3(0)) {
  engine::GameObject* g = engine::GameObject::Create(name, &owner.transform());
  g->transform().setLocalPosition(at);
  g->AddComponent<engine::MeshRenderer>(mesh, m);
  return g;
}

// Materials shared between the looks, so an edit at run time recolours all objects that use the
// entry. Some entries serve several looks: planks, for example, also colours the fence posts and
// the nails of the sunk crate.
struct Palette {
  MaterialPtr crate, planks, straps, metal, rail, waterTop, waterBed, lid, portal, portalDisc, exit, post, wire, slot,
      plate, plateBase, ivy, stem, soil;
};

const Palette& Colours() {
  static const Palette p = [] {
    Palette k;
    k.crate = Flat(vec4(0.86f, 0.66f, 0.40f, 1), "Crate");
    k.planks = Flat(vec4(0.55f, 0.36f, 0.19f, 1), "CratePlanks");
    k.straps = Flat(vec4(0.82f, 0.14f, 0.12f, 1), "CrateStraps");
    k.metal = Flat(vec4(0.58f, 0.6f, 0.64f, 1), "CrateMetal");
    k.rail = Flat(vec4(0.62f, 0.44f, 0.26f, 1), "FenceWood");
    k.waterTop = Flat(vec4(0.24f, 0.58f, 0.95f, 0.82f), "Water");
    k.waterTop->blend = engine::BlendMode::Transparent;
    k.waterTop->emission = vec3(0.02f, 0.08f, 0.14f);
    k.waterTop->castShadows = false;
    k.waterBed = Flat(vec4(0.1f, 0.27f, 0.42f, 1), "WaterBed");
    k.lid = Flat(vec4(0.74f, 0.55f, 0.32f, 1), "SunkCrate");
    k.portal = Glow(vec4(0.5f, 0.16f, 0.88f, 1), vec3(0.28f, 0.06f, 0.5f), "Portal");
    k.portalDisc =
        Glow(vec4(0.42f, 0.12f, 0.78f, 0.7f), vec3(0.2f, 0.05f, 0.4f), "PortalGlow", engine::BlendMode::Transparent);
    k.exit = Glow(vec4(0.74f, 0.62f, 0.95f, 1), vec3(0.12f, 0.08f, 0.2f), "PortalExit");
    k.post = Flat(vec4(0.42f, 0.45f, 0.5f, 1), "FencePost");
    k.wire = Glow(vec4(0.35f, 0.85f, 1.0f, 1), vec3(0.25f, 0.75f, 1.0f), "FenceWire");
    k.wire->lit = false;
    k.slot = Flat(vec4(0.16f, 0.17f, 0.19f, 1), "FenceSlot");
    k.plate = Flat(vec4(1.0f, 0.84f, 0.12f, 1), "ButtonPlate");
    k.plateBase = Flat(vec4(0.35f, 0.36f, 0.38f, 1), "ButtonBase");
    k.ivy = Flat(vec4(0.1f, 0.34f, 0.13f, 1), "IvyLeaves");
    k.stem = Flat(vec4(0.24f, 0.3f, 0.12f, 1), "IvyStems");
    k.soil = Flat(vec4(0.36f, 0.28f, 0.18f, 1), "IvySoil");
    return k;
  }();
  return p;
}

// The planks of a crate side facing +z before the turn: two boards across, a brace corner to
// corner and a frame, just proud of the body so they read as darker wood.
void AddCrateFace(engine::Mesh& into, const mat4& face) {
  // The face is 0.8 wide, so h is half of it and boards set in by w / 2 end flush at 0.4. Their
  // thickness is centred on z = 0.4 and reaches 0.4175, while the body ends at 0.39, which leaves
  // the wood 0.0275 proud.
  const float h = 0.4f, t = 0.035f, w = 0.09f;
  const MeshPtr across = engine::Mesh::Box(vec3(0.8f, w, t));
  const MeshPtr upright = engine::Mesh::Box(vec3(w, 0.8f, t));
  into.Append(*across, face * T(vec3(0, h - w / 2, h)));
  into.Append(*across, face * T(vec3(0, -h + w / 2, h)));
  into.Append(*upright, face * T(vec3(h - w / 2, 0, h)));
  into.Append(*upright, face * T(vec3(-h + w / 2, 0, h)));
  // Turned by 45 degrees, the brace spans about 0.75 in x and y, its width included, and so stays
  // inside the 0.8 frame.
  into.Append(*engine::Mesh::Box(vec3(0.98f, w * 0.9f, t)), face * R(T(vec3(0, 0, h)), 45, vec3(0, 0, 1)));
}

// Four turns about y give the sides, and -90 degrees about x carries the +z face up to +y for the
// top. The underside gets no boards.
MeshPtr CratePlanks() {
  static const MeshPtr m = [] {
    auto k = std::make_shared<engine::Mesh>();
    for (float yaw : {0.f, 90.f, 180.f, 270.f}) AddCrateFace(*k, R(mat4(1), yaw, vec3(0, 1, 0)));
    AddCrateFace(*k, R(mat4(1), -90, vec3(1, 0, 0)));  // the lid
    k->RecalculateBounds();
    return k;
  }();
  return m;
}

MeshPtr CrateBody() {
  static const MeshPtr m = engine::Mesh::RoundedBox(vec3(0.78f), 0.03f);
  return m;
}

MeshPtr Straps() {
  // The bands are 0.84 across, so they reach 0.42 and just clear the boards at 0.4175; a smaller
  // size would sink them into the wood.
  static const MeshPtr m = Combined({{engine::Mesh::Box(vec3(0.84f, 0.84f, 0.1f)), T(vec3(0, 0, 0.2f))},
                                     {engine::Mesh::Box(vec3(0.84f, 0.84f, 0.1f)), T(vec3(0, 0, -0.2f))}});
  return m;
}

MeshPtr Corners() {
  static const MeshPtr m = [] {
    auto k = std::make_shared<engine::Mesh>();
    const MeshPtr cap = engine::Mesh::Box(vec3(0.16f));
    // Caps of 0.16 centred at 0.36 reach out to 0.44, past the boards at 0.4175, and so cover the
    // crate's corners.
    for (float x : {-0.36f, 0.36f})
      for (float y : {-0.36f, 0.36f})
        for (float z : {-0.36f, 0.36f}) k->Append(*cap, T(vec3(x, y, z)));
    k->RecalculateBounds();
    return k;
  }();
  return m;
}

}  // namespace

// The meshes are centred on their origin, so the lift of 0.4 puts the lower edge of the side
// boards at the owner's y = 0. The parts are returned so that the caller can hide them together,
// as DestructibleStaticObj does with its bodies.
std::vector<engine::GameObject*> Crate(engine::GameObject& owner, bool straps) {
  const Palette& c = Colours();
  std::vector<engine::GameObject*> parts = {Part(owner, "LookCrate", CrateBody(), c.crate, vec3(0, 0.4f, 0)),
                                            Part(owner, "LookPlanks", CratePlanks(), c.planks, vec3(0, 0.4f, 0))};
  if (straps) parts.push_back(Part(owner, "LookStraps", Straps(), c.straps, vec3(0, 0.4f, 0)));
  return parts;
}

// Uses the same body and boards as Crate with the two wood colours swapped, plus metal corners,
// which sets the two kinds apart without new shapes for the wood.
std::vector<engine::GameObject*> StaticCrate(engine::GameObject& owner) {
  const Palette& c = Colours();
  return {Part(owner, "LookCrate", CrateBody(), c.planks, vec3(0, 0.4f, 0)),
          Part(owner, "LookPlanks", CratePlanks(), c.crate, vec3(0, 0.4f, 0)),
          Part(owner, "LookCorners", Corners(), c.metal, vec3(0, 0.4f, 0))};
}

std::vector<engine::GameObject*> Fence(engine::GameObject& owner) {
  static const MeshPtr posts = [] {
    auto k = std::make_shared<engine::Mesh>();
    const MeshPtr post = engine::Mesh::Box(vec3(0.12f, 0.7f, 0.12f));
    const MeshPtr cap = engine::Mesh::Cone(0.1f, 0.12f, 4);
    for (float x : {-0.4f, 0.f, 0.4f}) {
      k->Append(*post, T(vec3(x, 0.35f, 0)));
      k->Append(*cap, R(T(vec3(x, 0.76f, 0)), 45, vec3(0, 1, 0)));
    }
    k->RecalculateBounds();
    return k;
  }();
  // The rails span z 0.04 to 0.10 while the posts end at 0.06, so they are partly sunk into the
  // posts and stand 0.04 in front of them.
  static const MeshPtr rails = Combined({{engine::Mesh::Box(vec3(0.96f, 0.09f, 0.06f)), T(vec3(0, 0.5f, 0.07f))},
                                         {engine::Mesh::Box(vec3(0.96f, 0.09f, 0.06f)), T(vec3(0, 0.22f, 0.07f))}});
  const Palette& c = Colours();
  return {Part(owner, "LookPosts", posts, c.planks), Part(owner, "LookRails", rails, c.rail)};
}

// The emitter comes back idle on an inactive object. To show the burst, activate the object and
// then call Emit, in the order DestructibleStaticObj::Destruction uses for its explosion.
engine::ParticleEmitter* Splinters(engine::GameObject& owner) {
  engine::GameObject* g = engine::GameObject::Create("Explosion", &owner.transform());
  g->transform().setLocalPosition(vec3(0, 0.4f, 0));
  auto* e = g->AddComponent<engine::ParticleEmitter>();
  auto& s = e->simulation;
  s.emit = false;
  s.minSize = 0.07f;
  s.maxSize = 0.16f;
  s.minEnergy = 0.5f;
  s.maxEnergy = 0.9f;
  s.ellipsoid = vec3(0.6f);
  s.rndVelocity = vec3(3.5f, 2.5f, 3.5f);
  s.worldVelocity = vec3(0, 2.5f, 0);
  // Against the upward start of 2.5, a pull of 9 turns a piece without random speed after about
  // 0.28 s, so it rises and falls again within the shortest life of 0.5 s.
  s.force = vec3(0, -9, 0);
  s.startColor = vec4(0.7f, 0.5f, 0.28f, 1);
  s.animateColor = true;
  s.colorAnimation = {vec4(1), vec4(1), vec4(0.9f, 0.85f, 0.8f, 1), vec4(0.8f, 0.75f, 0.7f, 0.7f),
                      vec4(0.7f, 0.7f, 0.7f, 0)};
  g->SetActive(false);
  return e;
}

// ---- water ----

namespace {

// The plane needs inner vertices, since Ripple sets one normal per vertex; a lone quad would have
// nothing but its corners to bend the light with.
constexpr int kRippleCells = 6;

// One mesh for all water tiles, handed out as changeable: Ripple rewrites its normals in place.
MeshPtr Surface() {
  static const MeshPtr m = engine::Mesh::Plane(glm::vec2(1.0f), kRippleCells);
  return m;
}

// Bright streaks that drift over the surface: each is a flat blob at a base place.
struct Glints {
  MeshPtr mesh;
  // Rest positions in the same order as the mesh's vertices. Ripple works from these, so its
  // offsets do not add up from call to call.
  std::vector<vec3> base;
  std::vector<float> phase;  // per vertex: the streak's own offset in the drift
};

Glints& GlintMesh() {
  static Glints g = [] {
    Glints k;
    k.mesh = std::make_shared<engine::Mesh>();
    const MeshPtr blob = engine::Mesh::Sphere(0.5f, 3, 8);
    const vec3 at[] = {{-0.25f, 0, -0.2f}, {0.2f, 0, 0.1f}, {-0.05f, 0, 0.32f}};
    // The blob has a radius of 0.5 and so a width of 1, which makes these scales the full sizes:
    // the first streak is 0.22 long, 0.01 high and 0.05 deep.
    const vec3 size[] = {{0.22f, 0.01f, 0.05f}, {0.16f, 0.01f, 0.04f}, {0.12f, 0.01f, 0.035f}};
    for (int i = 0; i < 3; ++i) {
      const size_t before = k.mesh->vertices.size();
      k.mesh->Append(*blob, T(at[i], size[i]));
      // All vertices of a streak get the same phase, so it drifts without changing shape; the
      // three streaks use 0, 2.1 and 4.2. This list must stay as long as the vertex list.
      for (size_t v = before; v < k.mesh->vertices.size(); ++v) k.phase.push_back(static_cast<float>(i) * 2.1f);
    }
    k.mesh->RecalculateBounds();
    for (const engine::Vertex& v : k.mesh->vertices) k.base.push_back(v.position);
    return k;
  }();
  return g;
}

}  // namespace

void Water(engine::GameObject& owner) {
  static const MeshPtr bed = engine::Mesh::Box(vec3(1.0f, 0.3f, 1.0f));
  static const MaterialPtr glint = [] {
    auto m = Glow(vec4(0.8f, 0.92f, 1.0f, 0.5f), vec3(0.3f, 0.35f, 0.4f), "WaterGlint", engine::BlendMode::Additive);
    m->lit = false;
    return m;
  }();
  const Palette& c = Colours();
  // Heights from the bottom up: the bed fills -0.6 to -0.3, the see-through surface lies at -0.1,
  // and the glints are centred 0.01 above it so that the surface does not cover them.
  Part(owner, "LookBed", bed, c.waterBed, vec3(0, -0.45f, 0));
  Part(owner, "LookSurface", Surface(), c.waterTop, vec3(0, -0.1f, 0));
  Part(owner, "LookGlints", GlintMesh().mesh, glint, vec3(0, -0.09f, 0));
}

void Ripple(float seconds) {
  static float last = -1;
  // The mesh is shared, so one update per moment does for all tiles, and further calls with the
  // same time return at once. The exact float comparison is enough because it looks for the very
  // same value.
  if (seconds == last) return;
  last = seconds;
  engine::Mesh& m = *Surface();
  // Two slow crossing swells; only the normals move, so the cells meet without seams.
  for (engine::Vertex& v : m.vertices) {
    // 6.28 is about one full turn per unit, the width of a tile. The edges at x = -0.5 and x = 0.5
    // are thus a whole wave apart and get practically the same normals, which hides the joint
    // between neighbours.
    const float u = v.position.x * 6.28f, w = v.position.z * 6.28f;
    const float dx = 0.22f * std::cos(u + seconds * 1.3f) + 0.12f * std::cos(u * 2 - w + seconds * 0.9f);
    // The crossing swell changes sign here because w enters it with a minus, so it slopes the
    // opposite way along z.
    const float dz = 0.22f * std::cos(w + seconds * 1.1f) - 0.12f * std::cos(u * 2 - w + seconds * 0.9f);
    // A surface with slopes dx and dz has the normal (-dx, 1, -dz) before normalizing. Neither
    // slope exceeds 0.22 + 0.12 = 0.34, so the normals stay well upright.
    v.normal = glm::normalize(vec3(-dx, 1, -dz));
  }
  m.MarkChanged();
  // The streaks sway to and fro along the flow.
  Glints& g = GlintMesh();
  // The sway is at most 0.06 in x and 0.1 in z. The streak nearest an edge, at z 0.32 with half a
  // depth of 0.0175, reaches 0.4375 and so stays within the tile's 0.5.
  for (size_t i = 0; i < g.base.size(); ++i)
    g.mesh->vertices[i].position = g.base[i] + vec3(0.06f * std::sin(seconds * 0.8f + g.phase[i]), 0,
                                                    0.1f * std::sin(seconds * 0.5f + g.phase[i]));
  g.mesh->MarkChanged();
}

engine::GameObject* FilledWater(engine::GameObject& parent, const glm::vec3& at) {
  static const MeshPtr lid = [] {
    auto k = std::make_shared<engine::Mesh>();
    const MeshPtr board = engine::Mesh::Box(vec3(0.94f, 0.06f, 0.21f));
    // The boards sit at z -0.36, -0.12, 0.12 and 0.36; being 0.21 deep at a spacing of 0.24, they
    // leave gaps of 0.03.
    for (int i = 0; i < 4; ++i) k->Append(*board, T(vec3(0, -0.05f, -0.36f + 0.24f * static_cast<float>(i))));
    k->RecalculateBounds();
    return k;
  }();
  // The cross strips share the boards' centre height but are 0.075 thick against 0.06, so they
  // show 0.0075 above them.
  static const MeshPtr nails = Combined({{engine::Mesh::Box(vec3(0.08f, 0.075f, 0.96f)), T(vec3(-0.38f, -0.05f, 0))},
                                         {engine::Mesh::Box(vec3(0.08f, 0.075f, 0.96f)), T(vec3(0.38f, -0.05f, 0))}});
  engine::GameObject* g = engine::GameObject::Create("SunkCrate", &parent.transform());
  g->transform().setLocalPosition(at);
  const Palette& c = Colours();
  Part(*g, "LookLid", lid, c.lid);
  Part(*g, "LookNails", nails, c.planks);
  // Built ahead of time and kept hidden; the caller gets the object and activates it when it
  // should appear.
  g->SetActive(false);
  return g;
}

// Prepares sound and drops without starting either: the source does not play on awake and the
// emitter waits for an explicit burst. The source sits on the root itself, the emitter on its
// child "Drops".
void Splash(engine::GameObject& root) {
  auto* a = root.AddComponent<engine::AudioSource>();
  a->setPlayOnAwake(false);
  // Where the bank has no such sound, the source simply stays without a clip.
  if (engine::SoundBank::Has("splash")) a->setClip(engine::SoundBank::Get("splash"));
  engine::GameObject* drops = engine::GameObject::Create("Drops", &root.transform());
  auto* e = drops->AddComponent<engine::ParticleEmitter>();
  auto& s = e->simulation;
  s.emit = false;
  s.minSize = 0.08f;
  s.maxSize = 0.2f;
  s.minEnergy = 0.5f;
  s.maxEnergy = 0.8f;
  s.ellipsoid = vec3(0.5f, 0.05f, 0.5f);
  s.rndVelocity = vec3(2.0f, 1.4f, 2.0f);
  s.worldVelocity = vec3(0, 3.8f, 0);
  s.force = vec3(0, -10, 0);
  s.startColor = vec4(0.85f, 0.95f, 1.0f, 0.95f);
  s.animateColor = true;
  s.colorAnimation = {vec4(1), vec4(0.85f, 0.93f, 1, 1), vec4(0.6f, 0.8f, 1, 0.9f), vec4(0.5f, 0.75f, 1, 0.6f),
                      vec4(0.5f, 0.75f, 1, 0)};
}

// ---- portals ----

void PortalRing(engine::GameObject& owner, bool exit) {
  static const MeshPtr ring = Torus(0.38f, 0.055f, 28, 8);
  static const MeshPtr disc = engine::Mesh::Cylinder(0.33f, 0.01f, 28);
  static const MeshPtr swirl = [] {
    auto k = std::make_shared<engine::Mesh>();
    const MeshPtr blob = engine::Mesh::Sphere(0.045f, 4, 6);
    for (int i = 0; i < 10; ++i) {
      // The blobs wind outward from radius 0.05 to 0.275 in steps of 0.9 radians, about 1.3 turns
      // in all, and stay inside the disc's radius of 0.33.
      const float a = static_cast<float>(i) * 0.9f, r = 0.05f + 0.025f * static_cast<float>(i);
      k->Append(*blob, T(vec3(r * std::cos(a), 0, r * std::sin(a)), vec3(1, 0.3f, 1)));
    }
    k->RecalculateBounds();
    return k;
  }();
  const Palette& c = Colours();
  // Over a grass tile's top, so it shows before the grass is cut.
  Part(owner, "LookRing", ring, exit ? c.exit : c.portal, vec3(0, 0.25f, 0));
  // An exit is a bare ring; the disc, the swirl and the animator belong to the entrance.
  if (exit) return;
  // The disc lies 0.02 below the ring and swirl. Its top is at 0.235 and the flattened blobs begin
  // at 0.2365, so they just clear it.
  Part(owner, "LookGlow", disc, c.portalDisc, vec3(0, 0.23f, 0));
  engine::GameObject* s = Part(owner, "LookSwirl", swirl, c.exit, vec3(0, 0.25f, 0));
  auto* spin = owner.AddComponent<engine::Animator>();
  engine::AnimationClip clip;
  clip.name = "Spin";
  clip.length = 2;
  clip.loop = true;
  engine::TransformTrack t;
  // The track finds the swirl by name below the owner, which carries the animator.
  t.path = s->name();
  // Five keys, half a second apart, go from 0 to -360 degrees. The last falls at 2 s, the clip's
  // length, in the pose of the first, so the loop closes without a jump.
  for (int i = 0; i <= 4; ++i)
    t.rotation.push_back({0.5f * static_cast<float>(i), vec3(0, -90.0f * static_cast<float>(i), 0)});
  clip.tracks.push_back(t);
  spin->AddClip(clip);
  spin->AddState({"Spin", "Spin", "", 1, ""});
}

// ---- electric fences and their buttons ----

engine::Animator* UpDown(engine::GameObject& owner, const std::string& path, vec3 up, vec3 down, float seconds,
                         bool startDown) {
  // The animator goes on the owner while the tracks move the child at path. The child's local
  // position is therefore set by the clips, and up and down must be given in the owner's space.
  auto* a = owner.AddComponent<engine::Animator>();
  auto clip = [&](const char* name, vec3 from, vec3 to, float length, bool loop) {
    engine::AnimationClip c;
    c.name = name;
    c.length = length;
    c.loop = loop;
    engine::TransformTrack t;
    t.path = path;
    t.position = {{0, from}, {length, to}};
    c.tracks.push_back(t);
    a->AddClip(c);
  };
  // Both keys hold the same place, so these two looping clips just keep the part at rest between
  // moves.
  clip("Up", up, up, 1, true);
  clip("Down", down, down, 1, true);
  clip("Hide", up, down, seconds, false);
  clip("Show", down, up, seconds, false);
  a->AddState({"Up", "Up", "", 1, ""});
  a->AddState({"Down", "Down", "", 1, ""});
  // Hide and Show play once and name the resting state that follows, so the part stays where the
  // move ended.
  a->AddState({"Hide", "Hide", "", 1, "Down"});
  a->AddState({"Show", "Show", "", 1, "Up"});
  a->SetDefaultState(startDown ? "Down" : "Up");
  // These trigger names are the ones ButtonHedge sets on its animator; renaming them on one side
  // alone would leave the button's plate still.
  a->AddTransition("", "Hide", "Hide");
  a->AddTransition("", "Show", "Show");
  return a;
}

// Puts all that must sink together under "LookFence", and leaves the slot outside it so that it
// stays in the ground. The returned object carries the sparks, which lets the caller switch them
// apart from the fence.
engine::GameObject* ElectricFence(engine::GameObject& owner) {
  static const MeshPtr posts = [] {
    auto k = std::make_shared<engine::Mesh>();
    const MeshPtr post = engine::Mesh::RoundedBox(vec3(0.13f, 0.95f, 0.13f), 0.03f);
    const MeshPtr cap = engine::Mesh::Box(vec3(0.18f, 0.06f, 0.18f));
    const MeshPtr foot = engine::Mesh::Box(vec3(0.2f, 0.08f, 0.2f));
    for (float x : {-0.43f, 0.43f}) {
      k->Append(*post, T(vec3(x, 0.475f, 0)));
      k->Append(*cap, T(vec3(x, 0.97f, 0)));
      k->Append(*foot, T(vec3(x, 0.04f, 0)));
    }
    k->RecalculateBounds();
    return k;
  }();
  static const MeshPtr insulators = [] {
    auto k = std::make_shared<engine::Mesh>();
    const MeshPtr insulator = engine::Mesh::Sphere(0.05f, 6, 8);
    for (float x : {-0.35f, 0.35f})
      for (float y : {0.28f, 0.55f, 0.82f}) k->Append(*insulator, T(vec3(x, y, 0), vec3(1, 1, 1.6f)));
    k->RecalculateBounds();
    return k;
  }();
  static const MeshPtr wires = [] {
    auto k = std::make_shared<engine::Mesh>();
    const MeshPtr wire = engine::Mesh::Cylinder(0.028f, 0.74f, 8);
    // The cylinder stands along y, so a quarter turn about z lays it along x. It then reaches 0.37
    // to either side and ends inside the insulators centred at 0.35.
    for (float y : {0.28f, 0.55f, 0.82f}) k->Append(*wire, R(T(vec3(0, y, 0)), 90, vec3(0, 0, 1)));
    k->RecalculateBounds();
    return k;
  }();
  static const MeshPtr sheet = [] {
    auto k = std::make_shared<engine::Mesh>();
    // The sheet covers heights 0.25 to 0.85 and so takes in all three wires, from 0.28 to 0.82.
    k->Append(*engine::Mesh::Box(vec3(0.72f, 0.6f, 0.01f)), T(vec3(0, 0.55f, 0)));
    k->RecalculateBounds();
    return k;
  }();
  static const MeshPtr slot = engine::Mesh::Box(vec3(1.0f, 0.02f, 0.22f));
  static const MaterialPtr porcelain = Flat(vec4(0.95f, 0.9f, 0.55f, 1), "FenceInsulators");
  static const MaterialPtr field = [] {
    auto m = Glow(vec4(0.3f, 0.7f, 1.0f, 0.22f), vec3(0.1f, 0.3f, 0.5f), "FenceField", engine::BlendMode::Additive);
    m->lit = false;
    return m;
  }();
  const Palette& c = Colours();
  Part(owner, "LookSlot", slot, c.slot, vec3(0, 0.005f, 0));
  engine::GameObject* look = engine::GameObject::Create("LookFence", &owner.transform());
  Part(*look, "Posts", posts, c.post);
  Part(*look, "Insulators", insulators, porcelain);
  Part(*look, "Wires", wires, c.wire);
  Part(*look, "Field", sheet, field);
  // Sparks crawl along the wires now and then.
  engine::GameObject* sparks = engine::GameObject::Create("Sparks", &look->transform());
  auto* bolt = sparks->AddComponent<engine::LightningBolt>();
  // The bolt's ends are computed from the owner's world position at this moment, so the owner must
  // already stand in its place when the fence is built.
  const vec3 at = owner.transform().position();
  bolt->startPosition = at + vec3(-0.38f, 0.55f, 0);
  bolt->endPosition = at + vec3(0.38f, 0.55f, 0);
  bolt->segments = 6;
  bolt->amplitude = 0.12f;
  bolt->width = 0.05f;
  bolt->color = vec4(0.65f, 0.92f, 1, 1);
  bolt->manualMode = false;
  bolt->duration = 0.15f;
  bolt->minPause = 0.6f;
  bolt->maxPause = 2.2f;
  // The post caps end at height 1.0, so a drop of 1.1 takes the whole fence 0.1 below the ground.
  UpDown(owner, "LookFence", vec3(0), vec3(0, -1.1f, 0), 0.5f, false);
  return sparks;
}

// Turns the fence to run along z; call it after ElectricFence, since it looks the parts up by name
// and skips those it does not find. The children are turned, not the owner, and UpDown keys
// positions alone, so its clips set no rotation against this one.
void TurnFence(engine::GameObject& owner) {
  for (const char* part : {"LookSlot", "LookFence"})
    if (engine::Transform* t = owner.transform().Find(part)) t->setLocalEulerAngles(vec3(0, 90, 0));
  if (engine::Transform* s = owner.transform().Find("LookFence/Sparks"))
    if (auto* bolt = s->gameObject()->GetComponent<engine::LightningBolt>()) {
      // Turning the parent does not alter the stored end points, so they are set again with the
      // 0.38 reach moved from x to z.
      const vec3 at = owner.transform().position();
      bolt->startPosition = at + vec3(0, 0.55f, -0.38f);
      bolt->endPosition = at + vec3(0, 0.55f, 0.38f);
    }
}

void ButtonPlate(engine::GameObject& owner) {
  static const MeshPtr base = engine::Mesh::Cylinder(0.42f, 0.05f, 24);
  static const MeshPtr plate = Combined({{engine::Mesh::Cylinder(0.33f, 0.08f, 24), T(vec3(0, 0.04f, 0))},
                                         {engine::Mesh::Cylinder(0.22f, 0.02f, 24), T(vec3(0, 0.09f, 0))}});
  const Palette& c = Colours();
  Part(owner, "LookBase", base, c.plateBase, vec3(0, 0.025f, 0));
  Part(owner, "LookPlate", plate, c.plate, vec3(0, 0.04f, 0));
  // The up position repeats the plate's own offset, so it does not shift when the animator takes
  // over. Pressed, it sinks by 0.06: its top goes from 0.14 to 0.08 and still shows above the base
  // at 0.05.
  UpDown(owner, "LookPlate", vec3(0, 0.04f, 0), vec3(0, -0.02f, 0), 0.15f, false);
}

// ---- ivy ----

void IvyPatch(engine::GameObject& owner) {
  static const MeshPtr soil = engine::Mesh::Box(vec3(1.0f, 0.04f, 1.0f));
  static const MeshPtr stems = [] {
    auto k = std::make_shared<engine::Mesh>();
    const MeshPtr vine = engine::Mesh::Cylinder(0.02f, 0.8f, 5);
    k->Append(*vine, R(T(vec3(0, 0.01f, 0)), 90, vec3(0, 0, 1)));
    // The rightmost turn acts first: the vine is laid flat about z and then swung about y. With 0,
    // 60 and -55 degrees the three vines cross in the middle.
    k->Append(*vine, R(R(T(vec3(0, 0.01f, 0)), 60, vec3(0, 1, 0)), 90, vec3(0, 0, 1)));
    k->Append(*vine, R(R(T(vec3(0, 0.01f, 0)), -55, vec3(0, 1, 0)), 90, vec3(0, 0, 1)));
    k->RecalculateBounds();
    return k;
  }();
  // A loose mound of pointed leaves on short stalks, higher toward the middle; every third
  // leaf a lighter one.
  auto cluster = [](bool light) {
    auto k = std::make_shared<engine::Mesh>();
    const MeshPtr leaf = engine::Mesh::Sphere(0.14f, 4, 6);
    const MeshPtr stalk = engine::Mesh::Cylinder(0.025f, 0.3f, 5);
    for (int i = 0; i < 21; ++i) {
      // Both calls walk the same 21 places and take their own share, 7 light and 14 dark leaves,
      // so the two meshes fit together without sharing a spot.
      if ((i % 3 == 0) != light) continue;
      // Steps of 2.4 radians, about 137.5 degrees, keep successive leaves from lining up, and fmod
      // scatters the radius between 0.06 and 0.4. For i = 3 the remainder is 0.11, so r is about
      // 0.097 and h about 0.281.
      const float a = static_cast<float>(i) * 2.4f, r = 0.06f + 0.34f * std::fmod(static_cast<float>(i) * 0.37f, 1.0f);
      const float h = 0.32f - r * 0.4f;
      const vec3 p(r * std::cos(a), h, r * std::sin(a));
      if (!light)
        k->Append(*stalk, R(T(vec3(p.x * 0.8f, h * 0.5f, p.z * 0.8f), vec3(1, h / 0.3f, 1)), a * 30, vec3(1, 0, 1)));
      // The flattening acts after both turns, so a leaf's half height is at most 0.14 * 0.3 =
      // 0.042 whichever way it points.
      k->Append(*leaf, R(R(T(p, vec3(1.0f, 0.3f, 0.55f)), glm::degrees(a), vec3(0, 1, 0)), 25, vec3(0, 0, 1)));
    }
    k->RecalculateBounds();
    return k;
  };
  static const MeshPtr leaves = cluster(false), tips = cluster(true);
  static const MaterialPtr young = Flat(vec4(0.25f, 0.55f, 0.2f, 1), "IvyYoungLeaves");
  const Palette& c = Colours();
  Part(owner, "LookSoil", soil, c.soil, vec3(0, -0.02f, 0));
  Part(owner, "LookStems", stems, c.stem);
  engine::GameObject* grown = Part(owner, "LookLeaves", leaves, c.ivy, vec3(0, -0.3f, 0));
  // The light leaves hang on the dark ones, so the single track on "LookLeaves" moves both.
  Part(*grown, "Tips", tips, young);
  // The ivy starts lowered. The highest leaf is centred at 0.296 and tops out at 0.338, so a drop
  // of 0.34 just hides it below the soil's top at 0; taller leaves would need a deeper drop.
  UpDown(owner, "LookLeaves", vec3(0), vec3(0, -0.34f, 0), 0.25f, true);
}

}  // namespace ElementLooks
