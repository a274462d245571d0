/*
 * Gives out the position of the start marker that woke last, so callers must ask after its Awake.
 */
#include "level/grid/StartPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
engine::Weak<StartPoint> g_root;
}

StartPoint* StartPoint::root() { return g_root.get(); }
void StartPoint::Awake() { g_root = this; }

glm::vec3 StartPoint::GetPosition() {
  StartPoint* r = g_root.get();
  if (!r) {
    engine::Log::Error("Add Gameobject StartPoint on scene");
    return glm::vec3(0);
  }
  return r->transform().position();
}
