/*
 * Runs HTTP GETs through libcurl on worker threads and brings their results back to the thread
 * that calls Http::Poll. Http::Get passes a request to the current client; the curl client starts
 * a thread that blocks in Perform and then puts callback and result into a shared queue through
 * Http::Deliver. Http::Poll empties that queue and runs the callbacks. One mutex guards the client
 * pointer and another the queue, and neither is held while callbacks run.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {
namespace {

// libcurl is loaded with the first request: most runs fetch nothing, and it brings the TLS,
// name and directory libraries with it.
struct Curl {
  // Set last, once the functions were found and global_init has run. While it is false, problem
  // holds the text that Perform returns as the error.
  bool loaded = false;
  std::string problem;
  CURLcode (*global_init)(long) = nullptr;
  CURL* (*easy_init)() = nullptr;
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easy_perform)(CURL*) = nullptr;
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
  void (*easy_cleanup)(CURL*) = nullptr;
  const char* (*easy_strerror)(CURLcode) = nullptr;
};

const Curl& Lib() {
  static Curl lib;
  static std::once_flag once;
  // Workers may make the first request at the same time; call_once lets one of them load the
  // library while the others wait. A failed load is remembered and not tried again.
  std::call_once(once, [] {
    void* so = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!so) {
      lib.problem = std::string("HTTP is unavailable: ") + dlerror();
      return;
    }
    bool all = true;
    auto get = [&](auto& fn, const char* name) {
      // The cast takes its type from the member passed in, so the pointer types declared in Curl
      // must match libcurl's own signatures.
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(so, name));
      all = all && fn;
    };
    get(lib.global_init, "curl_global_init");
    get(lib.easy_init, "curl_easy_init");
    get(lib.easy_setopt, "curl_easy_setopt");
    get(lib.easy_perform, "curl_easy_perform");
    get(lib.easy_getinfo, "curl_easy_getinfo");
    get(lib.easy_cleanup, "curl_easy_cleanup");
    get(lib.easy_strerror, "curl_easy_strerror");
    if (!all) {
      lib.problem = "HTTP is unavailable: libcurl lacks a function it needs";
      return;
    }
    lib.global_init(CURL_GLOBAL_DEFAULT);
    lib.loaded = true;
  });
  return lib;
}

std::mutex g_clientMutex;
std::shared_ptr<IHttpClient> g_client;

std::mutex g_queueMutex;
std::vector<std::pair<HttpDone, HttpResult>> g_queue;

// State of one transfer, shared by Perform and the two curl callbacks. It lives on Perform's
// stack, which works because easy_perform returns only when the transfer is over.
struct Sink {
  std::string body;
  std::size_t max = 0;
  bool tooLarge = false;
  const std::atomic<bool>* stopping = nullptr;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  size_t n = size * count;
  // A body of exactly max bytes still passes. tooLarge records the reason, since curl itself
  // reports only a write error.
  if (sink->body.size() + n > sink->max) {
    sink->tooLarge = true;
    return 0;  // curl aborts the transfer
  }
  sink->body.append(data, n);
  return n;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A nonzero return makes curl abort. This is how a client being destroyed ends transfers that
  // are still running.
  return static_cast<Sink*>(user)->stopping->load() ? 1 : 0;
}

HttpResult Perform(const std::string& url, const HttpOptions& options, const std::atomic<bool>& stopping) {
  HttpResult result;
  const Curl& curl = Lib();
  if (!curl.loaded) {
    result.error = curl.problem;
    return result;
  }
  CURL* c = curl.easy_init();
  if (!c) {
    result.error = "could not start an HTTP request";
    return result;
  }
  Sink sink;
  sink.max = options.maxBodyBytes;
  sink.stopping = &stopping;
  char errorText[CURL_ERROR_SIZE] = {};
  // Zero would mean "no timeout" to curl.
  double seconds = options.timeoutSeconds > 0 ? std::min(options.timeoutSeconds, 86400.0) : 10.0;
  // Very short timeouts would round down to 0 ms, so 0.0004 s becomes 1 ms. The cap of 86400 s
  // gives 86400000 ms, which fits a 32-bit long.
  long ms = std::max(1L, static_cast<long>(seconds * 1000.0));
  const char* protocols = options.httpsOnly ? "https" : "http,https";

  curl.easy_setopt(c, CURLOPT_URL, url.c_str());
  curl.easy_setopt(c, CURLOPT_PROTOCOLS_STR, protocols);
  curl.easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
  curl.easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl.easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps curl from using signals for its timeouts, which would not work with transfers on several
  // threads.
  curl.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, ms);
  curl.easy_setopt(c, CURLOPT_TIMEOUT_MS, ms);
  // Stops early when the server announces too large a size; WriteBody catches bodies whose size
  // was not announced.
  curl.easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  curl.easy_setopt(c, CURLOPT_WRITEFUNCTION, WriteBody);
  curl.easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  // Curl leaves the progress callback off by default, and without it stopping would not be
  // noticed.
  curl.easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl.easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progress);
  curl.easy_setopt(c, CURLOPT_XFERINFODATA, &sink);
  curl.easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  curl.easy_setopt(c, CURLOPT_USERAGENT, "Brackenmoor/" BM_VERSION);

  CURLcode rc = curl.easy_perform(c);
  // Must come before easy_cleanup, which frees the handle. The status stays 0 if no answer
  // arrived.
  curl.easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
  curl.easy_cleanup(c);

  // Tested before the general failure, so the caller reads about the size limit instead of curl's
  // write error.
  if (sink.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
    result.error = "answer larger than " + std::to_string(options.maxBodyBytes) + " bytes";
  } else if (rc != CURLE_OK) {
    // Curl does not fill the buffer for every failure, so the generic text for the code stands in.
    result.error = errorText[0] ? errorText : curl.easy_strerror(rc);
  } else if (result.status < 200 || result.status > 299) {
    result.error = "HTTP status " + std::to_string(result.status);
  } else {
    result.ok = true;
    result.body = std::move(sink.body);
  }
  return result;
}

}  // namespace

struct CurlHttpClient::Impl {
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  std::mutex mutex;
  std::vector<Worker> workers;
  std::atomic<bool> stopping{false};

  void JoinFinished() {
    std::lock_guard lock(mutex);
    // Running workers move to the front and finished ones are joined. Those joins are short,
    // because setting the flag is the last thing a worker does.
    auto done = std::stable_partition(workers.begin(), workers.end(), [](Worker& w) { return !w.finished->load(); });
    for (auto it = done; it != workers.end(); ++it) it->thread.join();
    workers.erase(done, workers.end());
  }
};

CurlHttpClient::CurlHttpClient() : impl_(std::make_unique<Impl>()) {}

CurlHttpClient::~CurlHttpClient() {
  // Set before joining so that Progress aborts the transfers. The workers do not take
  // impl_->mutex, so holding it here cannot block them.
  impl_->stopping = true;
  std::lock_guard lock(impl_->mutex);
  for (auto& w : impl_->workers) w.thread.join();
}

void CurlHttpClient::Get(const std::string& url, HttpOptions options, HttpDone done) {
  impl_->JoinFinished();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  Impl* impl = impl_.get();
  std::thread t([url, options, done = std::move(done), finished, impl]() mutable {
    // The thread uses impl through a plain pointer, which stays valid because the destructor joins
    // the workers before Impl goes away.
    HttpResult r = Perform(url, options, impl->stopping);
    Http::Deliver(std::move(done), std::move(r));
    finished->store(true);
  });
  std::lock_guard lock(impl_->mutex);
  impl_->workers.push_back({std::move(t), std::move(finished)});
}

std::shared_ptr<IHttpClient> Http::Client() {
  std::lock_guard lock(g_clientMutex);
  if (!g_client) g_client = std::make_shared<CurlHttpClient>();
  return g_client;
}

void Http::SetClient(std::shared_ptr<IHttpClient> client) {
  std::shared_ptr<IHttpClient> old;
  {
    std::lock_guard lock(g_clientMutex);
    old = std::exchange(g_client, std::move(client));
  }
  // `old` may be the last owner: its workers are joined here, outside the lock.
}

void Http::Get(const std::string& url, HttpOptions options, HttpDone done) {
  Client()->Get(url, options, std::move(done));
}

void Http::Deliver(HttpDone done, HttpResult result) {
  std::lock_guard lock(g_queueMutex);
  g_queue.emplace_back(std::move(done), std::move(result));
}

void Http::Poll() {
  std::shared_ptr<IHttpClient> client;
  {
    std::lock_guard lock(g_clientMutex);
    client = g_client;
  }
  // Runs before the queue is taken, so answers a client delivers in its Poll reach their callbacks
  // in this same call. It uses g_client directly and so does not create a curl client just to poll
  // it.
  if (client) client->Poll();
  std::vector<std::pair<HttpDone, HttpResult>> ready;
  {
    std::lock_guard lock(g_queueMutex);
    // Swapping the queue out lets callbacks start new requests without a deadlock; results
    // delivered meanwhile wait for the next Poll.
    ready.swap(g_queue);
  }
  for (auto& [done, result] : ready)
    if (done) done(std::move(result));
}

void Http::Reset() {
  // The client goes first: its workers queue their last results while being joined, and the clear
  // below then drops those too.
  SetClient(nullptr);
  std::lock_guard lock(g_queueMutex);
  g_queue.clear();
}

}  // namespace engine
