/*
 * Collects the lamps once, at Awake, and switches them through that list, so a lamp added later is
 * not switched unless it joins the list too.
 */
#include "level/scenery/LampsPackForGarland.h"

#include "engine/core/GameObject.h"
#include "level/scenery/LampForGarland.h"

void LampsPackForGarland::Awake() {
  for (engine::Transform* child : transform().children())
    if (auto* lamp = child->gameObject()->GetComponent<LampForGarland>()) lamps.push_back(lamp);
}

void LampsPackForGarland::Enable() {
  for (LampForGarland* l : lamps) l->SetState(true);
}

void LampsPackForGarland::Disable() {
  for (LampForGarland* l : lamps) l->SetState(false);
}
