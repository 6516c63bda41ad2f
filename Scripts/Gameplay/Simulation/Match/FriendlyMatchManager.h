#pragma once

#include "Platform/Net/NetworkList.h"
#include "Platform/Net/NetworkReference.h"
#include "Platform/Net/Rpc.h"
#include "Scripts/DataManagement/Match/SkimmoMatchDetails.h"
#include "Scripts/Framework/Network/SingletonNetworkComponent.h"

namespace pw {

class FSM_Machine;
class SkimmoNetworkBird;

enum class FriendlyMatchStateType : std::int32_t {
    /// A guest that has not heard from the server yet.
    Setup,
    /// Everyone flies about in the social level while the host sets up a match.
    Social,
    Play,
};

constexpr FriendlyMatchStateType LastValueOf(FriendlyMatchStateType) {
    return FriendlyMatchStateType::Play;
}

std::string_view ToString(FriendlyMatchStateType state);

/// The game mode of a lobby of friends, which lasts through all of their matches. It tells every peer the phase and
/// the settings, and looks after the birds between matches.
class FriendlyMatchManager : public SingletonNetworkComponent<FriendlyMatchManager> {
    Q_OBJECT
    Q_PROPERTY(QString serverGameTemplate MEMBER _serverGameTemplate REQUIRED)
    Q_PROPERTY(QString clientGameTemplate MEMBER _clientGameTemplate REQUIRED)
    // A program without a window leaves these two out.
    Q_PROPERTY(QString lobbyDetailsUiTemplate MEMBER _lobbyDetailsUiTemplate)
    /// Only the host gets this one.
    Q_PROPERTY(QString standaloneStartUiTemplate MEMBER _standaloneStartUiTemplate)

public:
    /// On every peer, whenever the phase is set.
    static inline Event<FriendlyMatchStateType> FriendlyMatchChangedStateEvent;
    Event<const SkimmoMatchDetails&> MatchDetailsUpdatedEvent;
    /// On the server.
    Event<> StartFriendlyMatchEvent;

    Rpc<FriendlyMatchStateType> SendFriendlyMatchStateRpc{this, SendTo::SpecifiedInParams, SentBy::Server,
                                                          &FriendlyMatchManager::ChangeFriendlyMatchState};
    Rpc<std::optional<std::string>> SendCurrentFriendlyMatchDetailsRpc{this, SendTo::SpecifiedInParams, SentBy::Server,
                                                                       &FriendlyMatchManager::OnMatchDetailsSent};
    /// Only the host may start a match.
    Rpc<> StartFriendlyMatchRpc{this, SendTo::Server, SentBy::Server, &FriendlyMatchManager::StartFriendlyMatch};

    FriendlyMatchStateType CurrentFriendlyMatchState() const { return _currentFriendlyMatchState; }
    /// The server also tells every guest.
    void ChangeFriendlyMatchState(FriendlyMatchStateType newState);

    /// The session's own record. The host edits and then publishes it; a guest's is what the host last published.
    static SkimmoMatchDetails& CurrentMatchDetails();
    /// Makes these the session's details; the server also sends them to every guest.
    void UpdateCurrentMatchDetails(SkimmoMatchDetails details);

    // The host's settings. Each is published at once, and does nothing on another peer.
    void SetGameType(SkimmoGameType gameType);
    void SetMaxPlayers(int maxPlayers);
    /// Without an asset key, each match draws a course. Throws for a key that is no course's.
    void SetCourse(const std::optional<std::string>& courseAssetKey);
    void OnRandomCourseSelectedEvent() { SetCourse(std::nullopt); }

    /// Does nothing during a match, whose rules place the birds.
    void PlaceBirdOnTee(SkimmoNetworkBird& bird) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnSpawnedOnNetwork() override;
    void OnDespawnedFromNetwork() override;
    /// A server that comes back from a long time in the background leaves the game.
    void OnAppFocus(bool hasFocus) override;

    virtual void OnClientConnected(ClientId clientId);
    virtual void OnClientDisconnected(ClientId clientId);

private:
    void SetCurrentFriendlyMatchState(FriendlyMatchStateType state);
    void AddScreen(const Template& screen);
    void EditMatchDetails(const std::function<void(SkimmoMatchDetails&)>& edit);
    void SetClientGameActive(bool isActive);
    void OnMatchDetailsSent(const std::optional<std::string>& text);
    void StartFriendlyMatch();

    void OnHoleLoaded();
    void OnTrackedBirdsChanged(const NetworkListEvent<NetworkReference<SkimmoNetworkBird>>& change);
    void LetFlyFreely(SkimmoNetworkBird& bird) const;

    Template _serverGameTemplate;
    Template _clientGameTemplate;
    Template _lobbyDetailsUiTemplate;
    Template _standaloneStartUiTemplate;
    FriendlyMatchStateType _currentFriendlyMatchState = FriendlyMatchStateType::Setup;
    Ref<FSM_Machine> _serverGame;
    Ref<FSM_Machine> _clientGame;
    std::vector<Ref<SceneObject>> _screens;
    /// Real time; none while the app has the focus.
    std::optional<double> _backgroundedStartTime;
};

} // namespace pw
