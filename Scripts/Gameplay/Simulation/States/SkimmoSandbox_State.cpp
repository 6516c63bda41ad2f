/*
 * Hosts a local match on a single hole that is loaded beforehand and built into the game scene
 * once that scene appears. SetLevel must come first, since QuickLaunchSandbox throws without a
 * level.
 */
#include "Scripts/Gameplay/Simulation/States/SkimmoSandbox_State.h"

#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/DataManagement/Match/SkimmoMatchDetails.h"
#include "Scripts/Framework/Session/ClientSessionManager.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleBuilder.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleFile.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Infrastructure/Serialization/SkimmoSerialization.h"

namespace pw {

PW_QML_TYPE(SkimmoSandbox_State)

void SkimmoSandbox_State::SetLevel(const std::string& keyOrPath) {
    // A key known to the database gives its file; anything else is taken as a path.
    _level = LoadHole(LevelDatabase::TryGetLevelFile(keyOrPath).value_or(keyOrPath));
    // The rules and the music recognise one of the game's own holes by this name.
    const Hole* hole = LevelDatabase::TryGetHole(keyOrPath, true);
    // Index 3 of a course with the ID Forest gives "Forest-3".
    _levelName = hole ? fmt::format("{0}-{1}", hole->CourseID, hole->Index) : "Sandbox";
}

void SkimmoSandbox_State::QuickLaunchSandbox() {
    if (!_level)
        throw InvalidOperationException("The sandbox has no level.");
    // Subscribed before hosting, so that the game scene's arrival is not missed.
    Scenes::SceneLoaded.Subscribe(this, &SkimmoSandbox_State::PlaceLevel);
    const SkimmoMatchDetails details = SkimmoMatchDetails::CreateSandboxDetails();
    ClientSessionManager::Singleton()->HostLocally(SkimmoSerialization::SerializeJObject(details));
}

void SkimmoSandbox_State::PlaceLevel(Scene& scene) {
    auto* game = scene.GetComponentInChildren<SkimmoNetworkGameManager>();
    if (!game)
        return;
    // Scenes without a game manager are passed over and the wait goes on. After the first match,
    // later scenes must not get a second copy of the hole.
    Scenes::SceneLoaded.Unsubscribe(this);
    BuildHole(_level, &game->LevelAnchor()).SetName(_levelName);
    game->SetKickOffPlayTick(0);
}

} // namespace pw

#include "moc_SkimmoSandbox_State.cpp"
