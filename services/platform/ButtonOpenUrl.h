#pragma once
#include <map>
#include <string>

#include "engine/core/Component.h"

// A button that opens a web address in the browser. `url` is a name from the settings' "urls"
// (addresses live there, not in the game) or an address itself; only absolute http and https
// addresses open, and anything else gets one warning and opens nothing.
class ButtonOpenUrl : public engine::Component {
 public:
  BM_CLONEABLE(ButtonOpenUrl)

  std::string url;

  // The settings' table of named addresses.
  static void SetAddressBook(std::map<std::string, std::string> urls);
  // The address `url` stands for, checked; empty (with the reason) when it cannot open.
  static std::string Resolve(const std::string& url, std::string& why);

  void openUrl();
  void Awake() override;
};
