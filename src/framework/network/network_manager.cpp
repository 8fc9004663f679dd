#include "framework/network/network_manager.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_fields.h"
#include "framework/core/guard.h"
#include "framework/log/log.h"

namespace fw {

NetworkChannel::~NetworkChannel() {
  if (socket_ >= 0) ::close(socket_);
}

void NetworkChannel::Fail(const std::string& error) {
  pendingErrors_.push_back(error);
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
  state_ = State::Closed;
  outgoing_.clear();
}

bool NetworkChannel::Connect(const std::string& ipAddress, int port) {
  Close();
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  std::string service = std::to_string(port);
  if (port <= 0 || port > 65535 ||
      ::getaddrinfo(ipAddress.c_str(), service.c_str(), &hints, &found) != 0 || !found) {
    Fail("Address '" + ipAddress + ":" + service + "' is not a numeric address and port.");
    return false;
  }
  socket_ = ::socket(found->ai_family, SOCK_STREAM, 0);
  if (socket_ < 0) {
    ::freeaddrinfo(found);
    Fail(std::string("Can not make a socket: ") + std::strerror(errno));
    return false;
  }
  ::fcntl(socket_, F_SETFL, ::fcntl(socket_, F_GETFL, 0) | O_NONBLOCK);
  int r = ::connect(socket_, found->ai_addr, found->ai_addrlen);
  ::freeaddrinfo(found);
  if (r != 0 && errno != EINPROGRESS) {
    Fail(std::string("Can not connect: ") + std::strerror(errno));
    return false;
  }
  state_ = State::Connecting;
  return true;
}

bool NetworkChannel::Send(std::string_view bytes) {
  if (state_ == State::Closed) return false;
  outgoing_.append(bytes);
  return true;
}

void NetworkChannel::Close() {
  bool wasOpen = state_ != State::Closed;
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
  state_ = State::Closed;
  outgoing_.clear();
  if (wasOpen && onClosed)
    Guard("Network channel '" + name_ + "' closed", [&] { onClosed(*this); });
}

void NetworkChannel::Update() {
  for (const std::string& error : pendingErrors_) {
    if (onError)
      Guard("Network channel '" + name_ + "' error", [&] { onError(*this, error); });
    else
      Log::Warning("Network channel '{0}' error: {1}", name_, error);
  }
  pendingErrors_.clear();
  if (socket_ < 0) return;
  pollfd p{socket_, short(POLLIN | POLLOUT), 0};
  if (::poll(&p, 1, 0) < 0) return;
  if (state_ == State::Connecting) {
    if (!(p.revents & (POLLOUT | POLLERR | POLLHUP))) return;
    int soError = 0;
    socklen_t len = sizeof(soError);
    ::getsockopt(socket_, SOL_SOCKET, SO_ERROR, &soError, &len);
    if (soError != 0) {
      Fail(std::string("Can not connect: ") + std::strerror(soError));
      return Update();  // report it now
    }
    state_ = State::Connected;
    if (onConnected)
      Guard("Network channel '" + name_ + "' connected", [&] { onConnected(*this); });
    if (socket_ < 0) return;
  }
  while (!outgoing_.empty()) {
    ssize_t n = ::send(socket_, outgoing_.data(), outgoing_.size(), MSG_NOSIGNAL);
    if (n <= 0) break;
    sent_ += n;
    outgoing_.erase(0, size_t(n));
  }
  char buffer[4096];
  std::string arrived;
  for (;;) {
    ssize_t n = ::recv(socket_, buffer, sizeof buffer, 0);
    if (n > 0) {
      arrived.append(buffer, size_t(n));
      continue;
    }
    if (n == 0) {  // the other side closed
      if (!arrived.empty() && onReceived)
        Guard("Network channel received", [&] { onReceived(*this, arrived); });
      received_ += int64_t(arrived.size());
      return Close();
    }
    break;  // EAGAIN or an error; errors surface through the next poll
  }
  if (!arrived.empty()) {
    received_ += int64_t(arrived.size());
    if (onReceived)
      Guard("Network channel '" + name_ + "' received", [&] { onReceived(*this, arrived); });
  }
}

NetworkChannel* NetworkManager::GetNetworkChannel(const std::string& name) const {
  auto it = channels_.find(name);
  return it == channels_.end() ? nullptr : it->second.get();
}

std::vector<NetworkChannel*> NetworkManager::GetAllNetworkChannels() const {
  std::vector<NetworkChannel*> out;
  for (const auto& [name, c] : channels_) out.push_back(c.get());
  return out;
}

NetworkChannel* NetworkManager::CreateNetworkChannel(const std::string& name) {
  if (name.empty() || HasNetworkChannel(name)) {
    Log::Error("Can not create network channel '{0}': the name is empty or taken.", name);
    return nullptr;
  }
  auto& slot = channels_[name];
  slot = std::make_unique<NetworkChannel>(name);
  return slot.get();
}

bool NetworkManager::DestroyNetworkChannel(const std::string& name) {
  return channels_.erase(name) > 0;
}

void NetworkManager::Update(float, float) {
  std::vector<NetworkChannel*> channels = GetAllNetworkChannels();
  for (NetworkChannel* c : channels) c->Update();
}

}  // namespace fw

namespace fw {

void RegisterNetworkComponentType() {
  eng::ComponentRegistry::Register(
      "NetworkComponent", [](eng::GameObject& o, eng::FieldReader& read) -> eng::Component* {
        return o.AddComponent<NetworkComponent>();
      });
}

}  // namespace fw
