#pragma once

#include "Platform/Relay/RelayProtocol.h"
#include "Server/Relay/Relay.h"

#include <chrono>

struct _ENetHost;
struct _ENetEvent;

namespace pw::server {

/// What the relay does with its connections, whatever carries them.
class RelayLinks {
public:
    /// From 0 to `Capacity`, and used again once its connection has ended.
    using Slot = std::size_t;
    /// The most that ENet can tell apart.
    static constexpr std::size_t Capacity = 4095;

    virtual void Send(Slot slot, const relay::Message& message, bool isReliable = true) = 0;
    /// Bytes queued for the peer that it has yet to confirm.
    virtual std::size_t Backlog(Slot slot) const = 0;
    /// Once everything sent has arrived.
    virtual void Disconnect(Slot slot) = 0;
    /// At once, and without a report.
    virtual void Drop(Slot slot) = 0;

protected:
    ~RelayLinks() = default;
};

/// The relay's connections, without any notion of lobbies. For one thread at a time.
class RelaySocket final : public RelayLinks {
public:
    class Listener {
    public:
        virtual void OnConnected(Slot slot) = 0;
        virtual void OnReceived(Slot slot, relay::ByteView packet, bool isReliable) = 0;
        /// Also for a connection that was never reported.
        virtual void OnDisconnected(Slot slot) = 0;

    protected:
        ~Listener() = default;
    };

    /// Binds the port, or throws.
    explicit RelaySocket(const RelayOptions& options);

    std::uint16_t Port() const;

    /// Sends what is queued and reports what has arrived, waiting up to that long for something to.
    void Service(Listener& listener, std::chrono::milliseconds patience);
    void Send(Slot slot, const relay::Message& message, bool isReliable = true) override;
    std::size_t Backlog(Slot slot) const override { return _backlogs[slot]; }
    void Disconnect(Slot slot) override;
    void Drop(Slot slot) override;

private:
    void Report(Listener& listener, const _ENetEvent& event);

    /// Before the host, whose packets count themselves out of it as they go.
    std::vector<std::size_t> _backlogs = std::vector<std::size_t>(Capacity);
    std::unique_ptr<_ENetHost, void (*)(_ENetHost*)> _host;
    std::chrono::steady_clock::time_point _lastBounded;
};

} // namespace pw::server
