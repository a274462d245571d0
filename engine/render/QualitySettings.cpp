/*
 * Keeps one process-wide quality level as an index into a fixed table; the setter ignores indices
 * outside it, so the shadow lookup can index without a check.
 */
#include "engine/render/QualitySettings.h"

namespace engine {

namespace {
int level = 0;
}

const std::vector<QualitySettings::Level>& QualitySettings::levels() {
  static const std::vector<Level> list = {{"With shadows", true}, {"No shadows", false}};
  return list;
}

int QualitySettings::GetQualityLevel() { return level; }

void QualitySettings::SetQualityLevel(int l) {
  if (l >= 0 && l < static_cast<int>(levels().size())) level = l;
}

bool QualitySettings::shadows() { return levels()[level].shadows; }

void QualitySettings::ResetForTests() { level = 0; }

}  // namespace engine
