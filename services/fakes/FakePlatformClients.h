/*
 * Scriptable fakes whose public fields serve both ways: a test sets some to choose the answers and
 * reads the others to see what the caller did. The callbacks run inside the call, so a test needs
 * no frame update or delivery step to see the result.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "services/backends/IFrameCapture.h"
#include "services/backends/INotificationClient.h"
#include "services/backends/IReviewPrompt.h"
#include "services/backends/IShareClient.h"
#include "services/backends/ISocialSdk.h"
#include "services/backends/IUrlOpener.h"

// Recording stand-ins for the platform's small services, for tests of their callers. Each
// keeps what it was asked, in order, and answers as scripted.

class FakeSocialSdk : public ISocialSdk {
 public:
  bool initialized = false;
  int initializeCalls = 0;
  int activations = 0;
  bool IsInitialized() override { return initialized; }
  void Initialize(std::function<void()> done) override {
    ++initializeCalls;
    // Set before `done` runs, so the callback already sees the SDK as initialized.
    initialized = true;
    if (done) done();
  }
  void ActivateApp() override { ++activations; }
};

class FakeNotificationClient : public INotificationClient {
 public:
  // "removeDelivered", "removePending", "add 1 TITLE|BODY 79200"
  std::vector<std::string> calls;
  void RemoveAllDelivered() override { calls.push_back("removeDelivered"); }
  void RemoveAllPending() override { calls.push_back("removePending"); }
  void Add(int id, const std::string& title, const std::string& body, double seconds) override {
    // The cast drops the fraction and keeps the text short: 79200.0 is recorded as "79200", not
    // "79200.000000".
    calls.push_back("add " + std::to_string(id) + " " + title + "|" + body + " " +
                    std::to_string(static_cast<long long>(seconds)));
  }
};

class FakeReviewPrompt : public IReviewPrompt {
 public:
  int requests = 0;
  void RequestReview() override { ++requests; }
};

class FakeFrameCapture : public IFrameCapture {
 public:
  bool hasFrame = true;
  engine::Image frame;  // given to every capture
  int captures = 0;
  void Capture(std::function<void(const engine::Image*)> done) override {
    ++captures;
    // The pointer leads to the member itself, not to a copy: it is valid only while this fake
    // lives, and later changes to `frame` show through it.
    if (done) done(hasFrame ? &frame : nullptr);
  }
};

class FakeShareClient : public IShareClient {
 public:
  bool succeeds = true;
  std::string detail = "shared.png";  // the file on success, the error otherwise
  std::vector<std::string> texts;
  std::vector<engine::Image> images;
  void Share(const std::string& text, const engine::Image& image,
             std::function<void(bool, const std::string&)> done) override {
    // Texts and images grow together, so the same index in both belongs to one share. The picture
    // is copied, which lets the caller discard its own, and a share scripted to fail is recorded
    // too.
    texts.push_back(text);
    images.push_back(image);
    if (done) done(succeeds, detail);
  }
};

class FakeUrlOpener : public IUrlOpener {
 public:
  bool succeeds = true;
  std::vector<std::string> opened;
  bool Open(const std::string& address, std::string& error) override {
    // A refused address is not added to `opened`; the list holds only those that were accepted.
    if (!succeeds) {
      error = "no browser";
      return false;
    }
    opened.push_back(address);
    return true;
  }
};
