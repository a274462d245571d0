#pragma once
#include <string>

// Opens a checked web address in the user's browser. False, with the reason, when it could
// not be handed over.
class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  virtual bool Open(const std::string& address, std::string& error) = 0;
};

// Nothing opens here.
class NullUrlOpener : public IUrlOpener {
 public:
  bool Open(const std::string&, std::string& error) override {
    error = "no browser on this platform";
    return false;
  }
};
