/*
 * Turns a button click into an opened web address. The click runs openUrl, which has Resolve look
 * `url` up in the shared address book and check the result before the platform's opener receives
 * it.
 */
#include "services/platform/ButtonOpenUrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "foundation/WebAddress.h"
#include "services/ServiceGuard.h"
#include "services/backends/IUrlOpener.h"
#include "services/platform/PlatformServices.h"

namespace {
// One table for all buttons, created on first use, so it does not depend on the order in which
// statics are set up.
std::map<std::string, std::string>& Book() {
  static std::map<std::string, std::string> book;
  return book;
}
}  // namespace

void ButtonOpenUrl::SetAddressBook(std::map<std::string, std::string> urls) { Book() = std::move(urls); }

std::string ButtonOpenUrl::Resolve(const std::string& url, std::string& why) {
  auto named = Book().find(url);
  // A name missing from the book is taken as the address itself; both kinds pass the same check.
  const std::string& address = named != Book().end() ? named->second : url;
  if (!WebAddress::Check(address, false, &why)) return {};
  return address;
}

void ButtonOpenUrl::Awake() {
  if (auto* b = GetComponent<engine::Button>())
    b->onClick.AddListener(engine::Delegate<void()>(this, &ButtonOpenUrl::openUrl));
}

void ButtonOpenUrl::openUrl() {
  std::string why;
  const std::string address = Resolve(url, why);
  if (address.empty()) {
    engine::Log::Warning("ButtonOpenUrl on \"" + name() + "\": the address " + why + "; nothing opens");
    return;
  }
  std::string error;
  bool opened = false;
  // `opened` starts false, so a warning follows only if the opener also left a reason in `error`.
  ServiceGuard::Run("Opening an address", [&] { opened = PlatformServices::Urls().Open(address, error); });
  if (!opened && !error.empty()) engine::Log::Warning("ButtonOpenUrl on \"" + name() + "\": " + error);
}
