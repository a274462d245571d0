#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}
class Label;

// The endless run's grass count and its record, four digits at least ("0012"). Removes itself
// on every other set.
class GrassDynamicInfo : public engine::Component {
 public:
  Label* label = nullptr;
  engine::Text* labelRecord = nullptr;

  static GrassDynamicInfo* instance() { return instance_.get(); }
  static void UpdateInfo(int numGrass);
  void updateRecordLabel();

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline engine::Weak<GrassDynamicInfo> instance_;
};
