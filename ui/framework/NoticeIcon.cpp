/*
 * Keeps a seen flag per notice id in storage and switches the badge's object off once it is set.
 */
#include "ui/framework/NoticeIcon.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Storage.h"

bool NoticeIcon::showComplete() const { return engine::Storage::Current().GetInt(Key(), 0) != 0; }

void NoticeIcon::setShowComplete(bool seen) {
  // Clearing the flag does not bring a hidden badge back by itself.
  engine::Storage::Current().SetInt(Key(), seen ? 1 : 0);
  if (seen) gameObject()->SetActive(false);
}

void NoticeIcon::OnEnable() {
  if (showComplete()) gameObject()->SetActive(false);
}
