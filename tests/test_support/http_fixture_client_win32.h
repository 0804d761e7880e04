#pragma once
// The test side of tests/fixtures/http_fixture.py: its port, addresses on it,
// and its control paths, read over a plain socket so that what a test checks
// does not go through the code under test. Link ws2_32.

#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace parvane::fixture {

// The port the fixture listens on (PARVANE_FIXTURE_PORT); 0 when not set.
inline int Port() {
  const char* port = std::getenv("PARVANE_FIXTURE_PORT");
  return port ? std::atoi(port) : 0;
}

// "127.0.0.1:<port>" and "http://127.0.0.1:<port><pathAndQuery>".
inline std::string HostAndPort() { return "127.0.0.1:" + std::to_string(Port()); }
inline std::string Url(const std::string& pathAndQuery) { return "http://" + HostAndPort() + pathAndQuery; }

inline void StartSockets() {
  static const bool started = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  if (!started) throw std::runtime_error("WSAStartup failed");
}

class Socket {
 public:
  Socket() : s_(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP)) {}
  ~Socket() {
    if (s_ != INVALID_SOCKET) closesocket(s_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  SOCKET get() const { return s_; }

 private:
  SOCKET s_;
};

inline sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<u_short>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

struct Reply {
  int status = 0;
  std::string headers;
  std::string body;
};

// One GET to the fixture (HTTP/1.0, read until the server closes).
inline Reply Get(const std::string& pathAndQuery) {
  StartSockets();
  Socket sock;
  sockaddr_in address = Loopback(Port());
  if (connect(sock.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("cannot reach the fixture on port " + std::to_string(Port()));
  }
  const std::string request = "GET " + pathAndQuery + " HTTP/1.0\r\nHost: " + HostAndPort() + "\r\n\r\n";
  send(sock.get(), request.data(), static_cast<int>(request.size()), 0);
  std::string raw;
  char buffer[8192];
  for (int n; (n = recv(sock.get(), buffer, sizeof buffer, 0)) > 0;) raw.append(buffer, static_cast<size_t>(n));
  Reply reply;
  const size_t headEnd = raw.find("\r\n\r\n");
  if (headEnd == std::string::npos) throw std::runtime_error("no answer from the fixture");
  reply.headers = raw.substr(0, headEnd);
  reply.body = raw.substr(headEnd + 4);
  reply.status = std::atoi(raw.c_str() + raw.find(' ') + 1);
  return reply;
}

// The raw bytes of the newest request whose request line holds match; empty
// when none arrived.
inline std::string LastRequest(const std::string& match) { return Get("/__last?match=" + match).body; }

// How many requests whose request line holds match have arrived.
inline int RequestCount(const std::string& match) { return std::atoi(Get("/__count?match=" + match).body.c_str()); }

// How many held requests whose request line holds match the client closed
// before they were answered.
inline int ClosedWhileHeld(const std::string& match) { return std::atoi(Get("/__closed?match=" + match).body.c_str()); }

// A loopback port that nothing listens on (it was free a moment ago).
inline int UnusedPort() {
  StartSockets();
  Socket sock;
  sockaddr_in address = Loopback(0);
  int length = sizeof address;
  if (bind(sock.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(sock.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return 0;  // no port: the caller's connection to port 0 fails
  }
  return ntohs(address.sin_port);
}

}  // namespace parvane::fixture
