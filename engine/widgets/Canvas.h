#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

// The root of an interface tree. Its children are laid out in a reference resolution scaled to
// the screen; canvases draw over the 3D scene in sorting order (equal orders in the order they
// were enabled), each tree depth first with children after their parent.
class Canvas : public Component {
 public:
  BM_CLONEABLE(Canvas)

  // Drawn above every scene canvas; kept across scene loads.
  static constexpr int kPersistentOrder = 30000;

  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  float planeDistance = 100;  // kept for screen-space-camera canvases; drawing ignores it
  glm::vec2 referenceResolution{1280, 720};
  // 0 scales with the width, 1 with the height, between them on a logarithmic blend.
  float matchWidthOrHeight = 0.5f;

  // The persistent canvas, made on first use, for windows that outlive scenes.
  static Canvas* Persistent();

  float scaleFactor() const;
  glm::vec2 size() const;  // in reference units
  UIFrame frame() const;
  // The canvas a node belongs to: the nearest canvas among its object and parents whose own
  // parents hold none (nested canvases draw as part of the outer one).
  static Canvas* Of(const GameObject* node);
  uint64_t enableSequence() const { return sequence_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  uint64_t sequence_ = 0;
};

}  // namespace engine
