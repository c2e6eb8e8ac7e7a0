/*
 * Accepts one connection on the loopback address and, each time it is polled, gathers what has
 * arrived into Request without blocking. Once the whole request is there and Status is set, it
 * answers with that status and clears it, so each status is sent once. A test calls Poll in turn
 * with its client, then looks into Request or its form parts.
 */
#pragma once

#include <array>
#include <optional>
#include <string>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Trovane {

/// A web server for one request, which works only when polled, so that a test needs no thread.
class LoopbackServer {
 public:
  // The port is left at zero, so the system picks a free one, and getsockname then tells which.
  LoopbackServer() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_listener, generic, size) != 0 || listen(_listener, 1) != 0) throw std::runtime_error("Cannot listen");
    getsockname(_listener, generic, &size);
    _port = ntohs(address.sin_port);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() {
    if (_peer >= 0) close(_peer);
    close(_listener);
  }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}", _port); }

  void Poll() {
    // With no client yet, _peer stays -1, the read below fails at once, and the next Poll tries
    // again.
    if (_peer < 0) _peer = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK);
    std::array<char, 1 << 16> buffer{};
    for (ssize_t count = 0; (count = read(_peer, buffer.data(), buffer.size())) > 0;) {
      Request.append(buffer.data(), static_cast<std::size_t>(count));
    }
    if (!Status || !HasWholeRequest()) return;
    const std::string reply = fmt::format("HTTP/1.1 {} Whatever\r\nContent-Length: 0\r\n\r\n", *Status);
    // MSG_NOSIGNAL turns a client that has hung up into a failed send instead of a signal that
    // would end the test program.
    send(_peer, reply.data(), reply.size(), MSG_NOSIGNAL);
    Status.reset();
  }

  bool HasWholeRequest() const {
    const std::size_t end = Request.find("\r\n\r\n");
    // The 4 is the length of the blank line's "\r\n\r\n". The request must carry a Content-Length,
    // spelled just so.
    return end != std::string::npos && Request.size() - end - 4 == std::stoul(Header("Content-Length: "));
  }

  /// The content of one part of a multipart form.
  std::string Part(const std::string& name) const {
    const std::size_t header = Request.find("; name=\"" + name + '"');
    if (header == std::string::npos) return {};
    const std::size_t start = Request.find("\r\n\r\n", header) + 4;
    return Request.substr(start, Request.find("\r\n--" + Header("boundary="), start) - start);
  }

  /// The answer to give; unset, the server stays silent.
  std::optional<int> Status = 200;
  std::string Request;

 private:
  std::string Header(const std::string& prefix) const {
    const std::size_t start = Request.find(prefix) + prefix.size();
    return Request.substr(start, Request.find('\r', start) - start);
  }

  int _listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int _peer = -1;
  int _port = 0;
};

}  // namespace Trovane
