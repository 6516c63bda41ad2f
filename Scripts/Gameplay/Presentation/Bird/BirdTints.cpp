/*
 * Finds tints by value, palette position or slot name, all through Find, which reads the list on
 * its first call and keeps it.
 */
#include "Scripts/Gameplay/Presentation/Bird/BirdTints.h"

#include "Platform/Assets/Assets.h"
#include "Scripts/DataManagement/Birds/BirdPart.h"

namespace pw::BirdTints {

namespace {

std::vector<Color> Load() {
    std::vector<Color> colors;
    const Json file = ParseJson(Assets::Read("Data/BirdTints.json"));
    for (const std::string& name : FromJson<std::vector<std::string>>(file.at("tints")))
        colors.emplace_back(QColor(QString::fromStdString(name)));
    return colors;
}

} // namespace

std::optional<Color> Find(int value) {
    static const std::vector<Color> colors = Load();
    if (value < 0 || value >= std::ssize(colors))
        return std::nullopt;
    return colors[value];
}

std::optional<Color> OfPalette(std::span<const int> tints, size_t index) {
    // Swapped in before the modulo below, which would divide by zero on an empty palette.
    if (tints.empty())
        tints = BirdPartPalette::DefaultTints;
    // With three tints, index 4 wraps to the second.
    return Find(tints[index % tints.size()]);
}

std::optional<Color> OfSlot(std::span<const int> tints, std::string_view slotName) {
    // A name that contains "tint" is not empty, so back() is valid after the first test.
    if (slotName.find("tint") == std::string_view::npos || slotName.back() < '1' || slotName.back() > '9')
        return std::nullopt;
    // "tint3" gives index 2.
    return OfPalette(tints, slotName.back() - '1');
}

} // namespace pw::BirdTints
