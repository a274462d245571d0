#pragma once
#include <string>

// The outside services the level reports to: achievement progress and analytics.
namespace ServicesLink {
void RegisterAction(const std::string& idActionAch);
void LevelStart(int numLevel, const std::string& typeLevel);
}  // namespace ServicesLink
