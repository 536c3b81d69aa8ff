/*
 * Runs one HTTP or file request through libcurl without blocking the caller. A request is filled
 * in, sent once, and then moves forward only when it is polled, which isDone does; SendAndWait
 * loops over that until the end. Its state goes from Unsent through Running to Done, and success,
 * failure and abort all finish in Disconnect. Transport failures and answers with status 400 or
 * above both set the error text, but are flagged separately.
 */
#include "platform/net/http_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "platform/device/application.h"
#include "platform/math/text.h"

namespace platform {
namespace {

constexpr long kMostRedirects = 32;

// curl calls this for each piece of the body as it arrives. Returning any other number than the
// bytes received would make curl end the transfer with a write error.
std::size_t AppendTo(char* bytes, std::size_t size, std::size_t count, void* body) {
  static_cast<std::string*>(body)->append(bytes, size * count);
  return size * count;
}

bool IsHeaderName(std::string_view name) {
  // The byte is unsigned because std::isalnum is undefined for negative values. A space, a colon
  // or a line break in a name would break up the header line, and none of them passes.
  return !name.empty() && std::ranges::all_of(name, [](unsigned char byte) {
    return std::isalnum(byte) || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(byte)) != std::string::npos;
  });
}

}  // namespace

// Lives on the heap behind a pointer, so moving an HttpRequest leaves it in place. curl holds the
// addresses of `body`, `errorDetail` and `upload` while it runs.
struct HttpRequest::Transfer {
  enum class Stage { Unsent, Running, Done };

  // The order matters: the easy handle leaves the multi handle before it is freed, and the header
  // list goes last because the easy handle refers to it. Handles that were not created are null,
  // which curl's clean-up functions accept.
  ~Transfer() {
    Disconnect();
    curl_easy_cleanup(easy);
    curl_slist_free_all(headerLines);
  }

  bool isFile() const { return ToLower(url).starts_with("file:"); }

  void Start() {
    // Set before the checks, so that a Fail below leaves the stage at Done and not at Running.
    stage = Stage::Running;
    if (!isFile() && !Application::isNetworkReachable()) return Fail("The network is unreachable");
    easy = curl_easy_init();
    multi = curl_multi_init();
    if (!easy || !multi) return Fail("The web library cannot start");
    SetConnectionOptions();
    SetMessageOptions();
    // This only registers the transfer; the first Poll sets it going.
    curl_multi_add_handle(multi, easy);
  }

  void SetConnectionOptions() {
    // curl copies this string, so the temporary may end here. Spaces are the only characters
    // escaped: "a b" is sent as "a%20b".
    curl_easy_setopt(easy, CURLOPT_URL, ReplaceAll(url, " ", "%20").c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, isFile() ? "file" : "http,https");
    // A local file can be asked for directly, but a redirect from a server cannot lead to one.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    // In milliseconds: 2.5 seconds become 2500. Zero, the default, means no time limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, dropping a request would hold up the frame until its name look-up ends.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorDetail.data());
  }

  void SetMessageOptions() {
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendTo);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    // Without this curl would wait for a body that an answer to HEAD does not carry.
    if (method == "HEAD") curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    // Replaces only the word in the request line; the body below is still sent the way a POST
    // sends it.
    if (method == "PUT") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
    if (method == "PUT" || method == "POST") {
      // The explicit size lets the body hold zero bytes. curl does not copy these bytes, so
      // `upload` must stay unchanged until the transfer ends.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, upload.data());
    }
    for (const auto& [name, value] : headers) {
      std::string line = name;
      // To curl, "Name:" with nothing after it means leaving that header out, while "Name;" sends
      // it with an empty value.
      line += value.empty() ? ";" : ": ";
      line += value;
      headerLines = curl_slist_append(headerLines, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerLines);
  }

  // Does whatever work is ready and returns without waiting. Outside the Running stage it does
  // nothing, so it can be called at any time.
  void Poll() {
    if (stage != Stage::Running) return;
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(multi, &count); code != CURLM_OK) {
      return Fail(curl_multi_strerror(code));
    }
    // Read before Finish, which judges the answer by it. It is 0 until a status line has arrived.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // The result is passed by value, since Finish closes the multi handle that owns the message.
    if (const CURLMsg* ended = curl_multi_info_read(multi, &count)) Finish(ended->data.result);
  }

  void Finish(CURLcode result) {
    // The buffer holds curl's detailed message if it wrote one; otherwise the general text for the
    // code is used.
    if (result != CURLE_OK) return Fail(errorDetail[0] != '\0' ? errorDetail.data() : curl_easy_strerror(result));
    // Files have no status of their own, so a successful read counts as 200.
    if (isFile()) status = 200;
    // To curl a 404 is a completed transfer, so the error is set here, while `networkError` stays
    // false and the body is kept.
    if (status >= 400) error = fmt::format("The server answered with status {}", status);
    Disconnect();
  }

  void Fail(std::string reason) {
    error = std::move(reason);
    networkError = true;
    Disconnect();
  }

  // The easy handle stays, since it holds the answer's headers.
  void Disconnect() {
    // Comes before the null test, so a request that fails before it has a multi handle is Done
    // too. Later calls find `multi` null and stop there.
    stage = Stage::Done;
    if (!multi) return;
    curl_multi_remove_handle(multi, easy);
    curl_multi_cleanup(std::exchange(multi, nullptr));
  }

  std::string method;
  std::string url;
  std::string upload;
  std::vector<std::pair<std::string, std::string>> headers;
  float timeout = 0;

  Stage stage = Stage::Unsent;
  CURL* easy = nullptr;
  CURLM* multi = nullptr;
  curl_slist* headerLines = nullptr;
  std::array<char, CURL_ERROR_SIZE> errorDetail{};

  long status = 0;
  std::string body;
  std::string error;
  bool networkError = false;
};

HttpRequest::HttpRequest(std::string method, std::string url) : transfer_(std::make_unique<Transfer>()) {
  transfer_->method = std::move(method);
  transfer_->url = std::move(url);
}

HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpRequest HttpRequest::Get(std::string url) { return {"GET", std::move(url)}; }

HttpRequest HttpRequest::Head(std::string url) { return {"HEAD", std::move(url)}; }

HttpRequest HttpRequest::Put(std::string url, std::string body, std::string_view contentType) {
  // Shares the body and header set-up with Post; only the method differs.
  HttpRequest request = Post(std::move(url), std::move(body), contentType);
  request.transfer_->method = "PUT";
  return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string_view contentType) {
  HttpRequest request("POST", std::move(url));
  request.transfer_->upload = std::move(body);
  request.SetHeader("Content-Type", contentType);
  return request;
}

void HttpRequest::SetHeader(std::string_view name, std::string_view value) {
  // A line break in the value would start another header, and a zero byte would cut the line
  // short. The length 3 is given because the list itself contains a zero.
  if (!IsHeaderName(name) || value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
    throw std::invalid_argument(fmt::format("The request header \"{}\" has a malformed name or value.", name));
  }
  // Names match in any case, so "content-type" replaces the "Content-Type" that Post set. Headers
  // are handed to curl in Start, so a change after Send has no effect.
  std::erase_if(transfer_->headers, [&](const auto& header) { return EqualsIgnoringCase(header.first, name); });
  transfer_->headers.emplace_back(name, value);
}

// Negative values become 0, which means no limit. It must be set before Send, which passes it to
// curl.
void HttpRequest::setTimeout(float seconds) { transfer_->timeout = std::max(0.0f, seconds); }

// Works once: a second call, or one after Abort, does nothing. Beyond the first step taken here,
// the transfer waits for calls to isDone.
void HttpRequest::Send() {
  if (transfer_->stage != Transfer::Stage::Unsent) return;
  transfer_->Start();
  transfer_->Poll();
}

// Between polls it sleeps until there is network activity, for at most 100 ms. While isDone is
// false after Send, the stage is Running and `multi` exists.
void HttpRequest::SendAndWait() {
  Send();
  while (!isDone()) curl_multi_poll(transfer_->multi, nullptr, 0, 100, nullptr);
}

// A finished answer is left as it is. Aborting before Send also ends the request, and it counts as
// a network error.
void HttpRequest::Abort() {
  if (transfer_->stage != Transfer::Stage::Done) transfer_->Fail("The request was aborted");
}

// Although const, this drives the transfer, so the caller must keep calling it, for example once a
// frame, or the request stands still.
bool HttpRequest::isDone() const {
  transfer_->Poll();
  return transfer_->stage == Transfer::Stage::Done;
}

std::optional<std::string> HttpRequest::ResponseHeader(std::string_view name) const {
  constexpr int kLastAnswer = -1;
  curl_header* header = nullptr;
  // After redirects, -1 selects the headers of the last answer, and index 0 takes the first header
  // of that name. Before Send there is no handle, so the result is none.
  if (!transfer_->easy || curl_easy_header(transfer_->easy, std::string(name).c_str(), 0, CURLH_HEADER, kLastAnswer,
                                           &header) != CURLHE_OK) {
    return std::nullopt;
  }
  // Copied into a string, because curl owns the header's memory.
  return header->value;
}

const std::string& HttpRequest::url() const { return transfer_->url; }
const std::string& HttpRequest::method() const { return transfer_->method; }
const std::string& HttpRequest::error() const { return transfer_->error; }
bool HttpRequest::isNetworkError() const { return transfer_->networkError; }
// Can be true before the request is done, as the status is refreshed on each poll.
bool HttpRequest::isHttpError() const { return transfer_->status >= 400; }
int HttpRequest::status() const { return static_cast<int>(transfer_->status); }
const std::string& HttpRequest::body() const { return transfer_->body; }

}  // namespace platform
