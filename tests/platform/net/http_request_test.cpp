/*
 * Runs real requests against a server on the loopback address, with routes that echo, redirect or
 * stall. The fixture's server answers on threads of its own, so a promise, not a delay, decides
 * when the stalled answer goes on. Other tests use a temporary file, a second server with its own
 * certificate, and the switch that takes the network away.
 */
#include "platform/net/http_request.h"

#include <future>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/device/application.h"
#include "platform/storage/files.h"
#include "support/loopback_server.h"

namespace platform {
namespace {

using httplib::Request;
using httplib::Response;

// Takes the request over, waits for its end and returns it, so that a test can build, run and keep
// a request in one expression.
HttpRequest Finished(HttpRequest request) {
  request.SendAndWait();
  return request;
}

class WebRequests : public testing::Test {
 protected:
  WebRequests() {
    // ReplaceFile gives something true on failure, hence the EXPECT_FALSE. The space in the name
    // makes the file addresses depend on correct decoding.
    EXPECT_FALSE(ReplaceFile(folder.path() / "a secret.txt", "hush"));
    // The body goes back unchanged, while the method and content type return in a header where the
    // test can read them.
    const auto echo = [](const Request& asked, Response& answer) {
      answer.set_header("X-Heard", asked.method + " " + asked.get_header_value("Content-Type"));
      answer.set_content(asked.body, "text/plain");
    };
    server.Put("/echo", echo).Post("/echo", echo);
    server.Get("/digits", [](const Request&, Response& answer) { answer.set_content("0123456789", "text/plain"); });
    server.Get("/moved", [](const Request&, Response& answer) { answer.set_redirect("/digits"); });
    server.Get("/to-file", [this](const Request&, Response& answer) {
      answer.set_redirect("file://" + folder.path().string() + "/a%20secret.txt");
    });
    server.Get("/halves", [this](const Request&, Response& answer) {
      // The length of 4 is announced at once, but the provider is called again for the second half
      // and waits there until the promise is settled.
      answer.set_content_provider(4, "text/plain", [this](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset > 0) secondHalfDue.wait();
        return sink.write(offset == 0 ? "ab" : "cd", 2);
      });
    });
    server.Start();
  }
  // Dropping the promise makes its future ready, which wakes a handler still waiting for it.
  // Without this the server could not finish its threads when a test, such as the one for
  // time-outs, never sets the value.
  ~WebRequests() override { secondHalf = {}; }

  std::string fileAddress() const { return "file:///" + folder.path().string() + "/a secret.txt"; }

  TemporaryFolder folder;
  std::promise<void> secondHalf;
  // A shared future can be waited for by several requests, and still after it is ready.
  std::shared_future<void> secondHalfDue = secondHalf.get_future();
  // Declared last and so destroyed first, before the future and the folder that its handlers use.
  LoopbackServer server;
};

TEST_F(WebRequests, CarryMethodsBodiesAndHeadersBothWays) {
  // The length is passed because the text holds a zero byte, at which a plain literal would be
  // cut.
  const std::string binary("a\0b", 3);
  const HttpRequest put = Finished(HttpRequest::Put(server.Url("/echo"), binary));
  EXPECT_EQ(put.body(), binary);
  EXPECT_EQ(put.ResponseHeader("x-heard"), "PUT application/octet-stream");
  EXPECT_EQ(put.ResponseHeader("X-Missing"), std::nullopt);
  EXPECT_EQ(Finished(HttpRequest::Post(server.Url("/echo"), "", "application/json")).ResponseHeader("X-Heard"),
            "POST application/json");

  const HttpRequest head = Finished(HttpRequest::Head(server.Url("/moved")));
  // The redirect is followed to /digits, whose ten bytes are announced but not sent for HEAD.
  EXPECT_EQ(head.ResponseHeader("Content-Length"), "10");
  EXPECT_EQ(head.body(), "");

  HttpRequest ranged = HttpRequest::Get(server.Url("/digits"));
  // A line break in a value would start another header, so it is refused before anything is sent.
  EXPECT_THROW(ranged.SetHeader("Range", "x\r\nHost: elsewhere"), std::invalid_argument);
  ranged.SetHeader("Range", "bytes=7-9");
  ranged.SendAndWait();
  EXPECT_EQ(ranged.status(), 206);
  // Both ends of the range count: bytes 7, 8 and 9.
  EXPECT_EQ(ranged.body(), "789");
  EXPECT_EQ(ranged.error(), "");
}

TEST_F(WebRequests, DoNotBlockAndShowTheBytesSoFar) {
  HttpRequest request = HttpRequest::Get(server.Url("/halves"));
  request.Send();
  while (!request.isDone() && request.body().size() < 2) std::this_thread::yield();
  // The server cannot finish before the promise is set, so this check does not depend on timing.
  EXPECT_FALSE(request.isDone());
  EXPECT_EQ(request.body(), "ab");
  secondHalf.set_value();
  request.SendAndWait();
  EXPECT_EQ(request.body(), "abcd");
}

TEST_F(WebRequests, TellAnErrorStatusFromATimeOut) {
  const HttpRequest missing = Finished(HttpRequest::Get(server.Url("/nothing")));
  EXPECT_TRUE(missing.isHttpError());
  EXPECT_FALSE(missing.isNetworkError());
  EXPECT_THAT(missing.error(), testing::HasSubstr("404"));

  HttpRequest slow = HttpRequest::Get(server.Url("/halves"));
  // The second half never comes in this test, so the limit is reached however fast the machine is.
  slow.setTimeout(0.1f);
  slow.SendAndWait();
  EXPECT_TRUE(slow.isNetworkError());
  EXPECT_THAT(slow.error(), testing::HasSubstr("timed out"));
}

TEST_F(WebRequests, NeverFollowARedirectToAFileNorSpeakOtherProtocols) {
  for (const std::string& address : {server.Url("/to-file"), std::string("ftp://127.0.0.1/")}) {
    const HttpRequest request = Finished(HttpRequest::Get(address));
    EXPECT_THAT(request.error(), testing::HasSubstr("Protocol")) << address;
    // The empty body shows that nothing of the file came through.
    EXPECT_EQ(request.body(), "");
  }
}

TEST_F(WebRequests, RefuseACertificateThatNobodyVouchesFor) {
  const std::string pem = folder.path() / "self-signed.pem";
  const std::string makeCertificate = fmt::format(
      "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout '{0}' -out '{0}' 2>/dev/null", pem);
  // The certificate is made afresh and signed by its own key, so no authority stands behind it.
  // Key and certificate share one file, which is why the server gets the same path twice.
  ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
  httplib::SSLServer impostor(pem.c_str(), pem.c_str());
  ASSERT_TRUE(impostor.is_valid());
  const int port = impostor.bind_to_any_port("127.0.0.1");
  const std::jthread listener([&] { impostor.listen_after_bind(); });
  while (!impostor.is_running()) std::this_thread::yield();

  const HttpRequest request = Finished(HttpRequest::Get(fmt::format("https://127.0.0.1:{}/", port)));
  // The listener thread returns only once the server is stopped, and the jthread's destructor
  // waits for it.
  impostor.stop();
  EXPECT_THAT(request.error(), testing::HasSubstr("self-signed"));
}

TEST_F(WebRequests, ReadOnlyFilesWhileOffline) {
  Application::setNetworkReachable(false);
  EXPECT_TRUE(Finished(HttpRequest::Get(server.Url("/digits"))).isNetworkError());
  // A file that does not exist counts as a network error, not as an HTTP status.
  EXPECT_TRUE(Finished(HttpRequest::Get(fileAddress() + ".gone")).isNetworkError());

  // A repeatable start-up needs a file to be there in the frame that asks for it.
  HttpRequest file = HttpRequest::Get(fileAddress());
  file.Send();
  // There is no wait between Send and this check: the file is read within the call.
  EXPECT_TRUE(file.isDone());
  EXPECT_EQ(file.status(), 200);
  EXPECT_EQ(file.body(), "hush");
}

}  // namespace
}  // namespace platform
