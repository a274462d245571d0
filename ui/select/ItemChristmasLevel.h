#pragma once
#include "ui/select/ItemSelectLevel.h"

// A Christmas level's cell: it reads its level's state again every time it shows.
class ItemChristmasLevel : public ItemSelectLevel {
 public:
  BM_CLONEABLE(ItemChristmasLevel)
  uint8_t numLevel = 1;
  LevelData::Status statusLevel = LevelData::Status::block;
  int timeComplete = 0;

  void OnEnable() override;
};
