#pragma once
#include "engine/core/Component.h"

// A gold medal on the home screen: it stays only once the campaign (or every bonus set's first
// four levels) is done, and the campaign's medal counts toward its achievement each time.
class ItemGoldMedal : public engine::Component {
 public:
  BM_CLONEABLE(ItemGoldMedal)
  enum class TypeMedal { completeGame = 0, completeTopSecret = 1 };
  TypeMedal typeMedal = TypeMedal::completeGame;

  void setStateLevelComplete();
  void setStateTopSecret();
  void Awake() override;

 private:
  static void SetGoldStates();
};
