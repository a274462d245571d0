/*
 * Sets the main texture's horizontal tiling once, at Awake: a wire of world x scale 3 gets 15
 * repeats.
 */
#include "level/scenery/LampMaterialScaler.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void LampMaterialScaler::Awake() {
  auto* r = GetComponent<engine::MeshRenderer>();
  if (!r) return;
  r->material().SetTextureScale("_MainTex", glm::vec2(REPEATS_PER_UNIT * transform().lossyScale().x, 0));
}
