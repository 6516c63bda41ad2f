/*
 * Turns the raw QML data into palettes once, in OnCreated, and serves them by player slot or
 * rarity. It also greys controls out: EnableGreyscale records each graphic's material and colour
 * in `_greyed` before changing them, and DisableGreyscale finds the record, restores from it and
 * removes it. An entry in that list is what marks a graphic as greyed.
 */
#include "Scripts/UI/Colors/ColorManager.h"

#include "Platform/Ui/Label.h"

namespace pw {

PW_QML_TYPE(ColorManager)

namespace {

// Upper limits, not fixed values: a fainter graphic keeps its own alpha.
constexpr float GreyedTextAlpha = 0.55f;
constexpr float GreyedGraphicAlpha = 0.85f;

Color ReadColor(const QVariant& value) {
    const auto color = value.value<QColor>();
    // A bad colour is logged and loading goes on, so one wrong entry does not stop the rest.
    if (!color.isValid())
        Log::Error("A colour in the ColorManager is missing or malformed: '{0}'.", value.toString().toStdString());
    return color;
}

ColorManager::PlayerPalette ReadPlayerPalette(const QVariantMap& data, int slot) {
    return {slot, ReadColor(data["light"]), ReadColor(data["dark"])};
}

ColorManager::RarityPalette ReadRarityPalette(const QVariant& entry) {
    const QVariantMap data = entry.toMap();
    return {ReadColor(data["ribbon"]), ReadColor(data["text"]), ReadColor(data["background"]),
            ReadColor(data["halftone"])};
}

Color Greyed(const Graphic& graphic) {
    const auto [red, green, blue, alpha] = graphic.GetColor();
    // Weighted by how bright each channel looks to the eye: pure red becomes a grey of 0.299, pure
    // green 0.587.
    const float grey = 0.299f * red + 0.587f * green + 0.114f * blue;
    // What is fainter than that, a gloss or a hidden outline, must not come forward.
    if (qobject_cast<const Label*>(&graphic))
        return {grey, grey, grey, std::min(alpha, GreyedTextAlpha)};
    // Keeps the channels as they are and leaves the greying to the material that EnableGreyscale
    // sets.
    return {red, green, blue, std::min(alpha, GreyedGraphicAlpha)};
}

std::vector<Graphic*> ActiveGraphics(const SceneObject& root) {
    // An inactive root gives an empty list, so greying or restoring it does nothing.
    return root.IsActiveSelf() ? root.GetComponentsInChildren<Graphic>() : std::vector<Graphic*>();
}

} // namespace

ColorManager& ColorManager::Instance() {
    return Assets::Load<ColorManager>("DataContainers/ColorManager.qml");
}

void ColorManager::OnCreated() {
    // The size before the push is the slot's number, so the first palette gets 0.
    for (const QVariant& palette : _playerPaletteData)
        _playerPalettes.push_back(ReadPlayerPalette(palette.toMap(), std::ssize(_playerPalettes)));
    _defaultColourPallet = ReadPlayerPalette(_defaultPaletteData, -1);
    // Four colours land at 0, 1/3, 2/3 and 1. BirdiesMenuSlotTemplate looks keys up by the
    // rarity's number, so there must be one per rarity, in that order.
    for (int i = 0; i < _gradientData.size(); ++i)
        _birdPartRarityGradient.Keys.push_back(
            {InverseLerp(0, _gradientData.size() - 1, i), ReadColor(_gradientData[i])});
    CommonRarityPalette = ReadRarityPalette(_rarityPaletteData["common"]);
    RareRarityPalette = ReadRarityPalette(_rarityPaletteData["rare"]);
    EpicRarityPalette = ReadRarityPalette(_rarityPaletteData["epic"]);
    LegendaryRarityPalette = ReadRarityPalette(_rarityPaletteData["legendary"]);
}

ColorManager::PlayerPalette ColorManager::GetPlayerPalette(int colourSlot) {
    const ColorManager& colors = Instance();
    // With four palettes, slots 0 to 3 pass; -1 and 4 get the default.
    if (colourSlot >= 0 && colourSlot < std::ssize(colors._playerPalettes))
        return colors._playerPalettes[colourSlot];
    Log::Warning("Requesting colour for slot, {0}, that is out of bounds. Returning default colour pallet.",
                 colourSlot);
    return colors._defaultColourPallet;
}

ColorManager::RarityPalette ColorManager::GetShopRarityPalette(rules::PartRarity rarity) {
    switch (rarity) {
    case rules::PartRarity::Common: return Instance().CommonRarityPalette;
    case rules::PartRarity::Rare: return Instance().RareRarityPalette;
    case rules::PartRarity::Epic: return Instance().EpicRarityPalette;
    case rules::PartRarity::Legendary: return Instance().LegendaryRarityPalette;
    }
    throw ArgumentOutOfRangeException(fmt::format("There is no rarity {0}.", int(rarity)), "rarity");
}

void ColorManager::EnableGreyscale(SceneObject& parentTransform) {
    // Drops the records of graphics that have since been destroyed, so the list does not keep
    // growing.
    std::erase_if(_greyed, [](const GreyedGraphic& entry) { return !entry.Target; });
    for (Graphic* graphic : ActiveGraphics(parentTransform)) {
        // Without this, a second greying would record the grey look as the original.
        if (std::ranges::any_of(_greyed, [&](const GreyedGraphic& entry) { return entry.Target == graphic; }))
            continue;
        // Must come before the two setters, which overwrite what is saved here.
        _greyed.push_back({graphic, graphic->GetMaterial(), graphic->GetColor()});
        graphic->SetMaterial(GreyscaleMaterial);
        graphic->SetColor(Greyed(*graphic));
    }
}

// A graphic that is inactive now keeps its record, and a later call made while it is active
// restores it.
void ColorManager::DisableGreyscale(SceneObject& parentTransform) {
    for (Graphic* graphic : ActiveGraphics(parentTransform)) {
        const auto entry = std::ranges::find(_greyed, graphic, [](const GreyedGraphic& e) { return e.Target.Get(); });
        // Never greyed, so there is nothing to give back.
        if (entry == _greyed.end())
            continue;
        graphic->SetMaterial(entry->Material);
        // Overrides any colour the graphic was given while it was greyed.
        graphic->SetColor(entry->Tint);
        // Ends the use of `entry`, which erasing invalidates. A later greying then records the
        // look afresh.
        _greyed.erase(entry);
    }
}

void ColorManager::SetGreyscaleState(SceneObject& parentTransform, bool isGreyscaled) {
    if (isGreyscaled)
        EnableGreyscale(parentTransform);
    else
        DisableGreyscale(parentTransform);
}

} // namespace pw

#include "moc_ColorManager.cpp"
