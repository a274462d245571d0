#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/detail/EventList.h"

namespace engine {

// A clickable widget: a click or tap released over it runs its listeners in order, unless it
// is not interactable. Hover and press tint its target graphic.
class Button : public Component,
               public PointerEnterHandler,
               public PointerExitHandler,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
 public:
  BM_CLONEABLE(Button)

  enum class State : uint8_t { Normal, Highlighted, Pressed, Disabled };

  EventList<> onClick;

  bool interactable() const { return interactable_; }
  void setInteractable(bool on);

  // The graphic tinted by the state (the object's own graphic unless set).
  Graphic* targetGraphic() const;
  void setTargetGraphic(Graphic* g) { target_ = g; }

  glm::vec4 normalColor{1, 1, 1, 1};
  glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  State state() const;
  bool hovered() const { return hovered_; }
  bool pressed() const { return pressed_; }

  // A click from code: runs the listeners when interactable and active, as a real click would.
  void Press();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;

 private:
  void ApplyState();
  bool interactable_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
  Weak<Graphic> target_;
};

}  // namespace engine
