#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "foundation/WaitForSecondsRealtime.h"

namespace engine {
class UIImage;
}

// A filled bar (rank progress, health): shows a value of 0..1 at once, or glides to it in steps
// of real time, so it moves on while the game is paused. Hidden mid-glide it lands on its target.
class ProgressbarStrip : public engine::Component {
 public:
  BM_CLONEABLE(ProgressbarStrip)
  ProgressbarStrip() = default;
  ProgressbarStrip(const ProgressbarStrip& o);

  enum class TypeProgressbar { vertical = 0, horizontal = 1 };

  TypeProgressbar typeProgressbar = TypeProgressbar::horizontal;
  engine::UIImage* progressStrip = nullptr;
  engine::UIImage* substrateStrip = nullptr;
  float width = 0, height = 0;
  float lastProgress = 1;
  float lastProgressDefault = 1;
  float stepTime = 0.02f;

  void progress(float value);
  void progress(int percent);
  // A zero or negative total shows an empty bar.
  void progress(int num, int total);
  void progress(float value, bool withAnimation, float timeAnim);
  void progress(int num, int total, bool withAnimation, float timeAnim);
  void resetSize();
  void ResetValues();
  void setColorStrip(glm::vec4 colour);
  void setSubstrateColorStrip(glm::vec4 colour);

  // The fill shown now (0..1).
  float shown() const { return shown_; }
  bool animating() const { return animating_; }
  // Steps a glide of `timeAnim` seconds takes.
  int StepsFor(float timeAnim) const;

  void Awake() override;
  void OnDisable() override;

 private:
  static float Ratio(int num, int total);
  void Show(float value);
  void Land();
  engine::Routine Animate(float target, float timeAnim);

  WaitForSecondsRealtime waitStep_{0.02};
  engine::RoutineHandle animation_;
  bool animating_ = false;
  float target_ = 0;
  float shown_ = 1;
};
