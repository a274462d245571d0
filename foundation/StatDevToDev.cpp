/*
 * Appends gameplay events to a text log, one line for each. The event methods pack their arguments
 * into an ordered JSON object and hand it to Send, which adds the time, the install id and the
 * event name, then appends the line to the file LogPath picks. The on/off switch and the path
 * override last as long as the process, while the install id is kept in the store.
 */
#include "foundation/StatDevToDev.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>

#include "engine/storage/Storage.h"
#include "foundation/AnalyticsData.h"

namespace {
bool g_enabled = true;
// A function-local static is built on first use, so the path can be set even while other globals
// are still being initialised.
std::string& PathSetting() {
  static std::string path;
  return path;
}

std::string UtcNow() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

// Accepts exactly the form InstallId writes. An empty text, 31 characters or an upper-case "A" all
// fail.
bool LooksLikeInstallId(const std::string& id) {
  if (id.size() != 32) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}
}  // namespace

void StatDevToDev::SetEnabled(bool enabled) { g_enabled = enabled; }
bool StatDevToDev::Enabled() { return g_enabled; }
void StatDevToDev::SetLogPath(std::string path) { PathSetting() = std::move(path); }

// A path that was set wins; otherwise the log goes into the folder of the open store's file, so a
// store at "/data/save" gives "/data/analytics.log". An empty result tells Send to write nothing.
std::string StatDevToDev::LogPath() {
  if (!PathSetting().empty()) return PathSetting();
  const engine::Storage& store = engine::Storage::Current();
  if (!store.IsOpen()) return {};
  return (std::filesystem::path(store.path()).parent_path() / LOG_FILE_NAME).string();
}

// A missing or malformed id is replaced and stored at once, so later calls find the same one.
std::string StatDevToDev::InstallId() {
  engine::Storage& store = engine::Storage::Current();
  std::string id = store.GetString(INSTALL_ID_KEY);
  if (LooksLikeInstallId(id)) return id;
  // Not the game's seeded random source: an id must not shift a seeded run.
  std::random_device device;
  std::uniform_int_distribution<int> hexDigit(0, 15);
  id.clear();
  // Both ends of the 0 to 15 range can be drawn, which matches the sixteen digits indexed here.
  for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[hexDigit(device)];
  store.SetString(INSTALL_ID_KEY, id);
  return id;
}

// The switch and the path are checked first, so an event that will not be logged does not create
// an install id.
void StatDevToDev::Send(const char* eventName, nlohmann::ordered_json params) {
  if (!g_enabled) return;
  std::string path = LogPath();
  if (path.empty()) return;
  nlohmann::ordered_json line;
  line["time"] = UtcNow();
  line["install"] = InstallId();
  line["event"] = eventName;
  // Events without parameters pass null; they get an empty object, so "params" has the same JSON
  // type in those lines too.
  line["params"] = params.is_null() ? nlohmann::ordered_json::object() : std::move(params);
  // Indent -1 keeps the object on one line, and line breaks inside strings are escaped. By default
  // dump throws on invalid UTF-8; the replace handler substitutes a marker character instead.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  // Opened and closed for each event, so no buffered text is left waiting between events.
  if (std::FILE* f = std::fopen(path.c_str(), "a")) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
}

void StatDevToDev::LevelStart(int numLevel, const std::string& typeLevel) {
  nlohmann::ordered_json p;
  p["Level"] = numLevel;
  p["Type Level"] = typeLevel;
  Send(AnalyticsData::START_LEVEL, std::move(p));
}

void StatDevToDev::LevelComplete(bool isFirstComplete, int numLevel, const std::string& typeLevel, uint8_t numStars,
                                 int timeComplete, int progress) {
  nlohmann::ordered_json p;
  p["Level"] = numLevel;
  p["TypeLevel"] = typeLevel;
  p["Stars"] = numStars;
  p["Time"] = timeComplete;
  p["Progress"] = progress;
  // A first completion writes two lines, the first-time event and then the ordinary one. The first
  // call copies p because the second moves it away; swapping them would send an emptied object.
  if (isFirstComplete) Send(AnalyticsData::LEVEL_COMPLETE_FIRST_TIME, p);
  Send(AnalyticsData::LEVEL_COMPLETE, std::move(p));
}

void StatDevToDev::LevelFiled(int numLevel, const std::string& typeLevel) {
  nlohmann::ordered_json p;
  p["Level"] = numLevel;
  p["TypeLevel"] = typeLevel;
  Send(AnalyticsData::LEVEL_FAILED, std::move(p));
}

// Amount and price are neighbouring ints, so swapped arguments would still compile. The log lists
// Price before Amount, the reverse of the parameters.
void StatDevToDev::InAppPurchase(const std::string& purchaseId, const std::string& purchaseType, int purchaseAmount,
                                 int purchasePrice, int balanceBeforePurchase, int balanceAfterPurchase) {
  nlohmann::ordered_json p;
  p["PurchaseID"] = purchaseId;
  p["PurchaseType"] = purchaseType;
  p["Price"] = purchasePrice;
  p["Amount"] = purchaseAmount;
  p["BalanceBefore"] = balanceBeforePurchase;
  p["BalanceAfter"] = balanceAfterPurchase;
  Send(AnalyticsData::IN_APP_PURCHASE, std::move(p));
}

void StatDevToDev::ActivatePowerup(const std::string& powerupId) {
  // A braced list holding a pair that starts with a string becomes a JSON object, here with one
  // member.
  Send(AnalyticsData::ACTIVATE_POWERUP, {{"PowerupID", powerupId}});
}
void StatDevToDev::DeactivatePowerup(const std::string& powerupId) {
  Send(AnalyticsData::DEACTIVATE_POWERUP, {{"PowerupID", powerupId}});
}
void StatDevToDev::UsePowerup(const std::string& powerupId) {
  Send(AnalyticsData::USE_POWERUP, {{"PowerupID", powerupId}});
}
void StatDevToDev::GetAchievements(const std::string& idAch) {
  Send(AnalyticsData::GET_ACHIEVEMENT, {{"IDAch", idAch}});
}
void StatDevToDev::BonusSpin() { Send(AnalyticsData::BONUS_SPIN, nullptr); }
void StatDevToDev::BonusSpinAgain() { Send(AnalyticsData::BONUS_SPIN_AGAIN, nullptr); }
