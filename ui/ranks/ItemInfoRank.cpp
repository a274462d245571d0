/*
 * Refills a rank row from RankData each time it is enabled, so a rank gained while the row was
 * hidden shows at its next opening.
 */
#include "ui/ranks/ItemInfoRank.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/widgets/Text.h"
#include "foundation/RankData.h"

void ItemInfoRank::OnEnable() {
  using Data::RankData;
  if (labelNumStar) labelNumStar->setText(std::to_string(RankData::GetNumStarsAtIndex(indexStatus)));
  if (labelRank) labelRank->setText(RankData::GetNameRankAtIndex(indexStatus));
  const bool current = indexStatus == RankData::GetCurrentIndexRank();
  for (engine::GameObject* g : stateCurrentObj)
    if (g) g->SetActive(current);
}
