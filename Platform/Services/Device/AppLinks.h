#pragma once

#include "Platform/Core/Event.h"

#include <memory>
#include <string>

class QLocalServer;

namespace pw {

/// The links that open the game. On a desktop a link is an argument of the program, and a second copy on the same data
/// folder passes it to the first over a socket that only this user can reach.
class AppLinks {
public:
    /// For a link that arrives while the game runs. It may be any text at all.
    static inline Event<const std::string&> LinkOpened;

    /// The link that was opened last, or else the one that launched the game. Empty if there is none.
    static const std::string& Current();
    /// False if no game runs on this data folder.
    static bool HandToRunningGame(const std::string& link);

    /// Takes links for as long as it lives, unless another game on this data folder already does.
    explicit AppLinks(std::string launchLink);
    ~AppLinks();

private:
    void Accept();

    std::unique_ptr<QLocalServer> _server;
};

} // namespace pw
