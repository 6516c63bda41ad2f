#pragma once

#include "Platform/Assets/Assets.h"
#include "Platform/Core/Log.h"

namespace pw {

/// A data asset that exists once, as a QML file in Assets/DataContainers/.
template <class T>
class SingletonAsset : public Asset {
public:
    static inline bool DebugMode = true;

    static Ref<T> Singleton() {
        if (!_instance)
            _instance = LoadFirst();
        if (!_instance && DebugMode)
            Log::Error("SingletonAsset Fail. Could not find SingletonAsset of this type.");
        return _instance;
    }

    static std::string Tag() { return Singleton()->Name() + "~"; }

private:
    static T* LoadFirst() {
        for (const std::string& key : Assets::KeysIn("DataContainers", ".qml")) {
            if (T* asset = dynamic_cast<T*>(&Assets::Load(key)))
                return asset;
        }
        return nullptr;
    }

    static inline Ref<T> _instance;
};

} // namespace pw
