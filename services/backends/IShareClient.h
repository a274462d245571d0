#pragma once
#include <functional>
#include <string>

namespace engine {
struct Image;
}

// The system's sharing of a picture with a text. `done` says whether the share started, with
// what was made (the saved file) or why it failed.
class IShareClient {
 public:
  virtual ~IShareClient() = default;
  virtual void Share(const std::string& text, const engine::Image& image,
                     std::function<void(bool started, const std::string& detail)> done) = 0;
};

// No sharing here.
class NullShareClient : public IShareClient {
 public:
  void Share(const std::string&, const engine::Image&, std::function<void(bool, const std::string&)> done) override {
    if (done) done(false, "no sharing on this platform");
  }
};
