/*
 * Builds the asset keys of a theme's file and of its pictures from plain names.
 */
#include "Scripts/Gameplay/Presentation/Scenery/WorldTheme.h"

#include "Platform/Assets/Qml.h"
#include "Platform/Core/Log.h"

namespace pw {

PW_QML_TYPE(WorldTheme)

const WorldTheme& WorldTheme::Find(std::string_view name) {
    std::string file(name);
    // Only the first letter is raised: "meadow" leads to "Data/Themes/Meadow.qml", and the rest of
    // the name must match the file as it stands.
    if (!file.empty())
        file[0] = char(std::toupper(file[0]));
    if (const std::string key = fmt::format("Data/Themes/{0}.qml", file); Assets::Exists(key))
        return Assets::Load<WorldTheme>(key);
    Log::Error("There is no theme '{0}' in Data/Themes", name);
    return Assets::Load<WorldTheme>("Data/Themes/Meadow.qml");
}

std::string WorldTheme::Picture(std::string_view name) const {
    return fmt::format("{0}/{1}.svg", Folder.c_str(), name);
}

} // namespace pw

#include "moc_WorldTheme.cpp"
