/*
 * Picks a way into the game from the launch options: the sandbox, a LAN match as host or client, a
 * local match on one hole, or the home state. Matches are described by a details object that is
 * serialized and handed to the session manager. As host it can also run a routine that starts
 * matches by itself once enough players are in. Errors thrown on the way end up in OnEnterState,
 * which ends the game with a failure code.
 */
#include "Scripts/Gameplay/Simulation/States/QuickLaunch_State.h"

#include "Platform/Core/Application.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/Framework/Session/ClientSessionManager.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Match/FriendlyMatchManager.h"
#include "Scripts/Infrastructure/Serialization/SkimmoSerialization.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"

#include <QCoreApplication>

namespace pw {

PW_QML_TYPE(QuickLaunch_State)

using SkimmoSerialization::SerializeJObject;

namespace {

// Throws rather than returning nothing, so a mistyped key ends the launch with a message that
// shows the right form.
const Hole& FindHole(const std::string& levelKey) {
    if (const Hole* hole = LevelDatabase::TryGetHole(levelKey, true))
        return *hole;
    throw ArgumentException("There is no hole '" + levelKey + "'. A level key is Courses/<world>/<course>/<number>.");
}

// The common ground for host and client; the host then changes its copy to suit its options.
SkimmoMatchDetails LanMatchDetails() {
    SkimmoMatchDetails details = SkimmoMatchDetails::CreateFriendlyMatchDetails();
    details.GameType = SkimmoGameType::LowestFlaps;
    return details;
}

// Host and client both take the port from GamePort(), so an address is all that has to be given.
void ConnectOnLan(NetworkConnectType role, const std::string& address, const SkimmoMatchDetails& details) {
    ClientSessionManager::Singleton()->ConnectLAN(role, address, ClientSessionManager::GamePort(),
                                                  SerializeJObject(details));
}

// The lobby is checked first, as there may be none yet while the connection is being made. Extra
// players do no harm: for 2, a lobby of 3 counts as gathered.
bool IsLobbyGathered(std::size_t playerCount) {
    const auto lobby = FriendlyMatchManager::Singleton();
    return lobby && lobby->CurrentFriendlyMatchState() == FriendlyMatchStateType::Social &&
           SkimmoNetworkGameManager::Singleton()->Birds().size() >= playerCount;
}

} // namespace

void QuickLaunch_State::OnEnterState() {
    Home_State::OnEnterState();
    // Catches what Launch throws before it returns, such as an unknown hole.
    try {
        Launch(LaunchOptions::Current);
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
        Application::Quit();
        // Quitting alone would tell the shell that all went well.
        QCoreApplication::exit(EXIT_FAILURE);
    }
}

// The first option that is set wins, in this order. Hole comes after Host because a host reads it
// too, as the hole to play on.
void QuickLaunch_State::Launch(const LaunchOptions& options) {
    if (options.Sandbox) {
        _sandboxState->SetLevel(*options.Sandbox);
        Machine().ChangeState(_sandboxState);
    } else if (options.Host) {
        HostOnLan(options);
    } else if (options.Join) {
        ConnectOnLan(NetworkConnectType::Client, *options.Join, LanMatchDetails());
    } else if (options.Hole) {
        const auto details =
            SkimmoMatchDetails::CreateSinglePlayerMatchDetails(FindHole(*options.Hole), SkimmoGameType::LowestFlaps);
        ClientSessionManager::Singleton()->HostLocally(SerializeJObject(details));
    } else {
        Machine().ChangeState(_homeState);
    }
}

// The details must be complete before connecting, since they are serialized at that point. A bad
// hole key so throws before any hosting begins.
void QuickLaunch_State::HostOnLan(const LaunchOptions& options) {
    SkimmoMatchDetails details = LanMatchDetails();
    if (options.Race)
        details.GameType = SkimmoGameType::Race;
    if (options.Hole) {
        const Hole& hole = FindHole(*options.Hole);
        // Both selections are set to Specified, to go with the course and hole filled in below.
        details.CourseSelectionType = details.HoleSelectionType = SkimmoMatchDetails::SelectionType::Specified;
        details.CourseID = hole.CourseID;
        details.HoleIndex = hole.Index;
    }
    ConnectOnLan(NetworkConnectType::Host, *options.Host, details);

    if (options.Players) {
        _startingMatches = StartMatchesWith(*options.Players);
        // Coming home ends the routine, which has no end of its own.
        _homeState->EnterStateEvent.Subscribe(this, [this] { _startingMatches.Stop(); });
    }
}

// Looks once a second, the first time after a second's wait. It goes on after a start, so when the
// lobby is back in its social phase with enough birds, the next match is started as well.
Routine QuickLaunch_State::StartMatchesWith(std::size_t playerCount) {
    constexpr double SecondsBetweenLooks = 1;
    while (true) {
        co_await Delay(SecondsBetweenLooks);
        if (IsLobbyGathered(playerCount))
            FriendlyMatchManager::Singleton()->StartFriendlyMatchRpc();
    }
}

} // namespace pw

#include "moc_QuickLaunch_State.cpp"
