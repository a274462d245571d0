/*
 * Listens to its resource's event while enabled and rereads the count on each one, so the event
 * only signals a change.
 */
#include "ui/framework/ItemRescourceInfo.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Text.h"
#include "foundation/EventManager.h"
#include "foundation/NumbersToString.h"
#include "foundation/ResorcesData.h"

void ItemRescourceInfo::Awake() { label = GetComponentInChildren<engine::Text>(true); }

void ItemRescourceInfo::OnEnable() {
  // Stored so that OnDisable removes the same name even if type has changed since.
  event_ = Data::ResorcesData::GetEventName(getCurrentType());
  EventManager::AddEventListener(event_, {this, &ItemRescourceInfo::updateInfo});
  // Catches up with changes made while no event was being heard.
  updateInfo();
}

void ItemRescourceInfo::OnDisable() {
  EventManager::RemoveEventListener(event_, {this, &ItemRescourceInfo::updateInfo});
}

void ItemRescourceInfo::updateInfo() {
  const int n = Data::ResorcesData::GetNumResource(getCurrentType());
  if (label) label->setText(Utils::NumbersToString::Min2Symbols(n));
}
