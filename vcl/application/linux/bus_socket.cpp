#include "application/bus_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A value of an address, its bytes written %XX where they are not plain; nothing where an
// escape is broken, as the bus library refuses such an address.
std::optional<std::string> Unescaped(std::string_view value) {
  std::string plain;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '%') {
      plain += value[i];
      continue;
    }
    if (i + 2 >= value.size()) return std::nullopt;
    const int high = HexDigit(value[i + 1]), low = HexDigit(value[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    plain += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return plain;
}

// The socket of one entry, "unix:path=/run/user/1000/bus,guid=...".
std::optional<BusSocket> SocketOf(std::string_view entry) {
  constexpr std::string_view kUnix = "unix:";
  if (entry.substr(0, kUnix.size()) != kUnix) return std::nullopt;
  entry.remove_prefix(kUnix.size());
  while (!entry.empty()) {
    const std::size_t comma = entry.find(',');
    const std::string_view pair = entry.substr(0, comma);
    entry = comma == std::string_view::npos ? std::string_view() : entry.substr(comma + 1);
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = pair.substr(0, equals);
    if (key != "path" && key != "abstract") continue;
    const std::optional<std::string> name = Unescaped(pair.substr(equals + 1));
    if (!name || name->empty()) return std::nullopt;
    return BusSocket{*name, key == "abstract"};
  }
  return std::nullopt;
}

bool IsSocket(const std::string& path) {
  struct stat file {};
  return stat(path.c_str(), &file) == 0 && S_ISSOCK(file.st_mode);
}

// A connection to a bus's socket, never waited for: taken (fd), refused or not there (-1), or
// held in the listener's full queue, where the bus library's connect would wait.
struct Connection {
  int fd = -1;
  bool queueFull = false;
};

Connection ConnectTo(const BusSocket& socket) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t offset = socket.abstract ? 1 : 0;
  if (socket.name.size() + offset >= sizeof(address.sun_path)) return {};
  std::memcpy(address.sun_path + offset, socket.name.data(), socket.name.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                             socket.name.size() + (socket.abstract ? 0 : 1));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return {};
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) return {fd};
  const bool queueFull = errno == EAGAIN;
  close(fd);
  return {-1, queueFull};
}

// What a client says first: a zero byte, then the authentication it asks for, by its user id.
std::string FirstWords() {
  std::string words(1, '\0');
  words += "AUTH EXTERNAL ";
  for (const char digit : std::to_string(getuid())) {
    static constexpr char kHex[] = "0123456789abcdef";
    words += kHex[static_cast<unsigned char>(digit) >> 4];
    words += kHex[static_cast<unsigned char>(digit) & 15];
  }
  words += "\r\n";
  return words;
}

}  // namespace

std::vector<BusSocket> UnixSocketsOf(std::string_view address) {
  std::vector<BusSocket> sockets;
  while (!address.empty()) {
    const std::size_t semicolon = address.find(';');
    if (auto socket = SocketOf(address.substr(0, semicolon))) sockets.push_back(*socket);
    address =
        semicolon == std::string_view::npos ? std::string_view() : address.substr(semicolon + 1);
  }
  return sockets;
}

std::vector<BusSocket> SessionBusSockets() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
    return UnixSocketsOf(address);
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return {};
  const std::string path = std::string(runtime) + "/bus";
  if (!IsSocket(path)) return {};
  return {BusSocket{path}};
}

bool AnswersWithin(const std::vector<BusSocket>& sockets, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (const BusSocket& socket : sockets) {
    const Connection connection = ConnectTo(socket);
    if (connection.queueFull) return false;
    if (connection.fd < 0) continue;
    const std::string words = FirstWords();
    // A bus that has closed the connection already has answered, as far as a client goes.
    bool answered = send(connection.fd, words.data(), words.size(), MSG_NOSIGNAL) < 0;
    pollfd reply{connection.fd, POLLIN, 0};
    while (!answered) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      const int ready = poll(&reply, 1, static_cast<int>(left.count()));
      answered = ready > 0;
      if (ready < 0 && errno != EINTR) answered = true;
    }
    close(connection.fd);
    return answered;
  }
  return true;
}
