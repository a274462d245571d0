#pragma once
#include <string>

#include "engine/core/Component.h"

// A "new" badge that hides for good once marked seen ("NoticeIcon_" + id in stored progress).
class NoticeIcon : public engine::Component {
 public:
  BM_CLONEABLE(NoticeIcon)
  std::string idNotice;

  std::string Key() const { return "NoticeIcon_" + idNotice; }
  bool showComplete() const;
  void setShowComplete(bool seen);
  void OnEnable() override;
};
