#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// Analytics events. On this build they are appended, one JSON object a line, to a log file:
// {"time": UTC, "install": random install id, "event": name, "params": {in the listed order}}.
// Writing never stops the game: a failed write is dropped.
class StatDevToDev {
 public:
  static constexpr const char* INSTALL_ID_KEY = "ANALYTICS_INSTALL_ID";
  static constexpr const char* LOG_FILE_NAME = "analytics.log";

  static void LevelStart(int numLevel, const std::string& typeLevel);
  static void LevelComplete(bool isFirstComplete, int numLevel, const std::string& typeLevel, uint8_t numStars,
                            int timeComplete, int progress);
  static void LevelFiled(int numLevel, const std::string& typeLevel);
  static void LevelDynamicalComplete(int) {}
  static void AdSuccesShowed(const std::string&, const std::string&, bool) {}
  static void AdFailedShowed(const std::string&, const std::string&) {}
  static void InAppPurchase(const std::string& purchaseId, const std::string& purchaseType, int purchaseAmount,
                            int purchasePrice, int balanceBeforePurchase, int balanceAfterPurchase);
  static void ActivatePowerup(const std::string& powerupId);
  static void DeactivatePowerup(const std::string& powerupId);
  static void UsePowerup(const std::string& powerupId);
  static void GetAchievements(const std::string& idAch);
  static void BonusSpin();
  static void BonusSpinAgain();

  // Settings. On by default; the log sits beside the open progress file unless a path is set
  // (nothing is written when there is neither).
  static void SetEnabled(bool enabled);
  static bool Enabled();
  static void SetLogPath(std::string path);
  static std::string LogPath();
  // Random, made on first use and stored, so the device's own identifier is never sent.
  static std::string InstallId();

 private:
  static void Send(const char* eventName, nlohmann::ordered_json params);
};
