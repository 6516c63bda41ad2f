#pragma once

#include "Platform/Net/NetworkIds.h"
#include "Platform/Net/Wire.h"

#include <functional>
#include <tuple>

namespace pw {

class NetworkComponent;

enum class SendTo {
    /// On the server itself, the call runs at once.
    Server,
    /// Every guest; never the host.
    NotServer,
    /// The clients in the call's `RpcParams`. If the host is among them, it runs the call at once.
    SpecifiedInParams,
};

/// Who may make a call. The server always may; a call from anyone not allowed is dropped.
/// Guests can only ever reach the server.
enum class SentBy { Server, Owner, Anyone };

struct RpcParams {
    std::vector<ClientId> Targets;
};

/// A handler that wants to know who called takes this as an extra, last parameter.
struct RpcSender {
    ClientId Id = ServerClientId;
};

class RpcBase {
public:
    RpcBase(const RpcBase&) = delete;
    RpcBase& operator=(const RpcBase&) = delete;

protected:
    using Receiver = std::function<void(ByteReader&, RpcSender)>;

    RpcBase(NetworkComponent* owner, SendTo target, SentBy senders, Receiver receiver);
    ~RpcBase() = default;

    void Send(ByteView arguments, const RpcParams& params) const;

private:
    friend class Replicator;

    NetworkComponent& _owner;
    SendTo _target;
    SentBy _senders;
    Receiver _receiver;
};

/// A reliable remote call, declared as a field of a network component and made like a function:
///
///     Rpc<int> SendScoreRpc{this, SendTo::NotServer, SentBy::Server, &Board::OnScore};
///     SendScoreRpc(3);
///
/// The handler runs only once all of its arguments have been read. A call does nothing while the component is not
/// spawned.
template <typename... Args>
class Rpc final : public RpcBase {
public:
    template <typename Owner, typename Handler>
    Rpc(Owner* owner, SendTo target, SentBy senders, Handler handler)
        : RpcBase(owner, target, senders, [owner, handler](ByteReader& reader, RpcSender sender) {
              // Braces read the arguments from left to right.
              std::tuple<Args...> arguments{reader.Read<Args>()...};
              reader.ExpectEnd();
              std::apply(
                  [&](Args&... values) {
                      if constexpr (std::is_invocable_v<Handler, Owner*, Args..., RpcSender>)
                          std::invoke(handler, owner, std::move(values)..., sender);
                      else
                          std::invoke(handler, owner, std::move(values)...);
                  },
                  arguments);
          }) {}

    void operator()(const Args&... arguments, const RpcParams& params = {}) const {
        ByteWriter writer;
        (writer.Write(arguments), ...);
        Send(writer.Data(), params);
    }
};

} // namespace pw
