#pragma once

#include "Platform/Net/NetworkList.h"
#include "Platform/Net/NetworkReference.h"
#include "Scripts/DataManagement/Match/SkimmoMatchDetails.h"
#include "Scripts/DataManagement/Match/SkimmoMatchResult.h"
#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Session/FinishedHole.h"

namespace pw {

class FSM_Machine;
class NetworkPlayer;
class SkimmoNetworkBird;
class SkimmoNetworkGameManager;

/// What all rule sets share: who takes part, the results, the round's clock and the choice of holes. One exists for
/// the length of a match, which in single player is one try at one hole. The server decides and the guests mirror it.
///
/// The bodies are split by duty: `.Rounds` keeps the results, `.Holes` chooses and prepares the levels.
class SkimmoGameTypeManager : public GameTypeManager, public IFinishedHoleSource {
    Q_OBJECT
    Q_PROPERTY(QString serverMachineTemplate MEMBER _serverMachineTemplate REQUIRED)
    Q_PROPERTY(QString clientScreenUITemplate MEMBER _clientScreenUITemplate REQUIRED)

public:
    /// None between matches.
    static Ref<SkimmoGameTypeManager> Singleton() { return GameTypeManager::Singleton<SkimmoGameTypeManager>(); }
    /// The session's.
    static SkimmoMatchDetails& MatchDetails();

    /// Server only. Spawns the rule set of the match's game type; none, with an error, if the scene names none.
    static NetworkObject* SpawnForMatch();

    /// Server time in seconds.
    NetworkVariable<float> RoundStartTime{this, "RoundStartTime"};
    NetworkVariable<float> RoundEndTime{this, "RoundEndTime"};
    NetworkVariable<int> PointsToWinMatch{this, "PointsToWinMatch"};
    /// The birds that were there when the match began. Later ones fly, but get no results.
    NetworkList<NetworkReference<SkimmoNetworkBird>> TrackedBirdsThisMatch{this, "TrackedBirdsThisMatch"};

    Rpc<> RequestMatchResultsRpc{this, SendTo::Server, SentBy::Anyone, &SkimmoGameTypeManager::OnMatchResultsRequested};
    Rpc<std::optional<std::string>> SendMatchResultsRpc{this, SendTo::SpecifiedInParams, SentBy::Server,
                                                        &SkimmoGameTypeManager::OnMatchResultsSent};

    Event<const SkimmoMatchResult&> MatchResultsChangedEvent;

    /// From the kick-off to `EndRound`, which only the server runs.
    bool RoundStarted = false;
    /// From `EndRound` to the next kick-off.
    bool RoundEnded = false;
    bool IsRestarting = false;
    /// True only while the server spawns this.
    bool AllowTracking = false;
    /// Seconds; 0 is no limit.
    float RoundDuration = 0;
    /// Only the server knows these two.
    const Course* CurrentCourse = nullptr;
    const Hole* CurrentHole = nullptr;
    Ref<SceneObject> CurrentHoleObject;
    Ref<SceneObject> ClientScreenUI;

    /// On a guest it has no rounds until the server's have arrived.
    const SkimmoMatchResult& CurrentMatchResults() const { return _currentMatchResults; }
    /// Tells the listeners and, on the server, the guests.
    void SetMatchResults(SkimmoMatchResult results);

    /// 0 outside a round.
    float ElapsedHoleTime() const;
    /// The whole duration outside a round.
    float RoundTimeRemaining() const;

    /// Those of `TrackedBirdsThisMatch` that still exist, in order.
    std::vector<SkimmoNetworkBird*> MatchBirds() const;
    /// None, with a warning, when it is not in the match or no longer exists.
    SkimmoNetworkBird* TryGetTrackedBirdWithNetworkId(ObjectId id) const;
    /// Server only, and only while `AllowTracking`.
    void TrackNewBirdThisMatch(SkimmoNetworkBird& bird);
    void StopTrackingBird(SkimmoNetworkBird& bird);

    std::optional<FinishedHole> GetFinishedHole() const override;
    bool IsGameOver() override;
    /// Fails when the match details name no course or hole that exists.
    Task<std::string> DetermineLevelKeyAsync() override;
    /// A rule set awards the round's points first. Does nothing the second time.
    void EndRound() override;
    /// Covers the screen first. Ignored while a restart is under way.
    void RestartRound() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnSpawnedOnNetwork() override;
    void OnDespawnedFromNetwork() override;
    void OnKickOffPlay() override;

    /// Adds to the bird's round score and total score, without publishing them.
    virtual void AwardScoreToBird(SkimmoNetworkBird& bird, int points);
    virtual void OnHoleLoaded(SceneObject& level);
    virtual void OnClientLoadedHoled(NetworkPlayer* player);
    virtual void OnHoleUnloaded();

    /// Seconds.
    double ServerTime() const;
    bool HasRoundTimedOut() const;
    /// Takes the bird out of play; none if it is not in the match.
    SkimmoNetworkBird* FinishMatchBird(ObjectId id);
    bool HaveAllBirdsFinished() const;
    /// Copies `RoundWinners` into the latest round's result.
    void WriteRoundWinners();
    /// Call after changing `_currentMatchResults` in place.
    void PublishMatchResults();

    SkimmoMatchResult _currentMatchResults;
    /// From 1 at the first kick-off.
    int CurrentRound = 0;
    int MaxPointsPerHole = 1;
    int PointsRemainingThisHole = 0;
    std::vector<Ref<SkimmoNetworkBird>> RoundWinners;

private:
    using BirdListEvent = NetworkListEvent<NetworkReference<SkimmoNetworkBird>>;

    /// Every bird of the session, in the match or not.
    static std::vector<SkimmoNetworkBird*> AllBirds();
    static void DisableAllBirds();

    void BeginMatchOnServer();
    void HookUpMatchListeners();
    void UnhookMatchListeners();
    void OnMatchBirdsChanged(const BirdListEvent& change);
    void OnTrackedSkimmoBirdsChanged(const BirdListEvent& change);
    void OnSkimmoMatchDetailsChanged(const SkimmoMatchDetails& details);
    void OnServerGameStateChanged(ServerStateType serverState);

    void CalculateScoreToWin();
    void BeginRoundResult();
    void StartFinishClocks();
    void OnGhostCupTriggered(SkimmoNetworkBird& bird);
    void OnMatchResultsRequested(RpcSender sender);
    void OnMatchResultsSent(const std::optional<std::string>& text);

    void IdentifySandboxHole();
    const Course& LoadCourse() const;
    const Hole& ChooseHole();
    Task<> RestartBehindCover();

    Template _serverMachineTemplate;
    Template _clientScreenUITemplate;
    Ref<FSM_Machine> _serverMachine;
    /// Those of the course that a random choice has not drawn yet.
    std::vector<const Hole*> AvailableHoles;
};

} // namespace pw
