#include "foundation/ObjectTransformer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/TargetLife.h"

namespace Utils {

namespace {
// Frames per second so far, from real time: game time stands still while paused.
float AverageFrameRate() {
  const double seconds = engine::Time::realtimeSinceStartup();
  const double frames = static_cast<double>(engine::Time::frameCount());
  if (!(seconds > 0) || !(frames > 0)) return 60.0f;
  const double fps = frames / seconds;
  return std::isfinite(fps) ? static_cast<float>(fps) : 60.0f;
}
}  // namespace

ObjectTransformer* ObjectTransformer::RotateTo(engine::Transform& transform, float angle, float numSec,
                                               Delegates::Callback callback) {
  engine::GameObject* g = transform.gameObject();
  if (!g || !g->alive()) return nullptr;
  auto* t = g->AddComponent<ObjectTransformer>();
  if (callback) t->callbackLife_ = LifeOfTarget(callback.target());
  if (!std::isfinite(angle)) angle = transform.eulerAngles().y;
  if (!(numSec > 0) || !g->activeInHierarchy()) {
    t->End(angle, callback);  // nothing to spread the turn over
    return nullptr;
  }
  const float steps = AverageFrameRate() * numSec;
  t->StartRoutine(t->Turn(angle, steps < 1 ? 1 : steps, std::move(callback)));
  return t;
}

engine::Routine ObjectTransformer::Turn(float angle, float steps, Delegates::Callback callback) {
  engine::Transform& tr = transform();
  float y = tr.eulerAngles().y;
  if (std::fabs(y - angle) > 180.0f) angle += y > angle ? 360.0f : -360.0f;
  const float interval = (y - angle) / steps;
  // Kept here rather than read back, so rounding in the rotation cannot add or drop a step.
  double current = y;
  for (int count = 0; static_cast<float>(count) < steps; ++count) {
    const glm::vec3 e = tr.eulerAngles();
    current -= interval;
    bool last = false;
    // An interval's worth left, give or take rounding, is one more step.
    if (std::fabs(current - angle) < std::fabs(interval) * (1.0 - 1e-5)) {
      current = angle;
      last = true;
    }
    tr.setEulerAngles(glm::vec3(e.x, static_cast<float>(current), e.z));
    co_await engine::EndOfFrame();
    if (last) break;
  }
  End(angle, callback);
}

void ObjectTransformer::End(float angle, const Delegates::Callback& callback) {
  if (angle >= 360.0f) angle -= 360.0f;
  transform().setEulerAngles(glm::vec3(0, angle, 0));
  if (callback && !(callbackLife_ && !callbackLife_->alive)) callback();
  engine::GameObject::Destroy(this);
}

}  // namespace Utils
