/*
 * Empties the store, then refreshes what was derived from it, ending with the registered listeners
 * in the order they were added.
 */
#include "foundation/StoredProgress.h"

#include <algorithm>
#include <vector>

#include "engine/storage/Storage.h"
#include "foundation/LevelManager.h"
#include "foundation/StartsData.h"

namespace Data {
namespace {
std::vector<void (*)()>& Listeners() {
  static std::vector<void (*)()> listeners;
  return listeners;
}
}  // namespace

void StoredProgress::DeleteAll() {
  engine::Storage::Current().DeleteAll();
  LevelManager::ResetState();
  StartsData::CalcTotalStars();
  // Loops over a copy, so a listener may register another without invalidating the iteration; the
  // newcomer first runs at the next DeleteAll.
  for (auto* listener : std::vector<void (*)()>(Listeners())) listener();
}

void StoredProgress::AddResetListener(void (*listener)()) {
  auto& l = Listeners();
  if (listener && std::find(l.begin(), l.end(), listener) == l.end()) l.push_back(listener);
}

}  // namespace Data
