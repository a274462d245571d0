#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/net/Http.h"

namespace engine {

struct FakeHttpResponse {
  long status = 200;
  std::string body;
  std::string error;   // non-empty: no answer, the request fails with this
  int delayPolls = 0;  // extra Http::Poll calls before the answer arrives
  bool hold = false;   // no answer until Release
  // Real seconds (the engine's clock) before the answer arrives. Slower than the request's
  // timeout, the request fails as timed out once the timeout has passed, as curl does.
  double delaySeconds = 0;
};

// Answers from a table, on Http::Poll like the real client, and keeps its rules: unknown
// addresses fail, https-only refuses http, a body over the cap fails, non-2xx is not ok, an
// answer slower than the timeout fails.
class FakeHttpClient : public IHttpClient {
 public:
  struct Request {
    std::string url;
    HttpOptions options;
  };

  void Respond(const std::string& url, FakeHttpResponse response) { routes_[url] = std::move(response); }
  void Forget(const std::string& url) { routes_.erase(url); }

  void Get(const std::string& url, HttpOptions options, HttpDone done) override {
    requests_.push_back({url, options});
    Pending p{url, options, std::move(done), {}, Time::realtimeSinceStartup()};
    auto it = routes_.find(url);
    if (it == routes_.end())
      p.response.error = "could not connect to " + url;
    else
      p.response = it->second;
    if (options.httpsOnly && url.rfind("https://", 0) != 0) {
      p.response = {};
      p.response.error = "protocol not allowed: " + url;
    }
    pending_.push_back(std::move(p));
  }

  void Poll() override {
    std::vector<Pending> keep;
    for (auto& p : pending_) {
      if (p.response.hold || p.response.delayPolls-- > 0) {
        keep.push_back(std::move(p));
        continue;
      }
      if (p.response.delaySeconds > 0) {
        double waited = Time::realtimeSinceStartup() - p.startedAt;
        double timeout = p.options.timeoutSeconds > 0 ? p.options.timeoutSeconds : 10.0;
        if (p.response.delaySeconds > timeout && waited >= timeout) {
          HttpResult late;
          late.error = "timed out after " + std::to_string(static_cast<long>(timeout * 1000)) + " ms";
          Http::Deliver(std::move(p.done), std::move(late));
          continue;
        }
        if (waited < p.response.delaySeconds) {
          keep.push_back(std::move(p));
          continue;
        }
      }
      Http::Deliver(std::move(p.done), Answer(p));
    }
    pending_ = std::move(keep);
  }

  // Lets held requests for `url` (every one when empty) answer on the next poll.
  int Release(const std::string& url = {}) {
    int n = 0;
    for (auto& p : pending_)
      if (p.response.hold && (url.empty() || p.url == url)) {
        p.response.hold = false;
        ++n;
      }
    return n;
  }

  const std::vector<Request>& Requests() const { return requests_; }
  std::size_t PendingCount() const { return pending_.size(); }

 private:
  struct Pending {
    std::string url;
    HttpOptions options;
    HttpDone done;
    FakeHttpResponse response;
    double startedAt = 0;  // real seconds when asked
  };

  static HttpResult Answer(const Pending& p) {
    HttpResult r;
    const FakeHttpResponse& a = p.response;
    if (!a.error.empty()) {
      r.error = a.error;
      return r;
    }
    r.status = a.status;
    if (a.body.size() > p.options.maxBodyBytes)
      r.error = "answer larger than " + std::to_string(p.options.maxBodyBytes) + " bytes";
    else if (a.status < 200 || a.status > 299)
      r.error = "HTTP status " + std::to_string(a.status);
    else {
      r.ok = true;
      r.body = a.body;
    }
    return r;
  }

  std::map<std::string, FakeHttpResponse> routes_;
  std::vector<Request> requests_;
  std::vector<Pending> pending_;
};

}  // namespace engine
