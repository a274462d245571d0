#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Stored status, best time and start count of every level, the boss levels, and the
// completion checks. Keys: "status" + n for "Normal", set + "_status" + n for the others;
// the same with "time"; "COUNT_GMAING_LEVEL" + n + set for every set.
class LevelData {
 public:
  enum class Status : int { block = 0, unblock = 1 };

  static constexpr int NUM_LEVELS = 108;
  static constexpr int NUM_CHRISTMAS_LEVELS = 8;
  static constexpr const char* STATUS = "status";
  static constexpr const char* TIME = "time";
  static constexpr const char* COUNT_GMAING_LEVEL = "COUNT_GMAING_LEVEL";

  static const std::map<std::string, std::vector<int>, std::less<>>& BOSS_LEVELS();

  static Status GetStatus(int numLevel, std::string_view typeLevel);
  static void SetStatus(int numLevel, std::string_view typeLevel, Status status);

  static bool LevelComplete(int numLevel, std::string_view typeLevel);
  static int GetTimeLevelComplete(int numLevel, std::string_view typeLevel);
  static void SetTimeLevelComplete(int numLevel, int seconds, std::string_view typeLevel);

  static std::string GetKeyToCountGame(int level, std::string_view levelType);
  static int GetCountGamingLevel(int level, std::string_view levelType);
  static void SaveCountGamingLevel(int countGamingLevel, int level, std::string_view levelType);
  static void CountPlusOneGamingLevel(int level, std::string_view levelType);
  static bool IsFirstGamingLevel(int level, std::string_view levelType);
  static bool DoubleReward();

  static bool IsBossLevel(int numLevel, std::string_view typeLevel);
  static bool CompleteNormalGame();
  static bool CompleteSecretLevels();
  static int LastCompleteLevelNormalGame();

  static std::string StatusKey(int numLevel, std::string_view typeLevel);
  static std::string TimeKey(int numLevel, std::string_view typeLevel);
};
