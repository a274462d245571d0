/*
 * Reads and changes resource counts in the store. Adding and spending both go through
 * SaveNumResource, which writes before it sends the event, so a listener that reads the count back
 * gets the new one.
 */
#include "foundation/ResorcesData.h"

#include <climits>

#include "engine/storage/Storage.h"
#include "foundation/EventManager.h"

namespace Data {

int ResorcesData::GetNumResource(std::string_view typeRes) { return engine::Storage::Current().GetInt(typeRes); }

std::string ResorcesData::GetEventName(std::string_view typeRes) { return "update_" + std::string(typeRes); }

void ResorcesData::SaveNumResource(std::string_view typeRes, int numRes) {
  engine::Storage::Current().SetInt(typeRes, numRes);
  EventManager::DispatchEvent(GetEventName(typeRes));
}

void ResorcesData::AddResource(std::string_view typeRes, int numRes) {
  long long sum = static_cast<long long>(GetNumResource(typeRes)) + numRes;
  // Summed in long long and clamped: adding 10 to INT_MAX - 3 stores INT_MAX.
  SaveNumResource(typeRes, static_cast<int>(sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : sum));
}

bool ResorcesData::MinusResource(std::string_view typeRes, int numRes) {
  int count = GetNumResource(typeRes);
  // A refused spend writes nothing and sends no event.
  if (count < numRes) return false;
  SaveNumResource(typeRes, count - numRes);
  return true;
}

}  // namespace Data
