#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpOptions {
  double timeoutSeconds = 10.0;         // connect and whole transfer
  std::size_t maxBodyBytes = 1u << 20;  // a longer body fails the request
  bool httpsOnly = false;
};

struct HttpResult {
  bool ok = false;    // transfer completed with a 2xx status
  long status = 0;    // HTTP status, 0 when no answer came
  std::string body;   // empty unless ok
  std::string error;  // why it failed
};

using HttpDone = std::function<void(HttpResult)>;

// An HTTP GET. `done` is always called exactly once, on the main thread, from Http::Poll(),
// never from inside Get.
class IHttpClient {
 public:
  virtual ~IHttpClient() = default;
  virtual void Get(const std::string& url, HttpOptions options, HttpDone done) = 0;
  // Main-thread work a client needs each poll (fakes use it to answer); called by Http::Poll.
  virtual void Poll() {}
};

// libcurl: each request on its own worker thread, certificates checked, only http/https.
class CurlHttpClient : public IHttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;  // aborts running transfers and waits for their threads
  void Get(const std::string& url, HttpOptions options, HttpDone done) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class Http {
 public:
  // The current client; a CurlHttpClient unless one was set.
  static std::shared_ptr<IHttpClient> Client();
  static void SetClient(std::shared_ptr<IHttpClient> client);  // nullptr: back to curl
  static void Get(const std::string& url, HttpOptions options, HttpDone done);

  // Delivers finished requests' results. The frame loop calls it once a frame.
  static void Poll();
  // Queues a result for the next Poll; safe from any thread.
  static void Deliver(HttpDone done, HttpResult result);
  // Drops the client (waiting for its workers) and every undelivered result: between tests.
  static void Reset();
};

}  // namespace engine
