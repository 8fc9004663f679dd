/*
 * Connects a channel to a real socket on the loopback address and moves it along by calling the
 * manager's Update. The test plays the server itself with plain socket calls, on the same thread
 * as the channel, so a channel call that blocked would hold up both ends. Results arrive through
 * the channel's callbacks, and FramesUntil runs frames until these have set what the test waits
 * for.
 */
#include "framework/network/network_manager.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

// A listening socket on a free local port.
struct Listener {
  int fd = -1;
  int port = 0;
  Listener() {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which lets the system pick a free one; getsockname
    // then tells which.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd, 1);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
  }
  ~Listener() { ::close(fd); }
};

template <class F>
void FramesUntil(fw::NetworkManager& m, F done) {
  // Gives up after 300 rounds of at least 5 ms, about 1.5 s, so a lost event fails the test
  // instead of hanging it.
  for (int i = 0; i < 300 && !done(); ++i) {
    m.Update(0.01f, 0.01f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

TEST(NetworkManager, AChannelConnectsSendsAndReceivesWithoutBlocking) {
  Listener listener;
  fw::NetworkManager manager;
  fw::NetworkChannel* channel = manager.CreateNetworkChannel("Game");
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(manager.CreateNetworkChannel("Game"), nullptr);
  bool connected = false, closed = false;
  std::string got;
  channel->onConnected = [&](fw::NetworkChannel&) { connected = true; };
  // Appends, because TCP may deliver the bytes in several pieces.
  channel->onReceived = [&](fw::NetworkChannel&, const std::string& bytes) { got += bytes; };
  channel->onClosed = [&](fw::NetworkChannel&) { closed = true; };
  ASSERT_TRUE(channel->Connect("127.0.0.1", listener.port));
  // Sending before the connection is reported is allowed; the bytes wait until SendingBytes drops
  // to 0.
  EXPECT_TRUE(channel->Send("ping"));
  FramesUntil(manager, [&] { return connected && channel->SendingBytes() == 0; });
  ASSERT_TRUE(connected);
  int peer = ::accept(listener.fd, nullptr, nullptr);
  char buffer[8] = {};
  ASSERT_EQ(::recv(peer, buffer, 4, 0), 4);
  EXPECT_EQ(std::string(buffer, 4), "ping");
  ::send(peer, "pong", 4, 0);
  ::close(peer);
  FramesUntil(manager, [&] { return closed; });
  EXPECT_EQ(got, "pong");
  EXPECT_TRUE(closed);
}

TEST(NetworkManager, NamesAndRefusedConnectionsAreReportedAsErrors) {
  fw::NetworkManager manager;
  fw::NetworkChannel* channel = manager.CreateNetworkChannel("Game");
  std::vector<std::string> errors;
  channel->onError = [&](fw::NetworkChannel&, const std::string& e) { errors.push_back(e); };
  EXPECT_FALSE(channel->Connect("example.com", 80));  // no blocking name lookups
  int port;
  {
    // Closed at the end of the block, which leaves a port number where nothing listens.
    Listener closedSoon;
    port = closedSoon.port;
  }
  channel->Connect("127.0.0.1", port);
  FramesUntil(manager, [&] { return errors.size() >= 2; });
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("example.com"), std::string::npos);
  EXPECT_FALSE(channel->Connected());
}

}  // namespace
