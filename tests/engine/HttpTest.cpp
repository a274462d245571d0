/*
 * Tests the Http front end with two clients: a fake that answers from set routes, and the curl
 * client talking to a small server on the loopback address. A request is started with Http::Get,
 * and its result reaches the callback only when Http::Poll runs, on the polling thread. Outcome
 * records how often, with what and on which thread the callback ran, so the tests can demand
 * exactly one answer. The current client is shared static state, which is why the fixture resets
 * it after each test.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/Http.h"

using namespace engine;

namespace {

class HttpTest : public ::testing::Test {
 protected:
  // Http outlives the fixture, so without the reset a client or an undelivered answer would carry
  // over into the next test.
  void TearDown() override { Http::Reset(); }
  World world;  // the fake times its answers by the engine's clock
};

struct Outcome {
  int calls = 0;
  HttpResult result;
  std::thread::id thread;
  // The callback holds a pointer to this Outcome, so the Outcome must stay in place until the
  // answer has been delivered or dropped.
  HttpDone Callback() {
    return [this](HttpResult r) {
      ++calls;
      result = std::move(r);
      thread = std::this_thread::get_id();
    };
  }
};

}  // namespace

TEST_F(HttpTest, FakeClientAnswersOnPollByTheRealClientsRules) {
  struct Case {
    const char* name;
    std::string url;
    std::optional<FakeHttpResponse> route;
    HttpOptions options;
    bool ok;
    long status;
    std::string body;
    std::string error;  // substring
  };
  // The cap is inclusive: with 64 allowed, the 64 byte body below passes and the 65 byte one
  // fails, keeping its status 200 but losing its body.
  HttpOptions small;
  small.maxBodyBytes = 64;
  HttpOptions httpsOnly;
  httpsOnly.httpsOnly = true;
  const std::vector<Case> cases = {
      {"good answer",
       "https://time.test/now",
       FakeHttpResponse{200, "2024-01-02 03:04:05", "", 0, false},
       {},
       true,
       200,
       "2024-01-02 03:04:05",
       ""},
      {"server error",
       "https://time.test/now",
       FakeHttpResponse{503, "busy", "", 0, false},
       {},
       false,
       503,
       "",
       "HTTP status 503"},
      {"network failure",
       "https://time.test/now",
       FakeHttpResponse{200, "", "timed out", 0, false},
       {},
       false,
       0,
       "",
       "timed out"},
      {"huge body", "https://time.test/now", FakeHttpResponse{200, std::string(65, 'x'), "", 0, false}, small, false,
       200, "", "larger than 64"},
      {"body at the cap", "https://time.test/now", FakeHttpResponse{200, std::string(64, 'x'), "", 0, false}, small,
       true, 200, std::string(64, 'x'), ""},
      {"http refused when https only", "http://time.test/now", FakeHttpResponse{200, "x", "", 0, false}, httpsOnly,
       false, 0, "", "protocol"},
      {"unknown address", "https://nowhere.test/", std::nullopt, {}, false, 0, "", "could not connect"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh client for each case keeps the request log at one entry, which the size check at the
    // end of the loop relies on.
    auto fake = std::make_shared<FakeHttpClient>();
    // A case without a route leaves the address unknown to the fake, which then answers with a
    // connection error.
    if (c.route) fake->Respond(c.url, *c.route);
    Http::SetClient(fake);
    Outcome out;
    Http::Get(c.url, c.options, out.Callback());
    EXPECT_EQ(out.calls, 0);  // never from inside Get
    Http::Poll();
    ASSERT_EQ(out.calls, 1);
    EXPECT_EQ(out.thread, std::this_thread::get_id());
    EXPECT_EQ(out.result.ok, c.ok);
    EXPECT_EQ(out.result.status, c.status);
    EXPECT_EQ(out.result.body, c.body);
    EXPECT_NE(out.result.error.find(c.error), std::string::npos) << out.result.error;
    // A second poll shows that a delivered answer is not delivered again.
    Http::Poll();
    EXPECT_EQ(out.calls, 1);
    ASSERT_EQ(fake->Requests().size(), 1u);
    EXPECT_EQ(fake->Requests()[0].url, c.url);
  }
}

TEST_F(HttpTest, FakeClientDelaysAndHoldsAnswersSoTheyCanArriveOutOfOrder) {
  auto fake = std::make_shared<FakeHttpClient>();
  // The 2 delays the answer: two polls deliver nothing and the third one does.
  fake->Respond("https://a.test/", {200, "slow", "", 2, false});
  // The final true holds the answer back, however often Poll runs, until Release is called for its
  // address.
  fake->Respond("https://b.test/", {200, "held", "", 0, true});
  Http::SetClient(fake);
  EXPECT_EQ(Http::Client(), fake);

  Outcome slow, held, later;
  Http::Get("https://a.test/", {}, slow.Callback());
  Http::Get("https://b.test/", {}, held.Callback());
  Http::Poll();
  Http::Poll();
  EXPECT_EQ(slow.calls, 0);
  Http::Poll();
  EXPECT_EQ(slow.calls, 1);
  EXPECT_EQ(slow.result.body, "slow");

  // A new route applies to later requests only. The first request to this address keeps the answer
  // it was given, so "held" still arrives after "quick".
  fake->Respond("https://b.test/", {200, "quick", "", 0, false});
  Http::Get("https://b.test/", {}, later.Callback());
  Http::Poll();
  EXPECT_EQ(later.calls, 1);
  EXPECT_EQ(held.calls, 0);
  EXPECT_EQ(fake->PendingCount(), 1u);

  // Returns how many held answers were let go.
  EXPECT_EQ(fake->Release("https://b.test/"), 1);
  EXPECT_EQ(held.calls, 0);  // released answers still come through Poll
  Http::Poll();
  EXPECT_EQ(held.calls, 1);
  EXPECT_EQ(held.result.body, "held");
}

TEST_F(HttpTest, DefaultClientIsCurlAndResetDropsUndeliveredResults) {
  auto fake = std::make_shared<FakeHttpClient>();
  Http::SetClient(fake);
  Outcome out;
  Http::Get("https://x.test/", {}, out.Callback());
  // Polling the client directly only moves the answer into the queue; Http::Poll would hand it to
  // the callback. Reset comes between the two, so the callback never runs.
  fake->Poll();  // answered into the queue, not yet delivered
  Http::Reset();
  Http::Poll();
  EXPECT_EQ(out.calls, 0);
  EXPECT_NE(dynamic_cast<CurlHttpClient*>(Http::Client().get()), nullptr);
}

namespace {

// A bounded HTTP peer on 127.0.0.1 that gives every connection the same canned answer (or,
// when silent, reads the request and never answers; when trickling, sends a byte at a time).
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string answer, bool silent = false, int trickleMs = 0)
      : answer_(std::move(answer)), silent_(silent), trickleMs_(trickleMs) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so parallel runs don't collide. The chosen number
    // is read back with getsockname and goes into Url.
    addr.sin_port = 0;
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    // Listening starts before the constructor returns, so a client that connects before the thread
    // reaches accept waits in the backlog and is not refused.
    listen(fd_, 4);
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    // The order matters: the thread must have ended before its socket is closed, or it could poll
    // a descriptor number that has been reused. Serve's waits are short, so it sees the flag soon.
    stop_ = true;
    thread_.join();
    close(fd_);
  }
  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int Connections() const { return connections_; }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // The 20 ms limit brings the loop back to the stop flag even when nobody connects.
      if (poll(&p, 1, 20) <= 0) continue;
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      // Counted as soon as the connection is accepted, before the request is read, so a test can
      // tell that a fetch is under way.
      ++connections_;
      std::string request;
      char buf[1024];
      // Reads up to the blank line that ends the request headers. The limits on tries and size
      // keep a client that sends too little or too much from holding the thread.
      for (int tries = 0; tries < 100 && request.find("\r\n\r\n") == std::string::npos && request.size() < 8192;
           ++tries) {
        pollfd q{c, POLLIN, 0};
        if (poll(&q, 1, 20) <= 0) continue;
        ssize_t n = recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
      }
      while (silent_ && !stop_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      // MSG_NOSIGNAL turns a write to a client that has hung up into an error return; otherwise
      // SIGPIPE would end the test process.
      if (trickleMs_ == 0) send(c, answer_.data(), answer_.size(), MSG_NOSIGNAL);
      for (size_t i = 0; trickleMs_ && i < answer_.size() && !stop_; ++i) {
        if (send(c, answer_.data() + i, 1, MSG_NOSIGNAL) != 1) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(trickleMs_));
      }
      close(c);
    }
  }

  std::string answer_;
  bool silent_ = false;
  int trickleMs_ = 0;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::thread thread_;
};

// Waits for a worker thread's answer; the bound only keeps a broken client from hanging the run.
bool PollUntilAnswered(const Outcome& out) {
  // At most 5000 waits of 2 ms, at least 10 seconds, which is longer than the 5 second timeout the
  // curl cases use.
  for (int i = 0; i < 5000 && out.calls == 0; ++i) {
    Http::Poll();
    if (out.calls == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // More than one call counts as a failure too, not just none.
  return out.calls == 1;
}

std::string Answer(const std::string& statusLine, const std::string& body, bool withLength = true) {
  std::string a = "HTTP/1.1 " + statusLine + "\r\nConnection: close\r\n";
  // Without the length header the body ends only where the connection closes, so the client can't
  // know its size beforehand and must count bytes as they arrive.
  if (withLength) a += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  return a + "\r\n" + body;
}

}  // namespace

TEST_F(HttpTest, CurlClientOnLoopback) {
  // Keeps a proxy set in the environment from taking the loopback requests.
  setenv("no_proxy", "127.0.0.1", 1);
  struct Case {
    const char* name;
    std::string answer;
    size_t cap;
    bool ok;
    long status;
    std::string body;
    std::string error;
    int trickleMs = 0;         // the peer sends a byte at a time
    bool silent = false;       // the peer never answers ...
    bool closeClient = false;  // ... and the client is closed while it waits
  };
  const std::vector<Case> cases = {
      {"good answer", Answer("200 OK", "hello"), 1000, true, 200, "hello", ""},
      {"body with NUL bytes", Answer("200 OK", std::string("a\0b\0", 4)), 1000, true, 200, std::string("a\0b\0", 4),
       ""},
      {"peer that trickles bytes", Answer("200 OK", "slow"), 1000, false, 0, "", "timed out", 40},
      {"client closed while a fetch runs", Answer("200 OK", "never"), 1000, false, 0, "", "", 0, true, true},
      {"not found", Answer("404 Not Found", "nope"), 1000, false, 404, "", "HTTP status 404"},
      {"declared body over the cap", Answer("200 OK", std::string(4000, 'y')), 100, false, 200, "", "larger than 100"},
      {"undeclared body over the cap", Answer("200 OK", std::string(4000, 'y'), false), 100, false, 200, "",
       "larger than 100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer server(c.answer, c.silent, c.trickleMs);
    Http::SetClient(std::make_shared<CurlHttpClient>());
    HttpOptions options;
    options.maxBodyBytes = c.cap;
    // The trickled answer is 61 bytes at 40 ms each, about 2.4 seconds, so 0.5 seconds runs out
    // while bytes still arrive. The 17 byte status line alone needs more than 0.6 seconds, which
    // is why the expected status is 0.
    options.timeoutSeconds = c.trickleMs ? 0.5 : 5;
    Outcome out;
    Http::Get(server.Url("/time"), options, out.Callback());
    // Waiting for the connection makes sure the fetch is running when its client is dropped;
    // otherwise the case could close a client that has not connected yet.
    if (c.closeClient) {
      while (server.Connections() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Http::SetClient(nullptr);  // its running fetch is stopped, and still answered once
    }
    ASSERT_TRUE(PollUntilAnswered(out));
    EXPECT_EQ(out.thread, std::this_thread::get_id());
    EXPECT_EQ(out.result.ok, c.ok) << out.result.error;
    EXPECT_EQ(out.result.status, c.status);
    EXPECT_EQ(out.result.body, c.body);
    EXPECT_NE(out.result.error.find(c.error), std::string::npos) << out.result.error;
    Http::Reset();
  }
}

TEST_F(HttpTest, CurlClientRefusesOtherProtocolsAndPlainHttpWhenHttpsOnly) {
  setenv("no_proxy", "127.0.0.1", 1);
  LoopbackServer server(Answer("200 OK", "should not be read"));
  Http::SetClient(std::make_shared<CurlHttpClient>());
  HttpOptions httpsOnly;
  httpsOnly.httpsOnly = true;
  Outcome file, plain;
  Http::Get("file:///etc/hostname", {}, file.Callback());
  Http::Get(server.Url(), httpsOnly, plain.Callback());
  // Both fetches are open at once, so this wait may deliver the other answer too. The next wait
  // then returns without polling.
  ASSERT_TRUE(PollUntilAnswered(file));
  ASSERT_TRUE(PollUntilAnswered(plain));
  EXPECT_FALSE(file.result.ok);
  EXPECT_TRUE(file.result.body.empty());
  EXPECT_FALSE(plain.result.ok);
  EXPECT_EQ(plain.result.status, 0);
  // The plain http request must be turned down before connecting, not after an answer has been
  // read.
  EXPECT_EQ(server.Connections(), 0);
}

TEST_F(HttpTest, CurlClientGivesUpOnAPeerThatNeverAnswers) {
  setenv("no_proxy", "127.0.0.1", 1);
  // The silent server keeps the connection open until its destructor sets the stop flag, so only
  // the client's own timeout can end this fetch.
  LoopbackServer server(Answer("200 OK", "too late"), true);
  Http::SetClient(std::make_shared<CurlHttpClient>());
  HttpOptions options;
  options.timeoutSeconds = 0.3;
  Outcome out;
  Http::Get(server.Url("/time"), options, out.Callback());
  ASSERT_TRUE(PollUntilAnswered(out));
  EXPECT_FALSE(out.result.ok);
  EXPECT_TRUE(out.result.body.empty());
  EXPECT_NE(out.result.error.find("timed out"), std::string::npos) << out.result.error;
}
