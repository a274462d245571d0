/*
 * Builds the game's animals, a kennel, a bush and a dung heap out of coloured primitives, and
 * gives some of them an Animator wired up in code. Part lists are function-local statics filled on
 * the first call, so later calls reuse both the geometry description and the cached materials and
 * only create scene objects. Pieces that move on their own become named children, and the
 * animation tracks find them by that name. Clips that move a whole animal are written around its
 * local position at the time of the call, so the caller has to place the object first. Models
 * stand on y = 0 and face +x unless a comment says otherwise.
 */
#include "combat/animals/AnimalLooks.h"

#include <cmath>
#include <map>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "level/scenery/ModelParts.h"

namespace AnimalLooks {
namespace {

using glm::vec3;
using glm::vec4;
using M = std::shared_ptr<engine::Material>;

// Materials are cached by name alone. The colour counts only on the first call for a name; a later
// call with another colour gets the first material back. The map keeps a reference, so a material
// outlives the models that use it.
M Paint(const char* name, vec4 c) {
  static std::map<std::string, M> all;
  M& m = all[name];
  if (!m) m = engine::Material::Create(c, std::string("Animal") + name);
  return m;
}

// Holds its own pointer, so the eyes and noses that ask for it repeatedly skip the map lookup. The
// same goes for White.
const M& Black() {
  static const M m = Paint("Black", vec4(0.05f, 0.05f, 0.06f, 1));
  return m;
}
const M& White() {
  static const M m = Paint("White", vec4(0.98f, 0.98f, 0.96f, 1));
  return m;
}

// Two eyes looking out along +x at height y, `apart` between them.
void Eyes(ModelParts& p, vec3 at, float apart, float r) {
  // One eye on each side along z. The pupil's centre is 0.6 r forward and its radius is 0.55 r, so
  // it reaches 1.15 r and shows 0.15 r in front of the white. With a smaller shift it would sink
  // into the eye.
  for (float s : {-1.0f, 1.0f}) {
    p.Sphere(White(), r, at + vec3(0, 0, s * apart / 2), vec3(1), 5, 8);
    p.Sphere(Black(), r * 0.55f, at + vec3(r * 0.6f, r * 0.15f, s * apart / 2), vec3(1), 4, 6);
  }
}

// A cone along +x (its tip forward), as beaks and snouts are.
glm::mat4 AlongX(vec3 at, vec3 scale = vec3(1)) {
  // The matrices apply right to left: scale in the cone's own axes, then the turn that takes +y to
  // +x, then the move. A scale passed in therefore stretches the length through its y.
  return glm::scale(glm::rotate(glm::translate(glm::mat4(1), at), glm::radians(-90.0f), vec3(0, 0, 1)), scale);
}

// The name is part of the contract with the tracks: renaming a child without its track leaves that
// track without a target. The position is in the parent's frame.
engine::GameObject* Child(engine::GameObject& parent, const char* name, vec3 at) {
  engine::GameObject* g = engine::GameObject::Create(name, &parent.transform());
  g->transform().setLocalPosition(at);
  return g;
}

void Build(const ModelParts& parts, engine::GameObject& under) { parts.Build(under); }

// The path is relative to the object that carries the Animator; an empty path means that object
// itself.
engine::TransformTrack Track(std::string path) {
  engine::TransformTrack t;
  t.path = std::move(path);
  return t;
}

}  // namespace

// ---- kennel and dog ----

void Kennel(engine::GameObject& root) {
  static const ModelParts parts = [] {
    ModelParts p;
    const M red = Paint("KennelRed", vec4(0.8f, 0.2f, 0.15f, 1));
    const M roof = Paint("KennelRoof", vec4(0.42f, 0.16f, 0.1f, 1));
    const M door = Paint("KennelDoor", vec4(0.1f, 0.07f, 0.06f, 1));
    const M plate = Paint("KennelPlate", vec4(0.96f, 0.9f, 0.75f, 1));
    // The centre sits at half the height (0.31 of 0.62), which puts the base on the ground. Legs
    // and the bowl are placed the same way.
    p.RoundBox(red, vec3(0.76f, 0.62f, 0.76f), 0.03f, vec3(0, 0.31f, 0));
    // A pitched roof, its ridge along x, so its front slope faces the camera; the gables filled.
    p.Box(red, vec3(0.74f, 0.42f, 0.42f), vec3(0, 0.62f, 0), vec3(45, 0, 0));
    // Each slope is 0.56 long and tilted 38 degrees, so it covers about 0.22 to either side of its
    // centre along z. With the centre at 0.215 the two inner edges just meet at the ridge; a new
    // angle or length needs a new offset.
    for (float s : {-1.0f, 1.0f})
      p.RoundBox(roof, vec3(0.9f, 0.05f, 0.56f), 0.015f, vec3(0, 0.8f, s * 0.215f), vec3(s * 38, 0, 0));
    // The front wall is at z = -0.38 and the door spans -0.395 to -0.375, so it stands slightly
    // proud and doesn't flicker against the wall. The cylinder below rounds its top: radius 0.17
    // is half the door's width, centred on its upper edge.
    p.Box(door, vec3(0.34f, 0.32f, 0.02f), vec3(0, 0.16f, -0.385f));
    p.Cylinder(door, 0.17f, 0.02f, vec3(0, 0.32f, -0.385f), vec3(90, 0, 0), 16);
    p.Box(plate, vec3(0.28f, 0.07f, 0.02f), vec3(0, 0.55f, -0.39f));
    // A bowl by the door.
    p.Cylinder(Paint("Bowl", vec4(0.2f, 0.45f, 0.85f, 1)), 0.09f, 0.05f, vec3(0.32f, 0.025f, -0.55f));
    return p;
  }();
  Build(parts, root);
}

// The materials are looked up outside the part lists because the body, head and tail lists share
// them. Every clip below has a position track on the dog itself, so moving the dog after this call
// doesn't last: the current clip sets the position again.
void Dog(engine::GameObject& dog) {
  const M brown = Paint("DogBrown", vec4(0.64f, 0.42f, 0.22f, 1));
  const M dark = Paint("DogEars", vec4(0.34f, 0.2f, 0.1f, 1));
  const M tan = Paint("DogSnout", vec4(0.88f, 0.74f, 0.54f, 1));
  const M collar = Paint("DogCollar", vec4(0.85f, 0.12f, 0.12f, 1));
  static const ModelParts body = [&] {
    ModelParts p;
    p.RoundBox(brown, vec3(0.42f, 0.2f, 0.2f), 0.05f, vec3(0, 0.25f, 0));
    for (float x : {-0.14f, 0.14f})
      for (float z : {-0.07f, 0.07f}) p.Box(brown, vec3(0.06f, 0.16f, 0.06f), vec3(x, 0.08f, z));
    p.Box(collar, vec3(0.05f, 0.13f, 0.22f), vec3(0.18f, 0.32f, 0));
    return p;
  }();
  static const ModelParts head = [&] {
    ModelParts p;
    p.RoundBox(brown, vec3(0.18f, 0.17f, 0.18f), 0.04f, vec3(0, 0, 0));
    p.RoundBox(tan, vec3(0.1f, 0.08f, 0.11f), 0.02f, vec3(0.12f, -0.035f, 0));
    p.Sphere(Black(), 0.028f, vec3(0.17f, 0.0f, 0), vec3(1), 4, 6);
    Eyes(p, vec3(0.07f, 0.04f, 0), 0.09f, 0.025f);
    for (float s : {-1.0f, 1.0f})
      p.RoundBox(dark, vec3(0.06f, 0.15f, 0.04f), 0.015f, vec3(-0.02f, -0.02f, s * 0.11f), vec3(s * 18, 0, 0));
    return p;
  }();
  // The box is set back 0.07 from the child's origin, so a wag swings it about a point near its
  // root and not about its middle.
  static const ModelParts tail = [&] {
    ModelParts p;
    p.RoundBox(brown, vec3(0.16f, 0.04f, 0.04f), 0.015f, vec3(-0.07f, 0.04f, 0), vec3(0, 0, -30));
    return p;
  }();
  Build(body, dog);
  Build(head, *Child(dog, "Head", vec3(0.24f, 0.38f, 0)));
  Build(tail, *Child(dog, "Tail", vec3(-0.2f, 0.3f, 0)));

  // Outside it stands in front of the door; inside, in the middle of the kennel. Positions are
  // in the kennel's frame.
  const vec3 out = dog.transform().localPosition(), in(0, 0, 0.05f);
  auto* a = dog.AddComponent<engine::Animator>();
  auto pos = [](std::vector<engine::TransformTrack::Key> keys) {
    engine::TransformTrack t = Track("");
    t.position = std::move(keys);
    return t;
  };
  // Adds a key each half period, alternating +angle and -angle. For wag(0.25, 40, 1) the keys fall
  // at 0, 0.125, ... 1, nine in all, and the last is +40 like the first. A length of whole periods
  // is what lets a looped wag repeat without a jump.
  auto wag = [](float period, float angle, float length) {
    engine::TransformTrack t = Track("Tail");
    // The small tolerance keeps the final key when the summed steps land just above the length;
    // lround likewise keeps the parity right when the division gives something like 2.9999.
    for (float s = 0; s <= length + 1e-4f; s += period / 2)
      t.rotation.push_back({s, vec3(0, (static_cast<int>(std::lround(s / (period / 2))) % 2 ? -angle : angle), 0)});
    return t;
  };
  // Two equal position keys hold the dog still at its outside spot, so idle settles it there
  // whatever clip came before.
  a->AddClip({"idle", 0.8f, true, {pos({{0, out}, {0.8f, out}}), wag(0.8f, 25, 0.8f)}, {}});
  a->AddClip({"happy",
              1.0f,
              false,
              {pos({{0, out}, {0.25f, out + vec3(0, 0.16f, 0)}, {0.5f, out}, {0.75f, out + vec3(0, 0.16f, 0)}, {1, out}}),
               wag(0.25f, 40, 1.0f)},
              {}});
  engine::TransformTrack nod = Track("Head");
  // Two quick lifts of the snout, 18 degrees about z, one for each bark of the clip, and then rest
  // until 0.8.
  nod.rotation = {{0, vec3(0)}, {0.1f, vec3(0, 0, 18)}, {0.3f, vec3(0)}, {0.45f, vec3(0, 0, 18)}, {0.65f, vec3(0)}};
  a->AddClip({"woof", 0.8f, false, {pos({{0, out}, {0.8f, out}}), nod}, {}});
  // The clips join end to end: this one finishes where "inside" holds the dog, and "out" starts
  // there and finishes where "idle" holds it. Change an end point in one and the dog jumps at the
  // change of state.
  a->AddClip({"in", 0.45f, false, {pos({{0, out}, {0.45f, in}})}, {}});
  a->AddClip({"inside", 1.0f, true, {pos({{0, in}, {1, in}})}, {}});
  a->AddClip({"out", 0.5f, false, {pos({{0, in}, {0.5f, out}}), wag(0.25f, 30, 0.5f)}, {}});
  // The last argument is the state that follows when a one-shot clip ends. The looping states,
  // idle and inside, leave it empty and wait for a trigger.
  a->AddState({"idle", "idle", "", 1, ""});
  a->AddState({"happy", "happy", "", 1, "idle"});
  a->AddState({"woof", "woof", "", 1, "idle"});
  a->AddState({"in", "in", "", 1, "inside"});
  a->AddState({"inside", "inside", "", 1, ""});
  a->AddState({"out", "out", "", 1, "idle"});
  a->SetDefaultState("idle");
  // The arguments are from-state, trigger and target. Happy and woof start only from idle, so a
  // repeated trigger can't restart them midway.
  a->AddTransition("idle", "happy", "happy");
  a->AddTransition("idle", "woof", "woof");
  // Going in may interrupt anything done outside, including the way out; coming out may likewise
  // interrupt the way in. This lets the dog obey a quick change of mind without finishing the
  // clip.
  for (const char* from : {"idle", "happy", "woof", "out"}) a->AddTransition(from, "in", "in");
  for (const char* from : {"in", "inside"}) a->AddTransition(from, "out", "out");
  // Event times are seconds into the clip. The voice for "out" waits 0.12 s, until the dog has
  // begun to emerge.
  a->AddEvent("happy", 0.02f, "voiceHappy");
  a->AddEvent("woof", 0.05f, "voiceWoof");
  a->AddEvent("in", 0.0f, "voiceIn");
  a->AddEvent("out", 0.12f, "voiceOut");
}

// ---- farm ----

void Pig(engine::GameObject& body) {
  static const ModelParts parts = [] {
    ModelParts p;
    const M pink = Paint("Pig", vec4(1.0f, 0.7f, 0.74f, 1));
    const M snout = Paint("PigSnout", vec4(0.94f, 0.5f, 0.6f, 1));
    // The squashed body ends about 0.054 above the ground, and the legs, 0.16 tall, reach up into
    // it, so no gap shows.
    p.Sphere(pink, 0.3f, vec3(-0.02f, 0.33f, 0), vec3(1.25f, 0.92f, 1), 10, 14);
    p.Sphere(pink, 0.2f, vec3(0.32f, 0.4f, 0), vec3(1), 8, 12);
    // Turned to lie along x, the disc's front face is at 0.555; the nostrils at 0.56 therefore
    // stick out of it.
    p.Cylinder(snout, 0.09f, 0.07f, vec3(0.52f, 0.37f, 0), vec3(0, 0, 90), 12);
    for (float z : {-0.035f, 0.035f}) p.Sphere(Black(), 0.022f, vec3(0.56f, 0.38f, z), vec3(1), 4, 6);
    Eyes(p, vec3(0.45f, 0.47f, 0), 0.18f, 0.032f);
    for (float s : {-1.0f, 1.0f}) p.Cone(snout, 0.07f, 0.12f, vec3(0.3f, 0.6f, s * 0.11f), vec3(s * 25, 0, -15), 8);
    for (float x : {-0.2f, 0.2f})
      for (float z : {-0.13f, 0.13f}) p.Cylinder(pink, 0.065f, 0.16f, vec3(x, 0.08f, z), vec3(0), 10);
    // The curly tail: a little spiral of beads.
    for (int i = 0; i < 5; ++i) {
      // In radians: the five beads go from 0 to 5.2, a little short of a full turn, while z grows
      // by 0.012 a bead, which pulls the ring open into a spiral.
      const float a = static_cast<float>(i) * 1.3f;
      p.Sphere(snout, 0.025f, vec3(-0.4f - 0.035f * std::cos(a), 0.42f + 0.035f * std::sin(a), 0.012f * i), vec3(1), 4,
               6);
    }
    return p;
  }();
  Build(parts, body);
}

void Chicken(engine::GameObject& body) {
  static const ModelParts parts = [] {
    ModelParts p;
    const M white = Paint("Chicken", vec4(0.98f, 0.97f, 0.94f, 1));
    const M red = Paint("Comb", vec4(0.9f, 0.12f, 0.12f, 1));
    const M beak = Paint("Beak", vec4(1.0f, 0.8f, 0.15f, 1));
    const M legs = Paint("ChickenLegs", vec4(1.0f, 0.55f, 0.1f, 1));
    p.Sphere(white, 0.17f, vec3(0, 0.28f, 0), vec3(1.2f, 1, 0.95f), 8, 12);
    p.Cone(white, 0.11f, 0.2f, vec3(-0.2f, 0.38f, 0), vec3(0, 0, 40), 8);
    p.Sphere(white, 0.1f, vec3(0.15f, 0.45f, 0), vec3(1), 8, 10);
    // The comb's beads step forward by 0.04 and down by 0.01, following the curve of the head.
    for (int i = 0; i < 3; ++i) p.Sphere(red, 0.035f, vec3(0.11f + 0.04f * i, 0.55f - 0.01f * i, 0), vec3(1), 4, 6);
    p.Sphere(red, 0.03f, vec3(0.22f, 0.38f, 0), vec3(0.8f, 1.4f, 0.8f), 4, 6);
    p.Add(beak, *engine::Mesh::Cone(0.04f, 0.1f, 8), AlongX(vec3(0.28f, 0.44f, 0)));
    Eyes(p, vec3(0.2f, 0.48f, 0), 0.11f, 0.022f);
    for (float z : {-0.06f, 0.06f}) {
      p.Cylinder(legs, 0.015f, 0.14f, vec3(0.02f, 0.07f, z), vec3(0), 6);
      p.Box(legs, vec3(0.09f, 0.015f, 0.05f), vec3(0.05f, 0.008f, z));
    }
    return p;
  }();
  Build(parts, body);
  auto* a = body.AddComponent<engine::Animator>();
  engine::TransformTrack peck = Track("");
  const vec3 rest = body.transform().localPosition();
  // Two pecks by 0.5 s, then a pause to 0.7. The tilt turns about the origin at the feet, so the
  // position track adds a small lunge forward and down at the same key times; keep the two in
  // step. Both end as they began, for a smooth loop.
  peck.rotation = {{0, vec3(0)}, {0.12f, vec3(0, 0, -38)}, {0.24f, vec3(0)}, {0.36f, vec3(0, 0, -38)}, {0.5f, vec3(0)},
                   {0.7f, vec3(0)}};
  peck.position = {{0, rest}, {0.12f, rest + vec3(0.06f, -0.04f, 0)}, {0.24f, rest},
                   {0.36f, rest + vec3(0.06f, -0.04f, 0)}, {0.5f, rest}, {0.7f, rest}};
  a->AddClip({"peck", 0.7f, true, {peck}, {}});
  a->AddState({"peck", "peck", "", 1, ""});
}

// Centred on the origin, not standing on the ground, so that turning the object spins the fish
// about its middle.
void Fish(engine::GameObject& body) {
  static const ModelParts parts = [] {
    ModelParts p;
    const M orange = Paint("Fish", vec4(1.0f, 0.52f, 0.12f, 1));
    const M fin = Paint("FishFin", vec4(1.0f, 0.78f, 0.3f, 1));
    // The head is at -x: a fish leaps against its heading's +x.
    p.Sphere(orange, 0.15f, vec3(0), vec3(1.6f, 0.85f, 0.55f), 8, 12);
    // The quarter turn points the cone's tip at the body and leaves the wide end trailing as the
    // tail. The 0.3 scale flattens it across z, which this turn leaves alone.
    glm::mat4 t = glm::translate(glm::mat4(1), vec3(0.28f, 0, 0));
    t = glm::rotate(t, glm::radians(90.0f), vec3(0, 0, 1));
    p.Add(fin, *engine::Mesh::Cone(0.13f, 0.16f, 8), glm::scale(t, vec3(1, 1, 0.3f)));
    p.Add(fin, *engine::Mesh::Cone(0.07f, 0.1f, 6), glm::scale(glm::translate(glm::mat4(1), vec3(0.02f, 0.13f, 0)),
                                                               vec3(1.4f, 1, 0.3f)));
    for (float s : {-1.0f, 1.0f}) {
      p.Sphere(White(), 0.03f, vec3(-0.16f, 0.03f, s * 0.06f), vec3(1), 4, 6);
      p.Sphere(Black(), 0.017f, vec3(-0.18f, 0.035f, s * 0.07f), vec3(1), 4, 6);
    }
    return p;
  }();
  Build(parts, body);
}

// Both part lists are filled on the first call, whichever animal is asked for.
void FarmAnimal(engine::GameObject& body, const std::string& model) {
  static const ModelParts cow = [] {
    ModelParts p;
    const M white = Paint("Cow", vec4(0.97f, 0.96f, 0.93f, 1));
    const M patch = Paint("CowPatch", vec4(0.12f, 0.1f, 0.1f, 1));
    const M pink = Paint("CowNose", vec4(1.0f, 0.72f, 0.74f, 1));
    const M horn = Paint("Horn", vec4(0.93f, 0.88f, 0.72f, 1));
    p.RoundBox(white, vec3(0.7f, 0.38f, 0.38f), 0.09f, vec3(0, 0.52f, 0));
    // Flattened to 0.35 in z, a patch lies on the flank like a spot: it reaches z = 0.2155 while
    // the body's side is at 0.19.
    p.Sphere(patch, 0.13f, vec3(-0.1f, 0.6f, 0.17f), vec3(1.3f, 1, 0.35f), 6, 10);
    p.Sphere(patch, 0.1f, vec3(0.15f, 0.47f, -0.17f), vec3(1.2f, 1, 0.35f), 6, 10);
    p.Sphere(patch, 0.09f, vec3(-0.2f, 0.7f, -0.05f), vec3(1.2f, 0.4f, 1.4f), 6, 10);
    p.RoundBox(white, vec3(0.24f, 0.24f, 0.24f), 0.06f, vec3(0.44f, 0.66f, 0));
    p.RoundBox(pink, vec3(0.1f, 0.13f, 0.22f), 0.04f, vec3(0.58f, 0.6f, 0));
    for (float z : {-0.05f, 0.05f}) p.Sphere(Black(), 0.018f, vec3(0.635f, 0.62f, z), vec3(1), 4, 6);
    Eyes(p, vec3(0.54f, 0.72f, 0), 0.16f, 0.03f);
    for (float s : {-1.0f, 1.0f}) {
      p.Cone(horn, 0.03f, 0.12f, vec3(0.42f, 0.82f, s * 0.1f), vec3(s * 30, 0, 0), 6);
      p.RoundBox(patch, vec3(0.05f, 0.06f, 0.1f), 0.02f, vec3(0.4f, 0.72f, s * 0.16f));
    }
    for (float x : {-0.24f, 0.24f})
      for (float z : {-0.12f, 0.12f}) {
        p.Cylinder(white, 0.06f, 0.34f, vec3(x, 0.17f, z), vec3(0), 10);
        // The hoof is 0.005 wider than the leg, so it wraps the leg's lowest 0.05 and isn't hidden
        // inside it.
        p.Cylinder(patch, 0.065f, 0.05f, vec3(x, 0.025f, z), vec3(0), 10);
      }
    p.Sphere(pink, 0.08f, vec3(-0.05f, 0.32f, 0), vec3(1.2f, 0.7f, 1), 6, 8);
    p.Box(white, vec3(0.03f, 0.3f, 0.03f), vec3(-0.37f, 0.5f, 0), vec3(0, 0, 15));
    p.Sphere(patch, 0.035f, vec3(-0.41f, 0.35f, 0), vec3(1, 1.5f, 1), 4, 6);
    return p;
  }();
  static const ModelParts sheep = [] {
    ModelParts p;
    const M wool = Paint("Wool", vec4(0.97f, 0.96f, 0.92f, 1));
    const M face = Paint("SheepFace", vec4(0.16f, 0.14f, 0.14f, 1));
    // A fleece of puffs.
    for (int i = 0; i < 11; ++i) {
      // Large unequal steps in angle scatter the puffs in y and z while x moves evenly from -0.22
      // to 0.23. Nothing is random, so every sheep has the same fleece; the radius cycles through
      // 0.17, 0.19 and 0.21.
      const float a = static_cast<float>(i) * 2.4f;
      const vec3 at(-0.22f + 0.045f * static_cast<float>(i), 0.5f + 0.08f * std::sin(a), 0.1f * std::cos(a * 1.7f));
      p.Sphere(wool, 0.17f + 0.02f * static_cast<float>(i % 3), at, vec3(1), 7, 10);
    }
    p.Sphere(wool, 0.12f, vec3(0.36f, 0.68f, 0), vec3(1), 6, 10);
    p.RoundBox(face, vec3(0.2f, 0.2f, 0.17f), 0.05f, vec3(0.42f, 0.58f, 0));
    Eyes(p, vec3(0.5f, 0.62f, 0), 0.12f, 0.028f);
    for (float s : {-1.0f, 1.0f}) p.RoundBox(face, vec3(0.05f, 0.04f, 0.12f), 0.015f, vec3(0.38f, 0.64f, s * 0.13f));
    for (float x : {-0.18f, 0.2f})
      for (float z : {-0.1f, 0.1f}) p.Cylinder(face, 0.04f, 0.32f, vec3(x, 0.16f, z), vec3(0), 8);
    return p;
  }();
  // Only the exact name "Sheep" gives a sheep; any other string, an empty one included, gives the
  // cow.
  Build(model == "Sheep" ? sheep : cow, body);
}

// ---- lawn ----

void Cat(engine::GameObject& body) {
  static const ModelParts parts = [] {
    ModelParts p;
    const M grey = Paint("Cat", vec4(0.55f, 0.56f, 0.6f, 1));
    const M light = Paint("CatMuzzle", vec4(0.85f, 0.85f, 0.86f, 1));
    const M pink = Paint("CatNose", vec4(1.0f, 0.6f, 0.7f, 1));
    const M eye = Paint("CatEye", vec4(0.7f, 0.9f, 0.2f, 1));
    p.RoundBox(grey, vec3(0.4f, 0.2f, 0.19f), 0.08f, vec3(0, 0.23f, 0));
    p.Sphere(grey, 0.13f, vec3(0.24f, 0.36f, 0), vec3(1, 0.95f, 1.05f), 8, 12);
    p.Sphere(light, 0.06f, vec3(0.34f, 0.32f, 0), vec3(0.8f, 0.7f, 1.3f), 5, 8);
    p.Sphere(pink, 0.02f, vec3(0.375f, 0.35f, 0), vec3(1), 4, 6);
    for (float s : {-1.0f, 1.0f}) {
      // Four sides make the cone a small pyramid, which reads as a pointed ear.
      p.Cone(grey, 0.05f, 0.12f, vec3(0.22f, 0.5f, s * 0.075f), vec3(s * 12, 0, 0), 4);
      p.Sphere(eye, 0.03f, vec3(0.33f, 0.4f, s * 0.055f), vec3(1), 5, 8);
      // Narrow and tall for a cat's slit. Its front is at about 0.365, just ahead of the eye's
      // 0.36, so a smaller x would hide it.
      p.Sphere(Black(), 0.016f, vec3(0.355f, 0.405f, s * 0.057f), vec3(0.6f, 1.4f, 1), 4, 6);
    }
    for (float x : {-0.13f, 0.13f})
      for (float z : {-0.06f, 0.06f}) p.Cylinder(grey, 0.035f, 0.14f, vec3(x, 0.07f, z), vec3(0), 8);
    // The tail curls up behind.
    p.Cylinder(grey, 0.025f, 0.22f, vec3(-0.26f, 0.33f, 0), vec3(0, 0, 35), 8);
    p.Sphere(grey, 0.03f, vec3(-0.32f, 0.43f, 0), vec3(1), 4, 6);
    return p;
  }();
  Build(parts, body);
}

void RobotCat(engine::GameObject& body) {
  static const ModelParts parts = [] {
    ModelParts p;
    const M steel = Paint("RobotCat", vec4(0.62f, 0.65f, 0.7f, 1));
    const M dark = Paint("RobotCatJoint", vec4(0.25f, 0.27f, 0.3f, 1));
    const M eye = Paint("RobotCatEye", vec4(1.0f, 0.15f, 0.1f, 1));
    // Square plates where the cat is round: a boxy body and head, bolted-on ears.
    p.Box(steel, vec3(0.42f, 0.2f, 0.2f), vec3(0, 0.23f, 0), vec3(0));
    // A seam: 0.01 wider than the body, it shows as a thin dark strip along each side.
    p.Box(dark, vec3(0.3f, 0.04f, 0.21f), vec3(0, 0.28f, 0), vec3(0));
    p.Box(steel, vec3(0.2f, 0.18f, 0.2f), vec3(0.25f, 0.37f, 0), vec3(0));
    for (float s : {-1.0f, 1.0f}) {
      p.Cone(dark, 0.05f, 0.12f, vec3(0.22f, 0.5f, s * 0.07f), vec3(s * 12, 0, 0), 4);
      p.Box(eye, vec3(0.02f, 0.03f, 0.05f), vec3(0.355f, 0.4f, s * 0.05f), vec3(0));
    }
    for (float x : {-0.13f, 0.13f})
      for (float z : {-0.06f, 0.06f}) p.Cylinder(dark, 0.035f, 0.14f, vec3(x, 0.07f, z), vec3(0), 6);
    // An aerial for a tail, with a red tip.
    p.Cylinder(dark, 0.012f, 0.26f, vec3(-0.26f, 0.4f, 0), vec3(0, 0, 20), 5);
    p.Sphere(eye, 0.03f, vec3(-0.31f, 0.53f, 0), vec3(1), 4, 6);
    return p;
  }();
  Build(parts, body);
}

void Bird(engine::GameObject& body) {
  static const ModelParts parts = [] {
    ModelParts p;
    const M blue = Paint("Bird", vec4(0.42f, 0.53f, 0.72f, 1));
    const M belly = Paint("BirdBelly", vec4(0.86f, 0.88f, 0.92f, 1));
    const M beak = Paint("BirdBeak", vec4(1.0f, 0.65f, 0.1f, 1));
    p.Sphere(blue, 0.1f, vec3(0, 0.13f, 0), vec3(1.35f, 1, 1), 7, 10);
    p.Sphere(belly, 0.07f, vec3(0.04f, 0.1f, 0), vec3(1.2f, 0.9f, 1.15f), 5, 8);
    p.Sphere(blue, 0.07f, vec3(0.1f, 0.22f, 0), vec3(1), 6, 8);
    p.Add(beak, *engine::Mesh::Cone(0.025f, 0.07f, 6), AlongX(vec3(0.18f, 0.22f, 0)));
    Eyes(p, vec3(0.14f, 0.245f, 0), 0.07f, 0.017f);
    p.Box(blue, vec3(0.12f, 0.02f, 0.07f), vec3(-0.15f, 0.16f, 0), vec3(0, 0, 20));
    for (float z : {-0.025f, 0.025f}) p.Cylinder(beak, 0.008f, 0.05f, vec3(0, 0.025f, z), vec3(0), 4);
    return p;
  }();
  static const ModelParts wing = [] {
    ModelParts p;
    p.Sphere(Paint("BirdWing", vec4(0.32f, 0.42f, 0.62f, 1)), 0.07f, vec3(0, 0, 0.04f), vec3(1.3f, 0.3f, 0.9f), 5, 8);
    return p;
  }();
  Build(parts, body);
  engine::GameObject* left = Child(body, "WingL", vec3(-0.01f, 0.15f, 0.08f));
  engine::GameObject* right = Child(body, "WingR", vec3(-0.01f, 0.15f, -0.08f));
  // The wing is modelled toward +z, so the other side is a mirror of the same parts. The mirror
  // acts before the rotation, which is why the right wing's track needs the opposite signs.
  right->transform().setLocalScale(vec3(1, 1, -1));
  Build(wing, *left);
  Build(wing, *right);
  auto* a = body.AddComponent<engine::Animator>();
  engine::TransformTrack l = Track("WingL"), r = Track("WingR");
  // The left wing rises from 10 to 70 degrees and returns in 0.16 s, about six beats a second.
  // First and last keys match for the loop.
  l.rotation = {{0, vec3(-10, 0, 0)}, {0.08f, vec3(-70, 0, 0)}, {0.16f, vec3(-10, 0, 0)}};
  r.rotation = {{0, vec3(10, 0, 0)}, {0.08f, vec3(70, 0, 0)}, {0.16f, vec3(10, 0, 0)}};
  a->AddClip({"sit", 1.0f, true, {}, {}});
  a->AddClip({"fly", 0.16f, true, {l, r}, {}});
  a->AddState({"sit", "sit", "", 1, ""});
  a->AddState({"fly", "fly", "", 1, ""});
  a->SetDefaultState("sit");
  // An empty from-state lets the trigger work from any state.
  a->AddTransition("", "fly", "fly");
}

// All three looks hang under one "Shake" child that carries the Animator, so a laugh shakes
// whichever look is showing and leaves the body's own transform to its owner. The returned
// pointers refer to scene objects under the body and are good only while those exist.
BushLooks Bush(engine::GameObject& body) {
  // The clump is the same in every look; its colour and face differ. The face looks toward the
  // camera (-z): the bush never turns.
  auto clump = [](ModelParts& p, const M& leaves, const M& dark) {
    // Centres and radii pair up by index, and the loop below counts to 7: add or remove a puff in
    // all three places. Puffs 2 and 5 take the dark colour.
    const vec3 puffs[] = {{0, 0.32f, 0}, {0.2f, 0.26f, 0.05f}, {-0.2f, 0.27f, 0.04f}, {0.05f, 0.28f, 0.2f},
                          {-0.06f, 0.5f, 0.05f}, {0.14f, 0.45f, 0.12f}, {-0.15f, 0.44f, -0.04f}};
    const float radii[] = {0.3f, 0.22f, 0.22f, 0.22f, 0.2f, 0.16f, 0.17f};
    for (int i = 0; i < 7; ++i) p.Sphere(i % 3 == 2 ? dark : leaves, radii[i], puffs[i], vec3(1), 7, 10);
  };
  static const ModelParts sleep = [&] {
    ModelParts p;
    clump(p, Paint("BushSleep", vec4(0.14f, 0.36f, 0.18f, 1)), Paint("BushSleepDark", vec4(0.1f, 0.28f, 0.14f, 1)));
    // The tilt comes from the side: x = 0.1 gives 6 degrees and x = -0.1 gives -6, so the closed
    // lids mirror each other.
    for (float x : {-0.1f, 0.1f}) p.Box(Black(), vec3(0.09f, 0.02f, 0.02f), vec3(x, 0.4f, -0.29f), vec3(0, 0, x * 60));
    return p;
  }();
  static const ModelParts walk = [&] {
    ModelParts p;
    clump(p, Paint("BushWalk", vec4(0.3f, 0.72f, 0.28f, 1)), Paint("BushWalkDark", vec4(0.22f, 0.58f, 0.22f, 1)));
    for (float x : {-0.1f, 0.1f}) {
      p.Sphere(White(), 0.065f, vec3(x, 0.41f, -0.26f), vec3(1), 5, 8);
      p.Sphere(Black(), 0.035f, vec3(x, 0.42f, -0.31f), vec3(1), 4, 6);
    }
    p.Box(Black(), vec3(0.1f, 0.02f, 0.02f), vec3(0, 0.3f, -0.29f));
    return p;
  }();
  static const ModelParts smile = [&] {
    ModelParts p;
    // The names repeat the walking look's, so Paint returns those same materials. Recolouring the
    // leaves only here has no effect, since the walking look is always painted first; a separate
    // colour needs a new name.
    clump(p, Paint("BushWalk", vec4(0.3f, 0.72f, 0.28f, 1)), Paint("BushWalkDark", vec4(0.22f, 0.58f, 0.22f, 1)));
    // The factor is negative, so the lids slope the other way from the sleeping ones: 15 degrees
    // with the inner ends raised, as in a laugh.
    for (float x : {-0.1f, 0.1f}) p.Box(Black(), vec3(0.08f, 0.025f, 0.02f), vec3(x, 0.43f, -0.28f), vec3(0, 0, -x * 150));
    p.Sphere(Paint("BushMouth", vec4(0.35f, 0.05f, 0.08f, 1)), 0.1f, vec3(0, 0.29f, -0.26f), vec3(1.3f, 0.8f, 0.5f), 6, 10);
    p.Box(White(), vec3(0.14f, 0.03f, 0.02f), vec3(0, 0.34f, -0.3f));
    return p;
  }();
  engine::GameObject* shake = Child(body, "Shake", vec3(0));
  BushLooks looks;
  looks.sleep = Child(*shake, "Dozing", vec3(0));
  looks.walk = Child(*shake, "Walking", vec3(0));
  looks.smile = Child(*shake, "Smiling", vec3(0));
  Build(sleep, *looks.sleep);
  Build(walk, *looks.walk);
  Build(smile, *looks.smile);
  // All looks start hidden, and the caller switches on the one it wants. They fill the same space,
  // so only one should be active at a time.
  for (engine::GameObject* g : {looks.sleep, looks.walk, looks.smile}) g->SetActive(false);
  auto* a = shake->AddComponent<engine::Animator>();
  engine::TransformTrack t = Track("");
  // Keys every 0.1 s: odd ones lean +9 degrees and squash, even ones lean -9 at normal size. At
  // 0.1 the scale is (1.05, 0.92, 1.05), at 0.2 it is 1 again. Key 14 is forced upright, so the
  // bush ends the laugh at rest.
  for (int i = 0; i <= 14; ++i) {
    const float s = 0.1f * static_cast<float>(i);
    t.rotation.push_back({s, vec3(0, 0, i == 14 ? 0.0f : (i % 2 ? 9.0f : -9.0f))});
    t.scale.push_back({s, i % 2 ? vec3(1.05f, 0.92f, 1.05f) : vec3(1)});
  }
  a->AddClip({"Default", 1.0f, true, {}, {}});
  a->AddClip({"laugh", 1.4f, false, {t}, {}});
  a->AddState({"Default", "Default", "", 1, ""});
  a->AddState({"laugh", "laugh", "", 1, "Default"});
  a->SetDefaultState("Default");
  a->AddTransition("", "Laugh", "laugh");
  a->AddTransition("", "Default", "Default");
  // Set 0.02 s before the clip's end, so it fires while the laugh is still playing. If "Default"
  // cuts the laugh short before then, this event isn't reached.
  a->AddEvent("laugh", 1.38f, "CompleteLaugh");
  return looks;
}

void Dung(engine::GameObject& body) {
  static const ModelParts parts = [] {
    ModelParts p;
    const M brown = Paint("Dung", vec4(0.42f, 0.26f, 0.12f, 1));
    const M dark = Paint("DungDark", vec4(0.32f, 0.19f, 0.09f, 1));
    // The lowest layer dips 0.02 below the ground, so its rounded edge leaves no gap. Each layer
    // above is narrower and overlaps the one beneath.
    p.Sphere(brown, 0.2f, vec3(0, 0.07f, 0), vec3(1, 0.45f, 1), 8, 12);
    p.Sphere(dark, 0.15f, vec3(0.01f, 0.15f, 0), vec3(1, 0.5f, 1), 7, 10);
    p.Sphere(brown, 0.1f, vec3(0.015f, 0.22f, 0), vec3(1, 0.55f, 1), 6, 8);
    p.Cone(dark, 0.05f, 0.09f, vec3(0.02f, 0.3f, 0), vec3(0, 0, -20), 6);
    return p;
  }();
  Build(parts, body);
}

}  // namespace AnimalLooks
