#pragma once
#include <functional>
#include <string>

// The persistent message window, reached from stored-progress code that sits below the
// interface. The window sets the handler while it exists; without one a message shows nothing.
namespace MessageLink {
void SetWindow(std::function<void(const std::string&)> show);
void ShowMessage(const std::string& message);
}  // namespace MessageLink
