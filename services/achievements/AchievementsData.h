#pragma once
#include <span>
#include <string>
#include <string_view>

namespace AchievementsGame {

// The 29 achievements: phrase, needed count, secret and progress flags, and the stored count
// of each, kept under the key itself.
class AchievementsData {
 public:
  struct Row {
    const char* key;
    int phrase;
    int needed;
    bool secret;
    bool progress;
  };

  // In table order (the order of every walk over all achievements).
  static std::span<const Row> ListAllAchs();
  static const Row* Find(std::string_view idAch);

  // Settings of the game service, one per key; empty on this build.
  static std::string GetIdAchInService(std::string_view idAch);
  static void SetIdAchInService(std::string_view idAch, std::string serviceId);

  static int NeededNumAction(std::string_view idAchievement);
  static int GetCurrentNumAction(std::string_view idAchievement);
  static bool IsComplete(std::string_view idAchievement);
  static void RegisterAction(std::string_view idAchievement);
  static void GetAchievement(std::string_view idAchievement);
  static void SetStatsAchievement(std::string_view idAchievement, int value);
  static bool NeedSendStatToAch(std::string_view idAch);
  // The phrase split at its bar; with no bar the whole text is the name.
  static void GetNameAndDescription(std::string_view idAch, std::string& name, std::string& description);
  static void SplitNameAndDescription(const std::string& phrase, std::string& name, std::string& description);
  static bool IsSecretAchievement(std::string_view idAch);
  static bool CompleteAll();

  // Forgets the cached counts (the stored progress was deleted).
  static void ClearCache();
};

}  // namespace AchievementsGame
