#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "foundation/Delegates.h"

namespace engine {
class Transform;
}

namespace Utils {

// Turns an object about the vertical to a yaw over about `numSec` seconds, one step per frame,
// the shorter way round; then sets (0, angle, 0) exactly, calls back and removes itself.
class ObjectTransformer : public engine::Component {
 public:
  static ObjectTransformer* RotateTo(engine::Transform& transform, float angle, float numSec,
                                     Delegates::Callback callback = {});

 private:
  engine::Routine Turn(float angle, float steps, Delegates::Callback callback);
  void End(float angle, const Delegates::Callback& callback);
  std::shared_ptr<engine::LifeToken> callbackLife_;
};

}  // namespace Utils
