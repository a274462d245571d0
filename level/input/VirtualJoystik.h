#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/widgets/PointerEvents.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
class UIImage;
}  // namespace engine
class MoveController;

// The picture of one arrow of a touch stick: the normal image, or the lit one while its
// direction is the one sent.
class ButtonOnlySelectState : public engine::Component {
 public:
  engine::UIImage* normalState = nullptr;
  engine::UIImage* tapState = nullptr;

  void Tap();
  void UnTap();
  void ResetState();
  // Replaces only the opacity, keeping the tint.
  static void SetAlphaState(float alpha, engine::UIImage* image);
};

// What the on-screen controls share: the pointer events of their own rectangle, the finger's
// point in that rectangle's units, and the movement they steer.
class TouchControl : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::DragHandler,
                     public engine::PointerUpHandler {
 public:
  MoveController* moveController = nullptr;
  engine::RectTransform* curRectTranf = nullptr;
  // The finger's last screen position (pixels, y down).
  glm::vec2 screenPoint{0};

  virtual void MouseDown() {}
  virtual void MouseDrag() {}
  virtual void MouseUp() {}

  // Play is not running, movement is blocked, or the game is frozen.
  static bool blockMove();

  void Awake() override;
  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnDrag(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;

 protected:
  static bool Frozen();
  // Directions wait while the level runs blocked; before the start they pass and start it.
  static bool StartedAndBlocked();
  glm::vec2 TouchPoint() const;
  // The knob's local position for a point of the control's rectangle.
  static glm::vec2 KnobPositionFor(const engine::RectTransform* knob, glm::vec2 local);
  MoveController* Movement();
  void SendUp();
  void SendBottom();
  void SendLeft();
  void SendRight();
};

// The stick: the knob follows the finger and the larger offset from home gives the direction.
class VirtualJoystik : public TouchControl {
 public:
  engine::RectTransform* point = nullptr;  // the knob
  engine::Animator* animator = nullptr;    // the hint, optional
  glm::vec3 startPos{0};
  bool firstTouch = true;
  glm::vec2 pos{0};
  float difX = 0, difY = 0;

  void Start() override;
  void MouseDown() override;
  void MouseDrag() override;
  void MouseUp() override;
  virtual void UpdateStick();

 protected:
  // Moves the knob to the finger; false when nothing is to be sent.
  bool FollowFinger();
};

// A stick along one axis only.
class VirtualJoystikVector : public VirtualJoystik {
 public:
  enum class TypeScroll { vertical = 0, horisontal = 1 };
  TypeScroll typeScroll = TypeScroll::horisontal;

  void UpdateStick() override;
};

enum class LastVector { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

// A stick with four arrow pictures; while the mower already runs the dominant way, a sideways
// offset past CORRECT_DIST turns it.
class VirtualJoystikWithButtons : public TouchControl {
 public:
  static constexpr float CORRECT_DIST = 64.0f;

  engine::RectTransform* point = nullptr;
  engine::Animator* animator = nullptr;
  ButtonOnlySelectState* leftButton = nullptr;
  ButtonOnlySelectState* rightButton = nullptr;
  ButtonOnlySelectState* upButton = nullptr;
  ButtonOnlySelectState* bottomButton = nullptr;
  LastVector lastVector = LastVector::None;
  glm::vec3 startPos{0};
  bool firstTouch = true;
  float difX = 0, difY = 0;

  void Start() override;
  void MouseDown() override;
  void MouseDrag() override;
  void MouseUp() override;
  void UpdateStick();

 private:
  void Horizontal(bool handOver);
  void Vertical(bool handOver);
  void Send(LastVector v);
  void UnTapAll();
};

// A swipe area: the direction of the drag from where the finger went down.
class VirtualJoystikSwipe : public TouchControl {
 public:
  engine::GameObject* animationSwipe = nullptr;
  engine::GameObject* animationSwipe2 = nullptr;
  engine::RectTransform* moveTrailObj = nullptr;
  bool firstTouch = true;
  float startX = 0, startY = 0;
  glm::vec2 currentPos{0};
  float difX = 0, difY = 0;

  void Start() override;
  void OnDestroy() override;
  void MouseDown() override;
  void MouseDrag() override;

 private:
  void HideHints();
  bool listening_ = false;
};

// Two zones left and right of home: each tap turns the mower a quarter round from the way this
// pad sent it last.
class VirtualJoystikBrisk : public TouchControl {
 public:
  engine::RectTransform* point = nullptr;
  engine::GameObject* tutorial = nullptr;
  glm::vec3 startPos{0};
  LastVector lastVector = LastVector::None;
  float difX = 0;
  glm::vec2 posClick{0};

  static VirtualJoystikBrisk* instance() { return instance_.get(); }
  // The mower's revival starts the turns afresh.
  static void ResetVector();

  void Start() override;
  void MouseDown() override;

 private:
  void Send(LastVector v);
  static inline engine::Weak<VirtualJoystikBrisk> instance_;
};

// Eight direction buttons; the diagonals turn off the way last sent.
class VirtualJoystickLeftRight : public engine::Component {
 public:
  MoveController* moveController = nullptr;
  LastVector lastVector = LastVector::None;

  void Up();
  void Bottom();
  void Left();
  void Right();
  void UpRight();
  void UpLeft();
  void BottomRight();
  void BottomLeft();

 private:
  MoveController* Movement();
};
