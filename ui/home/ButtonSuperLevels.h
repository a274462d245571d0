#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class NoticeIcon;

// Goes to the bonus sets; its "new" badge, when it has one, is seen for good at the first press.
class ButtonSuperLevels : public engine::Component {
 public:
  BM_CLONEABLE(ButtonSuperLevels)
  engine::Weak<NoticeIcon> noticeIcon;

  void OpenSuperLevels();
  void Awake() override;
};
