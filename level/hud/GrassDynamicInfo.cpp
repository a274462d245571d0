/*
 * Shows the endless run's count and record on the level display. Waking on the endless set makes
 * this the shared instance and fills in the record; on another set it destroys its object. The
 * static count update goes through that instance and is dropped when there is none.
 */
#include "level/hud/GrassDynamicInfo.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/widgets/Text.h"
#include "foundation/LevelManager.h"
#include "level/layout/LevelDynamic.h"
#include "ui/framework/Label.h"

namespace {

// 12 gives "0012", while 12345 keeps its five digits.
std::string FourDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d", n);
  return buf;
}

}  // namespace

void GrassDynamicInfo::Awake() {
  if (LevelManager::CurrentType() != LevelManager::DYNAMICAL) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance_ = this;
  updateRecordLabel();
}

void GrassDynamicInfo::OnDestroy() {
  // A newer instance may have taken the place, and it must stay.
  if (instance_.get() == this) instance_.reset();
}

void GrassDynamicInfo::UpdateInfo(int numGrass) {
  GrassDynamicInfo* g = instance();
  if (!g || !g->label) return;
  g->label->set(FourDigits(numGrass));
}

void GrassDynamicInfo::updateRecordLabel() {
  if (labelRecord) labelRecord->setText(FourDigits(LevelDynamic::NumRecordGrass()));
}
