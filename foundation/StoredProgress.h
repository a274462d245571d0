#pragma once

namespace Data {

// The whole stored progress at once (the reset scene).
class StoredProgress {
 public:
  // Deletes every stored value, then brings every cache of stored values back in line
  // (star total, current level, and whatever registered itself), so nothing stale is
  // written back later.
  static void DeleteAll();
  // `listener` runs after each DeleteAll; adding the same one twice keeps one.
  static void AddResetListener(void (*listener)());
};

}  // namespace Data
