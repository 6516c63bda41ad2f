#pragma once

#include "Platform/Net/RelayTransport.h"
#include "Tests/ServerSupport/ApiClient.h"

namespace pw {

/// A new account that asks for passes to the relay, without a game around it. A refusal throws.
class RelayPlayer : public server::ApiClient {
public:
    struct Lobby {
        RelayPass Pass;
        std::string Code;
    };

    explicit RelayPlayer(std::string url);

    Lobby Host(int mostGuests = 8);
    RelayPass Join(const std::string& code);
};

} // namespace pw
