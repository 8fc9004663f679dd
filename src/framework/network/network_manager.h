#pragma once
// Network channels: named TCP connections that never block the frame. Connect takes a numeric
// IPv4 or IPv6 address (no name lookup, which would block); sending is queued and written in the
// manager's update, which also reads what arrived and reports it through the channel's handlers.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/framework_component.h"
#include "framework/core/framework_module.h"

namespace fw {

class NetworkChannel {
 public:
  explicit NetworkChannel(std::string name) : name_(std::move(name)) {}
  ~NetworkChannel();
  NetworkChannel(const NetworkChannel&) = delete;
  NetworkChannel& operator=(const NetworkChannel&) = delete;

  const std::string& Name() const { return name_; }
  bool Connected() const { return state_ == State::Connected; }
  bool Connecting() const { return state_ == State::Connecting; }
  size_t SendingBytes() const { return outgoing_.size(); }
  int64_t SentBytes() const { return sent_; }
  int64_t ReceivedBytes() const { return received_; }

  // Handlers, run from the manager's update.
  std::function<void(NetworkChannel&)> onConnected;
  std::function<void(NetworkChannel&)> onClosed;
  std::function<void(NetworkChannel&, const std::string& error)> onError;
  std::function<void(NetworkChannel&, const std::string& bytes)> onReceived;

  // False (and onError later) for an address that is not numeric or a socket that can not be made.
  bool Connect(const std::string& ipAddress, int port);
  // Queued while connecting; false when closed.
  bool Send(std::string_view bytes);
  void Close();
  void Update();

 private:
  enum class State { Closed, Connecting, Connected };
  void Fail(const std::string& error);
  std::string name_;
  int socket_ = -1;
  State state_ = State::Closed;
  std::string outgoing_;
  int64_t sent_ = 0;
  int64_t received_ = 0;
  std::vector<std::string> pendingErrors_;
};

class NetworkManager : public FrameworkModule {
 public:
  int Priority() const override { return ModulePriority::Network; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override { channels_.clear(); }

  int NetworkChannelCount() const { return int(channels_.size()); }
  bool HasNetworkChannel(const std::string& name) const { return channels_.count(name) > 0; }
  NetworkChannel* GetNetworkChannel(const std::string& name) const;
  std::vector<NetworkChannel*> GetAllNetworkChannels() const;
  // Null (logged) when the name is empty or taken.
  NetworkChannel* CreateNetworkChannel(const std::string& name);
  bool DestroyNetworkChannel(const std::string& name);

 private:
  std::map<std::string, std::unique_ptr<NetworkChannel>> channels_;
};

class NetworkComponent : public FrameworkComponent {
 public:
  std::string_view TypeName() const override { return "NetworkComponent"; }
  NetworkManager& Manager() const { return ModuleRegistry::Get<NetworkManager>(); }
  int NetworkChannelCount() const { return Manager().NetworkChannelCount(); }
  bool HasNetworkChannel(const std::string& name) const {
    return Manager().HasNetworkChannel(name);
  }
  NetworkChannel* GetNetworkChannel(const std::string& name) const {
    return Manager().GetNetworkChannel(name);
  }
  std::vector<NetworkChannel*> GetAllNetworkChannels() const {
    return Manager().GetAllNetworkChannels();
  }
  NetworkChannel* CreateNetworkChannel(const std::string& name) {
    return Manager().CreateNetworkChannel(name);
  }
  bool DestroyNetworkChannel(const std::string& name) {
    return Manager().DestroyNetworkChannel(name);
  }
};

// Template type "NetworkComponent" (no fields).
void RegisterNetworkComponentType();

}  // namespace fw
