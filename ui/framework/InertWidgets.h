/*
 * Declares component types with little or no behaviour, most of them produced by one macro as
 * empty cloneable classes. The exception is the safe-area corrector at the end, whose two methods
 * have bodies in the .cpp.
 */
#pragma once
// Interface component types that scenes may carry and that do nothing: their fields are kept
// and never read.
#include <memory>

#include "engine/core/Component.h"
#include "engine/widgets/RectTransform.h"

namespace engine {
// A forward declaration is enough, since a shared_ptr may point to an incomplete type.
struct Sprite;
}

// Undefined again after the list, so the macro does not reach files that include this header.
#define BM_INERT_WIDGET(Name)             \
  class Name : public engine::Component { \
   public:                                \
    BM_CLONEABLE(Name)                    \
  };
BM_INERT_WIDGET(PanelGuns)
BM_INERT_WIDGET(PanelInfoGuns)
BM_INERT_WIDGET(DifficultySlider)
BM_INERT_WIDGET(ButtonBuyHP)
BM_INERT_WIDGET(ButtonDifficulty)
BM_INERT_WIDGET(ButtonShopCraft)
BM_INERT_WIDGET(TutorialAbility)
BM_INERT_WIDGET(WindowDifficulty)
BM_INERT_WIDGET(WindowPowerup)
BM_INERT_WIDGET(GiftButtonGUI)
BM_INERT_WIDGET(ItemGearPack)
BM_INERT_WIDGET(ItemGun)
BM_INERT_WIDGET(ItemHitPoints)
BM_INERT_WIDGET(ItemMake)
BM_INERT_WIDGET(ItemTimeToStars)
BM_INERT_WIDGET(ItemUploadFromDroneToStorage)
BM_INERT_WIDGET(ItemUploadToDrone)
BM_INERT_WIDGET(ItemWeightGunInfo)
BM_INERT_WIDGET(RewardImage)
BM_INERT_WIDGET(FpsMetrica)
BM_INERT_WIDGET(SubtrateScrollSizeCorrected)
#undef BM_INERT_WIDGET

class Image2State {};

class ItemCorrectorCoods : public engine::Component {
 public:
  BM_CLONEABLE(ItemCorrectorCoods)
  int x = 0, y = 0;
};

class ImageGoldState : public engine::Component {
 public:
  BM_CLONEABLE(ImageGoldState)
  std::shared_ptr<const engine::Sprite> goldSpite;
  // Has no effect: goldSpite is not applied to anything.
  void SetGoldState() {}
};

// Safe-area correction for notched screens: the safe area is the whole screen here.
class IPhoneBrowCorrector : public engine::Component {
 public:
  BM_CLONEABLE(IPhoneBrowCorrector)
  bool isTheLeftElement = true;
  bool ignoreCorrect = true;
  // Starts at (0, 0) and takes the current screen size, so its x, used as the inset, is 0.
  engine::UIRect GetSafeArea() const;
  // Moves relative to the current position, so repeated calls would add up if the inset were not
  // 0.
  void CorrectPostition();
};
