#pragma once

#include "Platform/Core/Task.h"
#include "Platform/Scene/WorldObject.h"

namespace pw {

/// The root of a file in Assets/Scenes/. Its name is the file's.
class Scene : public WorldObject {
    Q_OBJECT

public:
    using WorldObject::WorldObject;

private:
    friend class Scenes;
    /// An unloaded scene lingers for as long as it holds objects that were kept: their bindings live in it.
    bool _isLoaded = true;
};

enum class LoadSceneMode { Single, Additive };

/// Where the scenes are drawn, if anywhere. The first drawing of a big scene takes several frames' worth of time, so
/// one that is loaded behind a cover can be held back and shown a part a frame.
class SceneDisplay {
public:
    virtual ~SceneDisplay() = default;
    /// Stops drawing the world and what the scene shows now.
    virtual void Hold(Scene& scene) = 0;
    /// Stops drawing the world alone, as when a hole is made in a scene that is already shown. False if it was held.
    virtual bool HoldWorld() = 0;
    /// Takes what is held a part further, the world first and then the canvases front to back: each part is first
    /// prepared, drawn where the cover hides it, and shown whole a call later. False once nothing is held or prepared.
    virtual bool ShowMore() = 0;
    virtual void ShowAll() = 0;
};

/// The loaded scenes. A scene is named by its file, whichever folder below Assets/Scenes/ that lies in.
class Scenes {
public:
    /// Raised after the new scene's creation hooks.
    static inline Event<> ActiveSceneChanged;
    static inline Event<Scene&> SceneLoaded;
    static inline Event<const std::string&> SceneUnloaded;

    /// Where new objects go. Before the first load it is an empty scene without a name.
    static Scene& Active();
    static void SetActive(Scene& scene);
    /// None if it is not loaded.
    static Scene* Get(std::string_view name);

    /// The asset key of the scene's file. Throws `QmlException` if there is none.
    static std::string Key(std::string_view name);
    /// Parses the scene's file, so that loading it is quick. Throws `QmlException`.
    static void Prepare(std::string_view name);
    /// `Single` replaces all loaded scenes. Throws `QmlException`, and then nothing has changed.
    static Scene& Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads from the next frame on. `Single` makes the new scene in one frame and each of its `Deferred` parts in a
    /// frame of its own, unloads the others in the next, and adds it at the end of the one after, where its creation
    /// hooks run, so that it starts in the frame after that; `Additive` loads in the next frame. Fails with
    /// `QmlException`, and then nothing has changed. When another load that replaces all scenes begins before this one
    /// is added, this one completes without it, and none of its hooks runs.
    static Task<> LoadAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloads in the next frame, unless it is the only scene.
    static Task<> UnloadAsync(std::string name);

    /// The first T on an active object. This walks every scene: keep the result.
    template <class T>
    static T* Find(bool includeInactive = false) {
        for (const Scene* scene : Roots()) {
            if (T* match = scene->GetComponentInChildren<T>(includeInactive))
                return match;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<T*> FindAll(bool includeInactive = false) {
        std::vector<T*> found;
        for (const Scene* scene : Roots()) {
            const std::vector<T*> matches = scene->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), matches.begin(), matches.end());
        }
        return found;
    }

    /// None without a screen.
    static SceneDisplay* Display();
    static void SetDisplay(SceneDisplay* display);

    /// Oldest first, with the unloaded scenes that still hold kept objects.
    static const std::vector<Scene*>& Roots();
    /// Changes whenever a search could give another result.
    static std::uint64_t Revision();

private:
    friend class Engine;
    friend class SceneObject;

    static Scene& Add(std::unique_ptr<Scene> scene, bool becomesActive);
    static void Unload(Scene& scene);
    /// Whether a scene was unloaded since the last call.
    static bool TakeUnloaded();
    static void NoteChange();
    static void Start();
    static void DestroyAll();
};

} // namespace pw
