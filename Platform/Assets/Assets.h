#pragma once

#include "Platform/Core/Exception.h"
#include "Platform/Core/Lifetime.h"
#include "Platform/Core/TypeName.h"

#include <QObject>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

/// Base of data that is written in QML and belongs to no scene: palettes, tuning, tutorials.
class Asset : public QObject, public Mortal {
    Q_OBJECT

public:
    /// The file's name without folder and ending.
    std::string Name() const { return objectName().toStdString(); }

protected:
    /// Runs once the properties are set.
    virtual void OnCreated() {}

private:
    friend class Assets;
};

/// The files shipped with the game. A key is a path below Assets/, such as "Art/Icons/Star.svg"; what the build makes
/// is found the same way below build/Generated/. No key leads outside these.
class Assets {
public:
    static bool Exists(std::string_view key);
    /// Throws `MissingReferenceException` for an unknown key, as do all below.
    static std::filesystem::path Path(std::string_view key);
    static std::filesystem::path FolderPath(std::string_view folder);
    static std::string Read(std::string_view key);

    /// The keys of all files below `folder` that have that ending, sorted.
    static std::vector<std::string> KeysIn(std::string_view folder, std::string_view ending = {});
    /// The keys that match the label's pattern in Labels.json, sorted.
    static std::vector<std::string> KeysWithLabel(std::string_view label);

    /// A QML data asset. It is loaded once and kept for as long as the engine runs.
    static Asset& Load(std::string_view key);

    template <class T>
    static T& Load(std::string_view key) {
        if (T* asset = dynamic_cast<T*>(&Load(key)))
            return *asset;
        throw MissingReferenceException("The asset '" + std::string(key) + "' is no " + TypeName<T>() + ".");
    }

    /// Looks in `folder` before the shipped assets, until the engine ends.
    static void AddRoot(std::filesystem::path folder);

private:
    friend class Engine;
    static void Reset();
};

} // namespace pw
