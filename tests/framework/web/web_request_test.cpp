/*
 * Sends real HTTP requests to a server on the same machine and checks what comes back, through
 * handlers and through awaitable operations. The server answers on its own threads, while handlers
 * and routines make progress as the test runs frames. A test therefore starts its requests, runs
 * frames until they are done and then compares traces. The extra request header is shared by later
 * requests, so tests that change it clear it again.
 */
#include "framework/web/web_request.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "support/loopback_server.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using httplib::Request;
using httplib::Response;

/// Writes what it hears, as "+status body" or "-status".
class Recorder : public AbstractWebRequestHandler {
 public:
  // Keeps a reference, so the string must outlive the request that holds this handler.
  explicit Recorder(std::string& trace) : trace_(trace) {}
  void OnSuccess(const HttpRequest& request) override {
    trace_ += fmt::format("+{} {};", request.status(), request.body());
  }
  void OnError(const HttpRequest& request) override {
    AbstractWebRequestHandler::OnError(request);
    trace_ += fmt::format("-{};", request.status());
  }

 private:
  std::string& trace_;
};

struct Note {
  // The name given here becomes the key in the JSON that the web hook posts.
  static void Describe(Type<Note>& type) { type.Field("text", &Note::text); }
  std::string text;
};

class WebCalls : public RuntimeTest {
 protected:
  WebCalls() {
    const auto echo = [](const Request& asked, Response& answer) {
      answer.set_content(fmt::format("{} {} [{}] {}", asked.method, asked.get_header_value("Content-Type"),
                                     asked.get_header_value("X-Team"), asked.body),
                         "text/plain");
    };
    server.Get("/echo", echo).Put("/echo", echo).Post("/echo", echo);
    server.Post("/hook/T0123/secret", [this](const Request& asked, Response& answer) {
      // The server calls this on a thread of its own while the test reads the list, so both sides
      // take the lock.
      const std::scoped_lock hold(lock);
      hookHeard.push_back(asked.get_header_value("Content-Type") + " " + asked.body);
      answer.status = 500;
    });
    server.Get("/cut", [](const Request&, Response& answer) {
      // Promises 100 bytes, sends 4 and gives up, which makes a request that has a good status and
      // still fails.
      answer.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("half", 4);
        return false;
      });
    });
    server.Start();
  }

  // Gives up quietly after 3000 frames, so the caller's next check has to notice that the
  // condition was not met. The short sleep leaves the server's threads time to answer.
  void RunUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 3000 && !done(); ++frame) {
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  std::shared_ptr<Recorder> recorder() { return std::make_shared<Recorder>(trace); }

  // Returns a copy, because the list may grow as soon as the lock is released.
  std::vector<std::string> heardByHook() {
    const std::scoped_lock hold(lock);
    return hookHeard;
  }

  std::mutex lock;
  std::vector<std::string> hookHeard;
  // Declared after the lock and the list, so it is destroyed before them; its handlers use both.
  LoopbackServer server;
  std::string trace;
};

TEST_F(WebCalls, EachHandlerHearsItsOwnRequestOnceAndFailuresAreLogged) {
  std::string other;
  WebRequest::Post(server.Url("/echo"), "", recorder());
  WebRequest::Get(server.Url("/missing?key=k3y"), std::make_shared<Recorder>(other));
  WebRequest::Get(server.Url("/cut"), recorder());
  // No handler is given, and the request still has to run to its end.
  WebRequest::Put(server.Url("/echo"), R"({"a":1})", nullptr);
  RunUntil([] { return WebRequest::pending() == 0; });
  // A handler called a second time would show up in its trace during these frames.
  RunFrames(3);
  // The requests end in any order, so each handler's own trace is what counts.
  EXPECT_THAT(trace, testing::AnyOf("+200 POST application/json [] ;-200;", "-200;+200 POST application/json [] ;"));
  EXPECT_EQ(other, "-404;");
  EXPECT_TRUE(Logged(server.Url("/missing") + " 404"));
  // The address is logged without its query, where the key stands.
  EXPECT_FALSE(Logged("k3y"));
  EXPECT_TRUE(Logged("Web request failed."));
}

TEST_F(WebCalls, TheExtraHeaderIsSentOnlyWhileItIsLettersDigitsAndBlanks) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Blue 7", "[Blue 7]"}, {"Blue 7.", "[]"}, {"", "[]"}, {"a/b", "[]"}, {"a-b", "[]"}};
  for (const auto& [value, heard] : cases) {
    WebRequest::setRequestHeader({"X-Team", value});
    const WebOperation get = WebRequest::GetAsync(server.Url("/echo"));
    RunUntil([&] { return get->isDone(); });
    EXPECT_THAT(get->body(), testing::HasSubstr(heard)) << value;
  }
  WebRequest::setRequestHeader({});
}

TEST_F(WebCalls, TheAwaitableFormHandsBackGoodAndFailedRequestsAlike) {
  std::vector<std::string> heard;
  // The routines reach heard through this lambda object, not through a copy of their own, so the
  // lambda must stay alive until they have finished. A temporary would leave them with a dangling
  // capture. The operation is passed by value and lives in the routine itself.
  const auto ask = [&heard](WebOperation operation) -> Routine {
    co_await operation;
    heard.push_back(fmt::format("{} {}", operation->status(), operation->body()));
  };
  StartTask(nullptr, ask(WebRequest::PutAsync(server.Url("/echo"), "{}")));
  RunUntil([&] { return heard.size() == 1; });
  StartTask(nullptr, ask(WebRequest::GetAsync(server.Url("/nowhere"))));
  RunUntil([&] { return heard.size() == 2; });
  // A failed request resumes the routine as a good one does, so the status is what tells them
  // apart.
  EXPECT_THAT(heard, testing::ElementsAre("200 PUT application/json [] {}", "404 "));
}

TEST_F(WebCalls, AWebHookPostsJsonAndItsAddressNeverReachesTheLog) {
  const std::string hook = server.Url("/hook/T0123/secret");
  StartTask(nullptr, SlackWebHook::PostToSlack(hook, Note{"Level 12 is too hard"}));
  RunUntil([this] { return !heardByHook().empty(); });
  EXPECT_THAT(heardByHook(), testing::ElementsAre(R"(application/json {"text":"Level 12 is too hard"})"));
  WebRequest::Post(hook, "{}", recorder());
  RunUntil([] { return WebRequest::pending() == 0; });
  RunFrames(3);
  EXPECT_EQ(trace, "-500;");
  // For this address the log names the server's root and the status and leaves out the path, which
  // is the secret part.
  EXPECT_TRUE(Logged(server.Url("") + " 500"));
  EXPECT_FALSE(Logged("T0123"));
  // The set header holds a slash, so only the body's own type declares the JSON.
  const WebOperation after = WebRequest::PostAsync(server.Url("/echo"), R"({"text":"x"})");
  RunUntil([&] { return after->isDone(); });
  EXPECT_EQ(after->body(), R"(POST application/json [] {"text":"x"})");
  WebRequest::setRequestHeader({});
}

}  // namespace
}  // namespace zeppit
