#pragma once
#include <map>
#include <string>
#include <string_view>

// The per-user settings of the outside services: one JSON file, "brackenmoor/settings.json" in
// the user's config folder ($XDG_CONFIG_HOME, else ~/.config). Ids, keys and addresses live
// there and never in the source. Whatever is missing keeps its default; whatever is broken or
// refused does too (that service stays absent), with one warning naming the file and the key.
// No value is ever logged.
//
//   {"clockUrl": "https://...",                 clock service; empty: the device clock
//    "analytics": {"enabled": true, "logFile": "/abs/path"},
//    "ads": {"firstNetworkGameId", "firstNetworkTestMode" (bool), "secondNetworkAppId",
//            "secondNetworkAppSignature", "pluginAdsClientId"},
//    "gameService": {"achievementIds": {"EASY_MONEY": "..."}},
//    "socialAppId": "...",
//    "notifications": {"desktop": false},
//    "sharing": {"folder": "/abs/path"},
//    "urls": {"name": "https://..."}}
class SettingsFile {
 public:
  static constexpr const char* FOLDER = "brackenmoor";
  static constexpr const char* FILE_NAME = "settings.json";

  struct Ads {
    std::string firstNetworkGameId;
    bool firstNetworkTestMode = false;
    std::string secondNetworkAppId;
    std::string secondNetworkAppSignature;  // a secret: never logged or shown
    std::string pluginAdsClientId;
  };

  std::string clockUrl;
  bool analyticsEnabled = true;
  std::string analyticsLogFile;  // empty: beside the progress file
  Ads ads;
  std::map<std::string, std::string> achievementIds;
  std::string socialAppId;
  bool desktopNotifications = false;
  std::string sharingFolder;  // empty: the pictures folder, else the data folder
  std::map<std::string, std::string> urls;

  // "$XDG_CONFIG_HOME/brackenmoor/settings.json" (an absolute XDG_CONFIG_HOME only), else
  // "$HOME/.config/...". Empty when neither gives a folder.
  static std::string Path();
  // Reads Path(); a missing file gives the defaults with one info line.
  static SettingsFile Load();
  static SettingsFile Read(const std::string& path);
  // `name` is what the warnings call the file.
  static SettingsFile Parse(std::string_view text, const std::string& name);
};
