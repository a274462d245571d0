/*
 * Gives both reporting calls empty bodies, so calling them does nothing.
 */
#include "level/ServicesLink.h"

namespace ServicesLink {
void RegisterAction(const std::string&) {}
void LevelStart(int, const std::string&) {}
}  // namespace ServicesLink
