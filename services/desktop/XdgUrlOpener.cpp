#include "services/desktop/XdgUrlOpener.h"

#include "foundation/WebAddress.h"
#include "services/desktop/ProcessSpawner.h"

bool XdgUrlOpener::Open(const std::string& address, std::string& error) {
  // Checked again here: this is the last step before another program reads it.
  std::string why;
  if (!WebAddress::Check(address, false, &why)) {
    error = "the address " + why;
    return false;
  }
  return ProcessSpawner::Spawn({"xdg-open", address}, error);
}
