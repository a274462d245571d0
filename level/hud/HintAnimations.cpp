/*
 * Builds animators in code for the hint objects. Each clip is paired with a state of the same
 * name, and a trigger, also of that name, leads to it. Callers start a motion by setting the
 * trigger on the animator they get back.
 */
#include "level/hud/HintAnimations.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

namespace {
using glm::vec3;
}

engine::Animator* HintAnimations::PopInOut(engine::GameObject& g) {
  auto* a = g.AddComponent<engine::Animator>();
  auto clip = [](const char* name, std::vector<engine::TransformTrack::Key> keys) {
    engine::AnimationClip c;
    c.name = name;
    // The last key's time is the clip's length, so the keys must be non-empty and in time order:
    // "Show" lasts 0.3 s, overshooting to 1.15 at 0.2 s.
    c.length = keys.back().time;
    engine::TransformTrack t;
    t.scale = std::move(keys);
    c.tracks.push_back(t);
    return c;
  };
  a->AddClip(clip("Hidden", {{0, vec3(0)}, {0.01f, vec3(0)}}));
  a->AddClip(clip("Show", {{0, vec3(0)}, {0.2f, vec3(1.15f)}, {0.3f, vec3(1)}}));
  a->AddClip(clip("Hide", {{0, vec3(1)}, {0.25f, vec3(0)}}));
  a->AddState({"Hidden", "Hidden", "", 1, ""});
  a->AddState({"Show", "Show", "", 1, ""});
  a->AddState({"Hide", "Hide", "", 1, ""});
  a->AddTransition("", "Show", "Show");
  a->AddTransition("", "Hide", "Hide");
  return a;
}

engine::Animator* HintAnimations::Slides(engine::GameObject& g) {
  auto* a = g.AddComponent<engine::Animator>();
  engine::AnimationClip still;
  // Without tracks this clip moves nothing, so the object rests until a direction is triggered.
  still.name = "Still";
  still.loop = true;
  a->AddClip(still);
  a->AddState({"Still", "Still", "", 1, ""});
  // The tracks hold absolute local positions, measured once here. Place the object before calling
  // this; moving it later does not move the slide's start.
  const vec3 at = g.transform().localPosition();
  const std::pair<const char*, vec3> ways[] = {
      {"Up", vec3(0, 40, 0)}, {"Down", vec3(0, -40, 0)}, {"Right", vec3(60, 0, 0)}, {"Left", vec3(-60, 0, 0)}};
  for (const auto& [name, step] : ways) {
    engine::AnimationClip c;
    c.name = name;
    c.length = 1.2f;
    c.loop = true;
    engine::TransformTrack t;
    // With "Up", y goes from its start to 40 above it at 0.6 s and is back at 1.2 s, so the loop
    // has no jump.
    t.position = {{0, at}, {0.6f, at + step}, {1.2f, at}};
    c.tracks.push_back(t);
    a->AddClip(c);
    a->AddState({name, name, "", 1, ""});
    a->AddTransition("", name, name);
  }
  return a;
}
