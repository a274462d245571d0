#pragma once
#include "services/backends/IUrlOpener.h"

// Hands a checked address to the desktop's opener (xdg-open), as one argument.
class XdgUrlOpener : public IUrlOpener {
 public:
  bool Open(const std::string& address, std::string& error) override;
};
