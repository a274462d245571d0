#pragma once
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

// Outside services never stop the game: every call into one goes through here, and a failure
// it raises is logged with what was being done, then dropped.
class ServiceGuard {
 public:
  // True when the call returned normally.
  template <class F>
  static bool Run(std::string_view what, F&& call) {
    try {
      call();
      return true;
    } catch (const std::exception& e) {
      engine::Log::Warning(std::string(what) + " failed: " + e.what());
    } catch (...) {
      engine::Log::Warning(std::string(what) + " failed");
    }
    return false;
  }
};
