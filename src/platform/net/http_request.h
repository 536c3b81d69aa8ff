#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// One request to an http, https or file address. It runs beside the frames, and dropping it aborts it:
///
///     HttpRequest request = HttpRequest::Get(url);
///     request.Send();
///     while (!request.isDone()) co_await NextFrame();
///
/// Certificates are verified, and a redirect may lead only to http or https. While the network is unreachable only
/// files can be read.
class HttpRequest {
 public:
  static HttpRequest Get(std::string url);
  static HttpRequest Head(std::string url);
  static HttpRequest Put(std::string url, std::string body, std::string_view contentType = "application/octet-stream");
  static HttpRequest Post(std::string url, std::string body, std::string_view contentType);

  HttpRequest(HttpRequest&&) noexcept;
  HttpRequest& operator=(HttpRequest&&) noexcept;
  ~HttpRequest();

  /// Replaces a header of that name. Throws std::invalid_argument for a line break or a malformed name.
  void SetHeader(std::string_view name, std::string_view value);
  /// Real seconds for the whole request; 0, the default, is no limit.
  void setTimeout(float seconds);

  /// Starts the request and returns at once.
  void Send();
  /// Returns when the request is done.
  void SendAndWait();
  /// Ends it with a network error, keeping the bytes so far.
  void Abort();

  const std::string& url() const;
  const std::string& method() const;
  /// Takes in what has arrived, so ask once a frame.
  bool isDone() const;
  /// Why it failed; empty while it runs and after a success.
  const std::string& error() const;
  /// No whole answer came.
  bool isNetworkError() const;
  /// The answer's status is 400 or above.
  bool isHttpError() const;
  /// 0 until the answer starts; 200 for a file that was read.
  int status() const;
  /// A header of the answer, by its name in any case.
  std::optional<std::string> ResponseHeader(std::string_view name) const;
  /// The bytes received so far.
  const std::string& body() const;

 private:
  struct Transfer;
  HttpRequest(std::string method, std::string url);

  std::unique_ptr<Transfer> transfer_;
};

}  // namespace platform
