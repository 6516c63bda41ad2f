/*
 * Swaps one level for another, or adopts the one already in a sandbox scene. ReplaceLevel covers
 * the screen on a client, removes the old level, has the server tell the guests to load the new
 * one, and builds it once the old objects are gone. Both ways end in LevelLoaded, which announces
 * the level and, on a client, starts the wait that uncovers the screen. At most one level change
 * and one uncovering are kept running: a new one cancels the last.
 */
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"

#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/DataManagement/Match/SkimmoMatchDetails.h"
#include "Scripts/Gameplay/Simulation/Bird/IClientBird.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleBuilder.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleFile.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkPlayer.h"
#include "Scripts/Gameplay/Simulation/Nodes/LevelManager.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"

namespace pw {

namespace {

// The cover refuses to move while it is moving, so whoever needs it to waits for their turn.
Wait CoverIsStill() {
    return WaitUntil([] { return !TransitionManager::IsTransitioning(); });
}

void ClearCover() {
    if (TransitionManager* cover = TransitionManager::Instance())
        cover->Clear();
}

} // namespace

void SkimmoNetworkGameManager::LoadLevel(std::string levelName) {
    _levelChange.Cancel();
    if (MatchDetails().IsSandbox && !_levelAnchor->Children().empty())
        AdoptSandboxLevel(*_levelAnchor->Children().front());
    else
        _levelChange = ReplaceLevel(std::move(levelName));
}

void SkimmoNetworkGameManager::AdoptSandboxLevel(SceneObject& level) {
    const std::string name = level.Name();
    // The part before the first dash names the course: "Meadow-03" gives "Meadow". A name without
    // a dash is used whole.
    CourseMusicRequestedEvent.Raise(name.substr(0, name.find('-')));
    LevelLoaded(level, name);
}

Task<> SkimmoNetworkGameManager::ReplaceLevel(std::string levelName) {
    // Before the first wait, or the lobby would start the next hole on the readiness of the last.
    ResetReadiness();
    CancelRequestedSimulations();
    if (IsClient() && TransitionManager::Instance()) {
        // Otherwise the pending wait could open the cover again while the level is being swapped.
        _uncovering.Cancel();
        co_await CoverIsStill();
        // When the screen is already covered, as when one load follows hard on another, there is
        // nothing to fade in.
        if (!TransitionManager::IsWaitingForFadeOut())
            co_await TransitionManager::Instance()->FadeInAsync();
    }

    UnloadLevel();
    CurrentLevelName = levelName;
    if (IsServer()) {
        // Players may have become ready while the cover was closing, so readiness is cleared once
        // more before the guests are told.
        ResetReadiness();
        SendLoadLevelRpc(levelName, AllGuests());
    }
    LevelMusicRequestedEvent.Raise(levelName);

    // The old level holds its terrain ids and its colliders until it is really gone.
    do
        co_await NextFrame();
    while (!_levelAnchor->Children().empty());
    if (SceneObject* level = TryBuildLevel(levelName)) {
        LevelLoaded(*level, levelName);
    } else {
        // Nothing will start WaitForVisuals for a level that failed, so the cover has to be
        // removed here.
        ClearCover();
        ExitGame();
    }
}

void SkimmoNetworkGameManager::ResetReadiness() {
    if (!IsServer())
        return;
    for (const ClientId clientId : Network()->ConnectedClientsIds()) {
        // Spectators count as ready from the start, so that nobody waits for them.
        if (auto* player = GetPlayerComponent<SkimmoNetworkPlayer>(clientId))
            player->IsReady.SetValue(player->IsSpectating.Value());
    }
}

void SkimmoNetworkGameManager::UnloadLevel() {
    // The pointer is emptied before anything else happens, so a second call does nothing and
    // raises no second event.
    if (SceneObject* level = std::exchange(_currentLevelObject, nullptr)) {
        level->Destroy();
        CancelRequestedSimulations();
        LevelUnloadedEvent.Raise();
    }
}

// Null both for a level without a file and for one whose loading or building throws; either way
// the reason is logged.
SceneObject* SkimmoNetworkGameManager::TryBuildLevel(const std::string& levelName) {
    try {
        if (const auto file = LevelDatabase::TryGetLevelFile(levelName))
            return &BuildHole(LoadHole(*file), _levelAnchor);
        Log::Error("Failed loading level {0}", levelName);
    } catch (const std::exception& error) {
        Log::Error("Failed loading level {0}: {1}", levelName, error.what());
    }
    return nullptr;
}

void SkimmoNetworkGameManager::LevelLoaded(SceneObject& level, const std::string& levelName) {
    _currentLevelObject = &level;
    // Still empty when a sandbox level is adopted, as ReplaceLevel sets the name before it builds.
    if (CurrentLevelName.empty())
        CurrentLevelName = levelName;
    // Settled before LevelLoadedEvent, so that its listeners find the component in place.
    if (!LevelManager::Current()) {
        Log::Warning("{0} is missing a LevelManager component! Probably needs to be reimported. Adding temporary "
                     "component...",
                     level.Name());
        level.AddComponent<LevelManager>();
    }

    LevelLoadedEvent.Raise(level);
    if (IsClient()) {
        ReportClientLoadedLevelRpc();
        _uncovering.Cancel();
        _uncovering = WaitForVisuals();
    }
}

Task<> SkimmoNetworkGameManager::WaitForVisuals() {
    try {
        // Waits at least one frame, then until the local bird and camera are ready and the cover
        // has come to rest.
        do
            co_await NextFrame();
        while (!AreVisualsReady() || TransitionManager::IsTransitioning());
        if (TransitionManager::Instance() && TransitionManager::IsWaitingForFadeOut())
            co_await TransitionManager::Instance()->FadeOutAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
        // A failure must not leave the player behind a closed cover.
        ClearCover();
    }
}

bool SkimmoNetworkGameManager::AreVisualsReady() const {
    const SkimmoNetworkBird* bird = FindLocalNetworkBird();
    // Without a camera check installed, the camera counts as ready. Without a local bird, the
    // answer stays no.
    if (!bird || (_isCameraReady && !_isCameraReady()))
        return false;
    const IClientBird* drawnBird = bird->ClientBird();
    // A player who comes back may find the bird in the cup, where it stays out of sight until the next hole.
    return !drawnBird || drawnBird->IsVisible() || bird->IsStateFlagSet(GameState::FINISHED);
}

} // namespace pw
