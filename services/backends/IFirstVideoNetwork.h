#pragma once
#include <functional>
#include <string>

// The first rewarded-video network (the engine maker's), as the game uses it: started once
// with the game's id, asked whether a video is ready for a placement, and told to show one;
// the show's result comes back through the callback, at once or frames later.
class IFirstVideoNetwork {
 public:
  enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

  virtual ~IFirstVideoNetwork() = default;
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsReady(const std::string& placement) = 0;
  virtual void Show(const std::string& placement, std::function<void(ShowResult)> result) = 0;
};

// No such network on this platform: never ready, and a show fails at once.
class NullFirstVideoNetwork : public IFirstVideoNetwork {
 public:
  void Initialize(const std::string&, bool) override {}
  bool IsReady(const std::string&) override { return false; }
  void Show(const std::string&, std::function<void(ShowResult)> result) override {
    if (result) result(ShowResult::Failed);
  }
};
