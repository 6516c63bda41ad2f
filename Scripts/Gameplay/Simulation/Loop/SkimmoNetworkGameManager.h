#pragma once

#include "Platform/Net/NetworkList.h"
#include "Platform/Net/NetworkReference.h"
#include "Platform/Services/Device/ScreenSleep.h"
#include "Scripts/Framework/Network/NetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoGameTickRecord.h"

#include <deque>
#include <set>

namespace pw {

class SkimmoNetworkBird;
class SkimmoNetworkPlayer;
struct SkimmoMatchDetails;

/// The camera that follows the local bird. A loaded level stays covered until it has found that bird.
class IBirdCamera {
public:
    virtual bool IsConnectedToBird() const = 0;

protected:
    ~IBirdCamera() = default;
};

/// Runs a match on every peer, single player included.
///
/// Each network tick advances the level's moving parts, then the birds, then physics, and ends in a record. The server
/// never looks back. A guest runs ahead of it, keeps its records, and when one of the server's differs, resets to that
/// and replays to the present. A guest may also look ahead, which it undoes before the real tick.
///
/// The bodies are split by duty: `.Loop`, `.Players` and `.Levels`.
class SkimmoNetworkGameManager : public NetworkGameManager {
    Q_OBJECT
    Q_PROPERTY(float gameTimeScale MEMBER _gameTimeScale)
    Q_PROPERTY(bool shouldForceKeepTickRecordsForDebugging MEMBER ShouldForceKeepTickRecordsForDebugging)
    Q_PROPERTY(QString skimmoNetworkBirdTemplate MEMBER _skimmoNetworkBirdTemplate REQUIRED)
    Q_PROPERTY(QString lowestFlapsGameTypeTemplate MEMBER _lowestFlapsGameTypeTemplate)
    Q_PROPERTY(QString raceGameTypeTemplate MEMBER _raceGameTypeTemplate)
    Q_PROPERTY(QString friendlyMatchGameModeTemplate MEMBER _friendlyMatchGameModeTemplate)
    Q_PROPERTY(QString singleplayerGameModeTemplate MEMBER _singleplayerGameModeTemplate)
    // A scene without a window leaves these two out.
    Q_PROPERTY(QString clientGameTemplate MEMBER _clientGameTemplate)
    Q_PROPERTY(QString avatarTemplate MEMBER _avatarTemplate)

public:
    /// One colour slot for each of the players' palettes.
    static constexpr std::size_t PlayerColourCount = 8;

    /// None outside the game scene.
    static Ref<SkimmoNetworkGameManager> Singleton();
    /// The session's. Throws when there is no session.
    static const SkimmoMatchDetails& MatchDetails();

    // In the order in which one network tick raises them.
    /// Before a catch-up or a look-ahead, with the tick that it starts from.
    Event<int> SimulationStartingEvent;
    /// Before the world is reset to this record.
    Event<const SkimmoGameTickRecord&> TickResetEvent;
    /// For the level's moving parts: the tick, and whether it is being reset to rather than played.
    Event<int, bool> SkimmoWorldTickEvent;
    Event<int> SkimmoGameTickEvent;
    Event<int> SkimmoPostPhysicsEvent;
    /// A look-ahead has reached a tick that was asked for.
    Event<const SkimmoGameTickRecord&> PredictionCompleteEvent;
    /// After the catch-up and the look-ahead, with the record that they reached.
    Event<const SkimmoGameTickRecord&> SimulationCompleteEvent;
    Event<int> SkimmoPreProcessRealTimeTickEvent;

    Event<SceneObject&> LevelLoadedEvent;
    Event<> LevelUnloadedEvent;
    /// The music of this level key is due.
    static inline Event<const std::string&> LevelMusicRequestedEvent;
    /// The music of this course id is due, for a sandbox level that has no key.
    static inline Event<const std::string&> CourseMusicRequestedEvent;

    NetworkList<NetworkReference<SkimmoNetworkBird>> TrackedSkimmoBirds{this, "TrackedSkimmoBirds"};

    Rpc<SkimmoGameTickRecord> EvaluateServerTickRecordRpc{this, SendTo::NotServer, SentBy::Server,
                                                          &SkimmoNetworkGameManager::EvaluateServerTickRecord};
    /// A client may ask only for itself; the host may ask for anyone.
    Rpc<ClientId, std::optional<std::string>> RequestDisconnectClientRpc{
        this, SendTo::Server, SentBy::Anyone, &SkimmoNetworkGameManager::OnDisconnectRequested};

    /// Makes the server keep records too, and every peer only the last `DebugTickRecordLimit`.
    bool ShouldForceKeepTickRecordsForDebugging = false;
    std::size_t DebugTickRecordLimit = 30;

    int TickRate() const { return _tickRate; }
    float GameTimeScale() const { return _gameTimeScale; }
    /// The seconds of physics in one tick.
    float PhysicsDeltaTime() const { return 1.0f / static_cast<float>(_tickRate) * _gameTimeScale; }
    /// The local network tick that is running, or that ran last.
    int PresentTick() const { return _presentTick; }
    /// Differs from the present during a replay or a look-ahead.
    int CurrentlySimulatingTick() const { return _currentlySimulatingTick; }
    bool IsResimulating() const { return _isResimulating; }
    bool PredictionInProgress() const { return _predictionInProgress; }
    bool IsSimulatingPresent() const { return !_isResimulating && !_predictionInProgress; }

    /// The history, oldest first. Empty on a server.
    const std::deque<SkimmoGameTickRecord>& TickRecords() const { return _tickRecords; }
    /// These two give none when the history lacks the tick. The result is good until the history changes.
    const SkimmoGameTickRecord* GetTickRecord(int tick) const;
    const SkimmoBirdTickRecord* GetBirdTickRecordForBirdId(ObjectId birdNetworkId, int tick) const;
    /// The furthest back that a replay can go.
    int OldestUnverifiedTick() const { return _tickRecords.empty() ? _presentTick : _tickRecords.front().tick; }
    bool HasEvaluatedTick(int tick) const { return !_tickRecords.empty() && tick < _tickRecords.front().tick; }
    /// How far in the past another player's bird may be drawn; the history always reaches that far.
    int MaximumRendererBufferTicks() const { return (_tickRate + 1) / 2; }
    /// The recorded ticks, joined by commas.
    std::string DescribeHistory() const;
    void DebugPrintTickRecords() const;

    // Requests, which the next network tick honours.
    void QueueResimulation(int tick);
    void QueuePredictiveSimulation(int tick);
    void QueueTickReset(SkimmoGameTickRecord record);
    /// Queues a reset if this peer's record of the same tick differs, and prunes the history.
    void EvaluateServerTickRecord(SkimmoGameTickRecord serverTickRecord);

    /// One network tick: what was requested, then the present.
    void Tick(int tickNumber) override;
    SkimmoGameTickRecord CreateTickRecord(int tick) const;
    /// Puts the level and the birds back, and leaves the history alone.
    void RestoreWorld(const SkimmoGameTickRecord& record);
    /// Restores the world and makes `record` the newest in the history.
    void ResetToTickRecord(SkimmoGameTickRecord record);
    /// False when the history lacks the tick.
    bool ResetToTick(int tick);

    /// None before it has spawned.
    SkimmoNetworkPlayer* GetLocalNetworkPlayer() const;
    /// Warns when there is none.
    SkimmoNetworkBird* GetLocalNetworkBird() const;
    /// For those who expect that there may be none.
    SkimmoNetworkBird* FindLocalNetworkBird() const;
    /// The tracked birds that are spawned on this peer, in order. A copy, so the caller may despawn them.
    std::vector<SkimmoNetworkBird*> Birds() const;
    void LogTrackedBirds() const;

    // Server only.
    /// Gives the player the bird that they had before, or a new one.
    void CreateBirdForPlayer(SkimmoNetworkPlayer& player);
    /// A bird that is neither tracked nor linked to a player yet.
    SkimmoNetworkBird& SpawnBird(ClientId owner);
    void TrackSkimmoBird(SkimmoNetworkBird& bird);
    void StopTrackingSkimmoBird(SkimmoNetworkBird& bird);
    /// The player cannot come back during this session.
    void KickPlayer(ClientId networkId);
    void KickBirdAndControllingPlayer(SkimmoNetworkBird& bird);
    SkimmoNetworkBird* TryGetNetworkBirdForPlayerId(const std::string& playerId) const;
    /// Empty when the bird is nobody's.
    std::string GetPlayerIdForNetworkBird(const SkimmoNetworkBird& bird) const;

    /// The rules for the match's game type.
    Template DetermineSkimmoGameTypeManager() const;
    const Template& AvatarTemplate() const { return _avatarTemplate; }

    /// Replaces the level behind a covered screen, on the guests too. A later call supersedes one still under way,
    /// and a level that cannot be loaded ends the match.
    void LoadLevel(std::string levelName) override;
    /// Starts simulating a level that has been built under `LevelAnchor`.
    void LevelLoaded(SceneObject& level, const std::string& levelName);
    SceneObject& LevelAnchor() const { return *_levelAnchor; }
    SceneObject* CurrentLevelObject() const { return _currentLevelObject.Get(); }
    bool LevelIsLoaded() const { return static_cast<bool>(_currentLevelObject); }
    /// Called by the scene's camera, if it has one.
    template <std::derived_from<IBirdCamera> Camera>
    void SetCamera(Camera& camera) {
        _isCameraReady = [camera = Ref<Camera>(&camera)] { return !camera || camera->IsConnectedToBird(); };
    }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnSpawnedOnNetwork() override;
    void OnDespawnedFromNetwork() override;
    Template DetermineGameTypeManager() override;
    void ServerFixedUpdate(float) override {}
    void OnConnectionApproval(const ConnectionApprovalRequest& request, ConnectionApprovalResponse& response) override;

private:
    static constexpr int NoTick = std::numeric_limits<int>::max();

    std::optional<SkimmoGameTickRecord> CatchUp();
    void ProcessTick(int tickNumber);
    void CreateAndProcessTickRecord(int tick);
    std::deque<SkimmoGameTickRecord>::const_iterator FindInHistory(int tick) const;
    void RewriteHistory(SkimmoGameTickRecord record);
    void PruneHistory(int verifiedTick);
    void ActOnComparison(TickRecordComparisonResult comparison, SkimmoGameTickRecord serverTickRecord);
    SkimmoGameTickRecord ResimulateFromTick(int tick);
    SkimmoGameTickRecord ResimulateFromTickRecord(SkimmoGameTickRecord record);
    void TickToPresent();
    SkimmoGameTickRecord SimulateToTick(int target);
    void CancelRequestedSimulations();

    void OnTrackedBirdsChanged(const NetworkListEvent<NetworkReference<SkimmoNetworkBird>>& change);
    void OnDisconnectRequested(ClientId disconnectNetworkId, const std::optional<std::string>& reason,
                               RpcSender sender);
    void AssignColour(SkimmoNetworkBird& bird, const std::string& playerId);

    Task<> ReplaceLevel(std::string levelName);
    void AdoptSandboxLevel(SceneObject& level);
    void UnloadLevel();
    SceneObject* TryBuildLevel(const std::string& levelName);
    void ResetReadiness();
    Task<> WaitForVisuals();
    bool AreVisualsReady() const;

    Template _skimmoNetworkBirdTemplate;
    Template _lowestFlapsGameTypeTemplate;
    Template _raceGameTypeTemplate;
    Template _friendlyMatchGameModeTemplate;
    Template _singleplayerGameModeTemplate;
    Template _clientGameTemplate;
    Template _avatarTemplate;

    float _gameTimeScale = 1.5f;
    int _tickRate = 60;
    int _presentTick = 0;
    int _currentlySimulatingTick = 0;
    bool _isResimulating = false;
    bool _predictionInProgress = false;
    std::deque<SkimmoGameTickRecord> _tickRecords;
    std::optional<SkimmoGameTickRecord> _tickRecordToReset;
    int _tickToResim = NoTick;
    std::vector<int> _ticksToPredict;
    /// When a tolerated mismatch stops being tolerated.
    std::optional<int> _forceResimTick;

    std::map<std::string, NetworkReference<SkimmoNetworkBird>> _playerIdToNetworkBirdMap;
    std::set<std::string> _kickedPlayerIds;
    /// The player id in each colour slot; empty where it is free.
    std::array<std::string, PlayerColourCount> _playerColourIdentifiers;

    Ref<SceneObject> _levelAnchor;
    Ref<SceneObject> _currentLevelObject;
    Task<> _levelChange;
    Task<> _uncovering;
    std::function<bool()> _isCameraReady;
    /// For as long as the session runs: nobody touches the screen while watching others play.
    std::optional<ScreenSleepBlocker> _screenSleepBlocker;
};

} // namespace pw
