#pragma once

#include "Scripts/DataManagement/Match/SkimmoMatchDetails.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"

namespace pw {

struct HoleDefinition;

struct HeadlessOptions {
    std::size_t Birds = 1;
    /// How many records the host keeps, as a guest would. Replays and look-aheads need some.
    std::size_t HistoryLength = 0;
    /// In single player, a bird that dies before its first landing does not come back.
    SkimmoGameModeType GameMode = SkimmoGameModeType::FriendlyMatch;
    SkimmoGameType GameType = SkimmoGameType::LowestFlaps;
    /// Lets guests join. Their messages are read in the engine's frames, which also tick: use those in place of `Step`.
    std::shared_ptr<Transport> GuestTransport;
    /// Gives each bird a drawn one, in a program that can draw.
    Template Avatar;
};

/// The real game loop on one hole, with no window or match rules, and birds that a script flies.
/// It needs an `Engine`, and there can be one at a time. The birds start on the tee, in play; the first is the host's
/// own and the others have no player.
class HeadlessHost {
public:
    /// A moment to come back to.
    struct Snapshot {
        SkimmoGameTickRecord Record;
        std::vector<FlapInput::State> HeldButtons;
        /// Of each bird: a death soon after another counts as the same one, and costs no stroke.
        std::vector<std::optional<int>> LastKilledTicks;
    };

    explicit HeadlessHost(std::shared_ptr<const HoleDefinition> hole, HeadlessOptions options = {});
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    SkimmoNetworkGameManager& Game() const { return *_game; }
    SkimmoNetworkBird& Bird(std::size_t index = 0) const { return *_birds.at(index); }
    std::size_t BirdCount() const { return _birds.size(); }
    /// The tick that the world stands at.
    int Tick() const { return _game->CurrentlySimulatingTick(); }
    SkimmoGameTickRecord Record() const { return _game->CreateTickRecord(Tick()); }

    /// From the next tick on, that bird holds exactly these buttons.
    void Hold(FlapInput::State buttons, std::size_t bird = 0);
    FlapInput::State HeldButtons(std::size_t bird = 0) const { return _heldButtons.at(bird); }
    /// Puts a bird in the air, in play, whatever state it was in.
    void Launch(Vec2 position, Vec2 velocity = {}, std::size_t bird = 0);

    /// Runs ticks and nothing else: no frame passes, so no timed routine moves on.
    void Step(int ticks = 1);

    /// Take it right after a `Step`: inputs for later ticks are not part of it.
    Snapshot Save() const;
    /// Goes to any snapshot, earlier or later. For a host that keeps no history.
    void Restore(const Snapshot& snapshot);

private:
    void StartHost(const HeadlessOptions& options);
    void AddBirds(std::size_t count);

    Ref<SceneObject> _root;
    Ref<NetworkManager> _network;
    Ref<SkimmoNetworkGameManager> _game;
    std::vector<Ref<SkimmoNetworkBird>> _birds;
    std::vector<FlapInput::State> _heldButtons;
    int _nextInputId = 1;
};

} // namespace pw
