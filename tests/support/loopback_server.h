#pragma once

#include <httplib.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace platform {

/// A web server on this machine. Give it its routes, then start it; it answers on threads of its own.
class LoopbackServer : public httplib::Server {
 public:
  ~LoopbackServer() override {
    stop();
    if (listener_.joinable()) listener_.join();
  }

  void Start() {
    setenv("no_proxy", "127.0.0.1", 1);
    port_ = bind_to_any_port("127.0.0.1");
    if (port_ < 0) throw std::runtime_error("There is no free port on the loopback interface.");
    listener_ = std::thread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::yield();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  int port_ = 0;
  std::thread listener_;
};

}  // namespace platform
