#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/net/http_request.h"
#include "platform/runtime.h"

namespace zeppit {

/// Hears how a request of `WebRequest` ended, on the main thread.
class IWebRequestHandler {
 public:
  virtual ~IWebRequestHandler() = default;
  virtual void OnSuccess(const HttpRequest& request) = 0;
  virtual void OnError(const HttpRequest& request) = 0;
};

/// A handler whose failures are logged.
class AbstractWebRequestHandler : public IWebRequestHandler {
 public:
  /// Logs the address (without its query, or only its host for a web hook), the status and the error.
  void OnError(const HttpRequest& request) override;
};

/// A request of the awaitable form: `co_await` it in a routine, then read it. It belongs to the caller.
class WebOperation {
 public:
  explicit WebOperation(HttpRequest request);

  Wait operator co_await() const;
  HttpRequest& request() const { return *request_; }
  HttpRequest* operator->() const { return request_.get(); }

 private:
  std::shared_ptr<HttpRequest> request_;
};

/// GET, PUT and POST with a JSON body, heard by a handler or awaited.
class WebRequest {
 public:
  using Handler = std::shared_ptr<IWebRequestHandler>;

  static void Get(std::string url, Handler handler);
  static void Put(std::string url, std::string content, Handler handler);
  /// The body is `content` as sent, declared as JSON.
  static void Post(std::string url, std::string content, Handler handler);
  /// Sends and, when it ends, tells `handler`: `OnSuccess` when the request has no error.
  static void SendAndCache(HttpRequest request, Handler handler);

  static WebOperation GetAsync(std::string url);
  static WebOperation PutAsync(std::string url, std::string content);
  static WebOperation PostAsync(std::string url, std::string content);
  /// A failed request is handed back like a good one; read its error.
  static WebOperation SendAndCacheAsync(HttpRequest request);

  /// One extra header for later requests; it is sent only while its value is letters, digits and blanks. An empty
  /// pair sends none.
  static void setRequestHeader(std::pair<std::string, std::string> header) { requestHeader = std::move(header); }
  /// Makes `url` a secret of which a log shows only the host.
  static void KeepSecret(const std::string& url);
  /// The address as a log may show it.
  static std::string Loggable(const std::string& url);
  /// How many requests with a handler are under way.
  static size_t pending() { return idToResult.size(); }

 private:
  static void SetRequestHeader(HttpRequest& request);
  static Routine Deliver(int id);

  static inline int nextId = 0;
  static inline std::map<int, std::pair<HttpRequest, Handler>> idToResult;
  static inline std::pair<std::string, std::string> requestHeader;
};

/// Posts JSON to a chat service's incoming web hook. Its address is a secret and never logged whole.
class SlackWebHook {
 public:
  /// The finished request is dropped unread.
  static Routine PostToSlack(std::string hookAddress, std::string json);
  template <class Record>
    requires(!std::convertible_to<Record, std::string>)
  static Routine PostToSlack(std::string hookAddress, const Record& record) {
    return PostToSlack(std::move(hookAddress), ToJson(record));
  }
};

}  // namespace zeppit
