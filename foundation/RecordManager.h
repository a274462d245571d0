#pragma once
#include <string_view>

// Best completion times of levels.
class RecordManager {
 public:
  static int GetRecord(int level, std::string_view typeLevel);
  // Stores `seconds` (at least 1: a stored 0 means "never completed") when there is no time
  // yet or it is not worse than the stored one, then recomputes the star total.
  static bool SetRecord(int level, int seconds, std::string_view typeLevel);
};
