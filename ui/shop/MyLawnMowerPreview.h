#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A scene anchor that shows the selected mower's full model, as a level builds it but with
// nothing that plays: no movement, fuel, body, collider or sound. The model follows every
// change of the selection until the anchor is destroyed.
class MyLawnMowerPreview : public engine::Component {
 public:
  BM_CLONEABLE(MyLawnMowerPreview)
  engine::Weak<engine::GameObject> lawnMower;

  void UpdateState();

  // The model of "Characters/" + id without its play parts (none for an id without a model).
  static engine::GameObject* CreateWithoutPlayParts(const std::string& id, engine::Transform* parent = nullptr);

  void Awake() override;
  void OnDestroy() override;
};
