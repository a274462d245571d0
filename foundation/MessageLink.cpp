/*
 * Holds one process-wide handler, empty at first; SetWindow replaces it, and passing an empty
 * function clears it.
 */
#include "foundation/MessageLink.h"

namespace MessageLink {
namespace {
std::function<void(const std::string&)>& Handler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}
}  // namespace

void SetWindow(std::function<void(const std::string&)> show) { Handler() = std::move(show); }

void ShowMessage(const std::string& message) {
  if (Handler()) Handler()(message);
}

}  // namespace MessageLink
