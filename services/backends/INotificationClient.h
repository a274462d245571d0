#pragma once
#include <string>

// The platform's local notifications: one request shows its title and body once its interval
// has passed, even with the game closed.
class INotificationClient {
 public:
  virtual ~INotificationClient() = default;
  virtual void RemoveAllDelivered() = 0;
  virtual void RemoveAllPending() = 0;
  virtual void Add(int id, const std::string& title, const std::string& body, double seconds) = 0;
};
