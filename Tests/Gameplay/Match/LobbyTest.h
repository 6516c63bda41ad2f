#pragma once

#include "Scripts/Gameplay/Simulation/Match/FriendlyMatchManager.h"
#include "Tests/Gameplay/Match/GameTest.h"

#include <QProcess>
#include <list>

namespace pw {

/// A friendly lobby, as its host sees it.
class LobbyTest : public GameTest {
protected:
    static Ref<FriendlyMatchManager> Lobby() { return FriendlyMatchManager::Singleton(); }
    static SkimmoMatchDetails& Details() { return FriendlyMatchManager::CurrentMatchDetails(); }
    static bool IsInLobbyWith(std::size_t birds);
    static void StartMatch() { Lobby()->StartFriendlyMatchRpc(); }

    /// On loopback, without a relay.
    void HostLobby();
    /// A bird without a player, as after its player has left.
    static SkimmoNetworkBird& AddBird();
    static void FinishIn(SkimmoNetworkBird& bird, int flaps, bool isSwish = false);
};

/// A process holds one game, so each guest is the same test, run again in a process of its own.
class ProcessesTest : public LobbyTest {
protected:
    ~ProcessesTest() override;

    // In the host's process.
    QProcess& StartGuest(const Json& invitation);
    /// Empty if the guest ends without one.
    std::string AwaitReportOf(QProcess& guest);
    void ExpectCleanExit(QProcess& guest);

    // In a guest's process.
    static bool IsGuest();
    static Json Invitation();
    static Json Role() { return Invitation().at("role"); }
    /// One line.
    static void Report(const std::string& text);

    /// Every process keeps to the real clock, however the machine shares its time between them.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition);
    void PlayFor(double seconds);

    std::list<QProcess> Guests;
};

} // namespace pw
