#pragma once

#include "Server/Game/Account.h"
#include "Server/Game/Bird.h"

#include <map>

namespace pw::server {

/// The bird parts that a player has discovered or collected. A part never falls back.
class PartsPool {
public:
    /// An account that has never saved one has collected the starter bird.
    static PartsPool Load(const Account& player);
    void Save(Account& player) const;

    void Discover(const std::string& partId);
    void Collect(const Bird& bird);
    bool IsOnlyDiscovered(const std::string& partId) const;

    Json Write() const;

private:
    std::map<std::string, bool> _isCollected;
};

} // namespace pw::server
