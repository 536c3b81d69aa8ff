/*
 * Sends web requests in two forms that share one optional extra header. With a handler, the
 * request waits in idToResult under a number until Deliver, polling once a frame, takes it out and
 * reports success or failure. In the awaited form the caller holds the request in a WebOperation,
 * and it does not count as pending. Addresses pass through Loggable before they are logged, which
 * shortens those given to KeepSecret to their host.
 */
#include "framework/web/web_request.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace zeppit {
namespace {

std::set<std::string>& secrets() {
  // Allocated once and not destroyed, so it can still be used while other statics are torn down at
  // exit.
  static auto& addresses = *new std::set<std::string>;
  return addresses;
}

/// The scheme and host, as far as the first slash after them.
std::string HostOf(const std::string& url) {
  // Without a scheme the search starts at 0. A query or fragment directly after the host ends it
  // as a slash does.
  const size_t scheme = url.find("://");
  const size_t start = scheme == std::string::npos ? 0 : scheme + 3;
  return url.substr(0, url.find_first_of("/?#", start));
}

bool Sendable(const std::string& value) {
  // The character is taken as unsigned because std::isalnum is undefined for negative values,
  // which a plain char may hold.
  return !value.empty() && std::ranges::all_of(value, [](unsigned char c) { return std::isalnum(c) || c == ' '; });
}

}  // namespace

void AbstractWebRequestHandler::OnError(const HttpRequest& request) {
  Log::Error("{} {}", WebRequest::Loggable(request.url()), request.status());
  Log::Error("Web request failed.");
  Log::Error(request.error());
}

WebOperation::WebOperation(HttpRequest request) : request_(std::make_shared<HttpRequest>(std::move(request))) {}

Wait WebOperation::operator co_await() const {
  // The condition holds its own share of the request, so the request outlives a WebOperation that
  // is gone before the wait ends.
  return Until([request = request_] { return request->isDone(); });
}

void WebRequest::Get(std::string url, Handler handler) { SendAndCache(HttpRequest::Get(std::move(url)), handler); }

void WebRequest::Put(std::string url, std::string content, Handler handler) {
  SendAndCache(HttpRequest::Put(std::move(url), std::move(content)), handler);
}

void WebRequest::Post(std::string url, std::string content, Handler handler) {
  SendAndCache(HttpRequest::Post(std::move(url), std::move(content), "application/json"), handler);
}

void WebRequest::SendAndCache(HttpRequest request, Handler handler) {
  SetRequestHeader(request);
  request.Send();
  const int id = ++nextId;
  // Filed before the task starts, since Deliver looks its number up with at(), which throws for an
  // unknown one.
  idToResult.emplace(id, std::pair(std::move(request), std::move(handler)));
  StartTask(nullptr, Deliver(id));
}

Routine WebRequest::Deliver(int id) {
  while (!idToResult.at(id).first.isDone()) co_await NextFrame();
  // The record goes before the handler hears, so that a handler may send again.
  auto [request, handler] = std::move(idToResult.extract(id).mapped());
  // Without a handler the request is still waited for and its record removed, but nobody is told.
  if (!handler) co_return;
  // The error text alone decides; the status is not looked at here.
  if (request.error().empty()) {
    handler->OnSuccess(request);
  } else {
    handler->OnError(request);
  }
}

WebOperation WebRequest::GetAsync(std::string url) { return SendAndCacheAsync(HttpRequest::Get(std::move(url))); }

WebOperation WebRequest::PutAsync(std::string url, std::string content) {
  return SendAndCacheAsync(HttpRequest::Put(std::move(url), std::move(content), "application/json"));
}

WebOperation WebRequest::PostAsync(std::string url, std::string content) {
  return SendAndCacheAsync(HttpRequest::Post(std::move(url), std::move(content), "application/json"));
}

WebOperation WebRequest::SendAndCacheAsync(HttpRequest request) {
  SetRequestHeader(request);
  request.Send();
  return WebOperation(std::move(request));
}

void WebRequest::SetRequestHeader(HttpRequest& request) {
  const auto& [name, value] = requestHeader;
  if (!name.empty() && Sendable(value)) request.SetHeader(name, value);
}

void WebRequest::KeepSecret(const std::string& url) { secrets().insert(url); }

std::string WebRequest::Loggable(const std::string& url) {
  // The match is on the whole string, so the same address with another query is not recognised as
  // the secret.
  if (secrets().contains(url)) return HostOf(url);
  return url.substr(0, url.find('?'));
}

Routine SlackWebHook::PostToSlack(std::string hookAddress, std::string json) {
  // Comes before the request, so that the address is known as a secret by the time anything logs
  // it, and before the string is moved away.
  WebRequest::KeepSecret(hookAddress);
  WebRequest::setRequestHeader({"Content-Type", "application/json"});
  co_await WebRequest::PostAsync(std::move(hookAddress), std::move(json));
}

}  // namespace zeppit
