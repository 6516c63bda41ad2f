#include "Platform/Scene/Scenes.h"

#include "Platform/Assets/Assets.h"
#include "Platform/Assets/Qml.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Deferred.h"

namespace pw {
namespace {

std::vector<Scene*> s_roots;
Ref<Scene> s_active;
std::uint64_t s_revision = 1;
bool s_hasUnloaded = false;
/// Counts the loads that replace all scenes, so that one made over several frames can tell that another overtook it.
std::uint64_t s_replacingLoads = 0;
SceneDisplay* s_display = nullptr;

} // namespace

PW_QML_TYPE(Scene)

Scene& Scenes::Active() {
    return *s_active;
}

void Scenes::SetActive(Scene& scene) {
    if (std::exchange(s_active, &scene) != &scene)
        LogExceptions([] { ActiveSceneChanged.Raise(); });
}

std::string Scenes::Key(std::string_view name) {
    const auto keys = Assets::KeysIn("Scenes", "/" + std::string(name) + ".qml");
    if (keys.empty())
        throw QmlException("There is no scene '" + std::string(name) + "'.");
    return keys.front();
}

Scene* Scenes::Get(std::string_view name) {
    const auto scene =
        std::ranges::find_if(s_roots, [&](const Scene* root) { return root->_isLoaded && root->Name() == name; });
    return scene != s_roots.end() ? *scene : nullptr;
}

void Scenes::Prepare(std::string_view name) {
    Qml::Compile(Key(name));
}

Scene& Scenes::Load(std::string_view name, LoadSceneMode mode) {
    std::unique_ptr<Scene> created = Qml::Create<Scene>(Key(name));
    Deferred::MakeAll(*created);
    const bool replacesOthers = mode == LoadSceneMode::Single;
    if (replacesOthers) {
        ++s_replacingLoads;
        // Objects that the dying ones create land in the new scene.
        s_active = created.get();
        for (Scene* old : std::vector(s_roots))
            Unload(*old);
    }
    Scene& scene = Add(std::move(created), replacesOthers);
    if (replacesOthers)
        LogExceptions([] { ActiveSceneChanged.Raise(); });
    LogExceptions([&] { SceneLoaded.Raise(scene); });
    return scene;
}

// Making a big scene's objects, destroying the old scene's, running the new one's creation hooks and its `OnStarted`s
// each take a frame's worth of time, so each has a frame of its own, and so has each part that the file defers. Until
// it is added, the new scene is dormant and nothing of it runs.
Task<> Scenes::LoadAsync(std::string name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Additive) {
        co_await NextFrame();
        Load(name, mode);
        co_return;
    }
    const std::uint64_t load = ++s_replacingLoads;
    const auto isOvertaken = [load] { return s_replacingLoads != load; };
    co_await NextFrame();
    if (isOvertaken())
        co_return;
    std::unique_ptr<Scene> created = Qml::Create<Scene>(Key(name));
    // A load that is cancelled after the old scenes went leaves an empty scene active, as before the first load.
    const Finally abandoned([&] {
        if (created && s_active == created.get())
            Add(std::make_unique<Scene>(), true);
    });
    while (Deferred* part = Deferred::Next(*created)) {
        co_await NextFrame();
        if (isOvertaken())
            co_return;
        part->Make();
    }
    co_await NextFrame();
    if (isOvertaken())
        co_return;
    s_active = created.get();
    for (Scene* old : std::vector(s_roots))
        Unload(*old);
    // At the end of the frame, so that the new objects start in the next one.
    co_await NextFrame();
    co_await EndOfFrame();
    // Another load that began meanwhile has replaced this one, which then never shows.
    if (isOvertaken() || s_active != created.get())
        co_return;
    Scene& scene = Add(std::move(created), true);
    LogExceptions([] { ActiveSceneChanged.Raise(); });
    LogExceptions([&] { SceneLoaded.Raise(scene); });
}

Task<> Scenes::UnloadAsync(std::string name) {
    co_await NextFrame();
    Scene* scene = Get(name);
    const auto other = std::ranges::find_if(s_roots, [&](Scene* root) { return root != scene && root->_isLoaded; });
    if (!scene || other == s_roots.end())
        co_return;
    if (scene == s_active)
        SetActive(**other);
    Unload(*scene);
}

Scene& Scenes::Add(std::unique_ptr<Scene> created, bool becomesActive) {
    Scene& scene = *s_roots.emplace_back(created.release());
    if (becomesActive)
        s_active = &scene;
    scene._isSceneRoot = true;
    scene.RefreshActivation();
    return scene;
}

bool Scenes::TakeUnloaded() {
    return std::exchange(s_hasUnloaded, false);
}

void Scenes::Unload(Scene& scene) {
    s_hasUnloaded = true;
    const bool wasLoaded = std::exchange(scene._isLoaded, false);
    const std::string name = scene.Name();
    if (std::ranges::any_of(scene.Children(), &SceneObject::_isKeptAcrossScenes)) {
        // Gathered under one object, so that they go down as a batch just as a whole scene does.
        WorldObject& leaving = WorldObject::Create(name, &scene);
        for (SceneObject* child : std::vector(scene.Children())) {
            if (!child->_isKeptAcrossScenes && child != &leaving)
                child->SetParent(&leaving);
        }
        leaving.DestroyImmediate();
    } else {
        std::erase(s_roots, &scene);
        scene.DestroyImmediate();
    }
    if (wasLoaded)
        LogExceptions([&] { SceneUnloaded.Raise(name); });
}

SceneDisplay* Scenes::Display() {
    return s_display;
}

void Scenes::SetDisplay(SceneDisplay* display) {
    s_display = display;
}

const std::vector<Scene*>& Scenes::Roots() {
    return s_roots;
}

std::uint64_t Scenes::Revision() {
    return s_revision;
}

void Scenes::NoteChange() {
    ++s_revision;
}

void Scenes::Start() {
    Add(std::make_unique<Scene>(), true);
}

void Scenes::DestroyAll() {
    // Newest first, so that the long-lived managers go last. What the dying ones create stays dormant.
    Scene limbo;
    s_active = &limbo;
    while (!s_roots.empty()) {
        Scene* scene = s_roots.back();
        s_roots.pop_back();
        scene->DestroyImmediate();
    }
}

} // namespace pw

#include "moc_Scenes.cpp"
