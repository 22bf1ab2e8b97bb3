#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "application/bus_socket.h"

namespace {

using namespace std::chrono_literals;

struct AddressCase {
  const char* name;
  const char* address;
  std::vector<BusSocket> sockets;
};

// Addresses as the bus daemons and desktops write them: entries split by semicolons, keys by
// commas, bytes other than [-0-9A-Za-z_/.\*] escaped as %XX.
const AddressCase kAddresses[] = {
    {"Path", "unix:path=/run/user/1000/bus", {{"/run/user/1000/bus", false}}},
    {"AbstractWithGuid", "unix:abstract=/tmp/dbus-Xq3,guid=0f3e", {{"/tmp/dbus-Xq3", true}}},
    {"KeyAfterGuidEscaped", "unix:guid=0f3e,path=/tmp/a%20b%2cc", {{"/tmp/a b,c", false}}},
    {"TcpEntrySkipped", "tcp:host=localhost,port=4711;unix:path=/s", {{"/s", false}}},
    {"TwoEntries", "unix:path=/a;unix:abstract=b", {{"/a", false}, {"b", true}}},
    {"Autolaunch", "autolaunch:", {}},
    {"TcpOnly", "tcp:host=localhost,port=4711", {}},
    {"BrokenEscape", "unix:path=/bus%2", {}},
    {"BadEscapeDigit", "unix:path=/bus%zz", {}},
    {"NoSocketKey", "unix:tmpdir=/tmp", {}},
};

class Addresses : public testing::TestWithParam<AddressCase> {};

TEST_P(Addresses, NameTheirUnixSockets) {
  EXPECT_EQ(UnixSocketsOf(GetParam().address), GetParam().sockets) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(BusSocket, Addresses, testing::ValuesIn(kAddresses),
                         [](const auto& info) { return std::string(info.param.name); });

// An environment variable set or unset for one test.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) before_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~Variable() {
    if (before_)
      setenv(name_, before_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> before_;
};

// A listening unix socket in a folder of its own; the kernel takes connections to it whether
// or not anyone accepts them.
class Listener {
 public:
  Listener() {
    char folder[] = "/tmp/tm-bus-XXXXXX";
    folder_ = mkdtemp(folder);
    path_ = folder_ + "/bus";
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path_.c_str(), sizeof(address.sun_path) - 1);
    EXPECT_EQ(bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    EXPECT_EQ(listen(fd_, 4), 0);
  }
  ~Listener() {
    if (server_.joinable()) server_.join();
    close(fd_);
    std::filesystem::remove_all(folder_);
  }
  const std::string& Folder() const { return folder_; }
  BusSocket Socket() const { return {path_, false}; }

  // Accepts one connection and hands it the client's first words.
  void Serve(std::function<void(int connection, const std::string& words)> answer) {
    server_ = std::thread([this, answer] {
      const int connection = accept(fd_, nullptr, nullptr);
      char words[256] = {};
      const ssize_t size = read(connection, words, sizeof(words));
      answer(connection, std::string(words, size > 0 ? size : 0));
      close(connection);
    });
  }

 private:
  std::string folder_, path_;
  int fd_ = -1;
  std::thread server_;
};

// A client's first words: a zero byte, then AUTH EXTERNAL with its user id's decimal digits
// written in hexadecimal.
std::string ExpectedFirstWords() {
  std::string hex;
  for (const char digit : std::to_string(getuid())) hex += "3" + std::string(1, digit);
  return std::string(1, '\0') + "AUTH EXTERNAL " + hex + "\r\n";
}

TEST(BusSocket, ABusThatAnswersItsFirstWordsAnswers) {
  Listener bus;
  std::string heard;
  bus.Serve([&heard](int connection, const std::string& words) {
    heard = words;
    const char reply[] = "OK 0f3e7c5d0a1b2c3d4e5f60718293a4b5\r\n";
    EXPECT_GT(write(connection, reply, sizeof(reply) - 1), 0);
  });
  EXPECT_TRUE(AnswersWithin({bus.Socket()}, 5s));
  EXPECT_EQ(heard, ExpectedFirstWords());
}

TEST(BusSocket, ABusThatClosesTheConnectionEndsTheWait) {
  Listener bus;
  bus.Serve([](int, const std::string&) {});
  EXPECT_TRUE(AnswersWithin({bus.Socket()}, 5s));
}

// The connection is taken and nothing comes back: the limit ends the wait, not the bus.
TEST(BusSocket, ASilentBusDoesNotAnswer) {
  Listener bus;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(AnswersWithin({bus.Socket()}, 50ms));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

// Nothing listens at the first socket: a client goes on to the next one, and where none takes
// the connection it has failed at once.
TEST(BusSocket, SocketsNotThereAreGoneByAndFailAtOnce) {
  Listener bus;
  const BusSocket gone{bus.Folder() + "/gone", false};
  EXPECT_FALSE(AnswersWithin({gone, bus.Socket()}, 50ms));
  EXPECT_TRUE(AnswersWithin({gone}, 5s));
}

TEST(BusSocket, TheSessionBusIsTheAddressSetOrTheRuntimeFoldersSocket) {
  Listener runtimeBus;
  const Variable runtime("XDG_RUNTIME_DIR", runtimeBus.Folder().c_str());
  {
    const Variable address("DBUS_SESSION_BUS_ADDRESS", "unix:path=/elsewhere");
    EXPECT_EQ(SessionBusSockets(), (std::vector<BusSocket>{{"/elsewhere", false}}));
  }
  {
    const Variable address("DBUS_SESSION_BUS_ADDRESS", "autolaunch:");
    EXPECT_TRUE(SessionBusSockets().empty());
  }
  const Variable address("DBUS_SESSION_BUS_ADDRESS", nullptr);
  EXPECT_EQ(SessionBusSockets(), (std::vector<BusSocket>{runtimeBus.Socket()}));
  const Variable otherRuntime("XDG_RUNTIME_DIR", "/nonexistent-runtime");
  EXPECT_TRUE(SessionBusSockets().empty());
}

}  // namespace
