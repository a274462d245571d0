#pragma once
#include <functional>

// The social network's SDK: started once and told of every start and return of the app.
class ISocialSdk {
 public:
  virtual ~ISocialSdk() = default;
  virtual bool IsInitialized() = 0;
  virtual void Initialize(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
};

// No social network here: always started, nothing to tell.
class NullSocialSdk : public ISocialSdk {
 public:
  bool IsInitialized() override { return true; }
  void Initialize(std::function<void()> done) override {
    if (done) done();
  }
  void ActivateApp() override {}
};
