#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A bus's unix socket: a file's path, or a name in the abstract namespace.
struct BusSocket {
  std::string name;
  bool abstract = false;
  bool operator==(const BusSocket&) const = default;
};

// The unix sockets that a bus address names, in its order, their names unescaped; the address's
// entries of other kinds (tcp, autolaunch, ...) name none.
std::vector<BusSocket> UnixSocketsOf(std::string_view address);

// The session bus's sockets where the bus library finds them without starting a program to ask
// for them: in the address set, or the socket in the runtime folder. Empty where it would start
// one (no address, an autolaunch address) or the address names no unix socket.
std::vector<BusSocket> SessionBusSockets();

// Whether the bus behind the first socket that takes the connection says anything to a client's
// first words within the limit: its answer, or closing the connection, ends a client's wait. A
// bus that is not there at all (no socket takes the connection) ends it too. One that takes the
// connection and says nothing, or whose queue of connections is full, keeps a client waiting.
bool AnswersWithin(const std::vector<BusSocket>& sockets, std::chrono::milliseconds limit);
