#pragma once
#include <functional>
#include <string>

// The second rewarded-video network, as the game uses it: a cached video per location, shown
// on request, with the outcome told through events rather than per show. `closed` comes when
// the video goes away, after `completed` or without it (the player left early).
class ISecondVideoNetwork {
 public:
  struct Listener {
    std::function<void(const std::string& location, int reward)> completed;
    std::function<void(const std::string& location, const std::string& error)> failedToLoad;
    std::function<void(const std::string& location)> closed;
  };

  virtual ~ISecondVideoNetwork() = default;
  virtual void SetListener(Listener listener) = 0;
  virtual bool HasRewardedVideo(const std::string& location) = 0;
  virtual void ShowRewardedVideo(const std::string& location) = 0;
  virtual void CacheRewardedVideo(const std::string& location) = 0;
};

// No such network on this platform: nothing is ever cached and nothing is told.
class NullSecondVideoNetwork : public ISecondVideoNetwork {
 public:
  void SetListener(Listener) override {}
  bool HasRewardedVideo(const std::string&) override { return false; }
  void ShowRewardedVideo(const std::string&) override {}
  void CacheRewardedVideo(const std::string&) override {}
};
