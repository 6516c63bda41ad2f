#pragma once

#include "Platform/Assets/Assets.h"
#include "Platform/Ui/Graphic.h"
#include "Scripts/Rules/BirdParts.h"

namespace pw {

/// The colours of players and rarities, from Assets/DataContainers/ColorManager.qml, and the greying-out of controls.
class ColorManager : public Asset {
    Q_OBJECT
    /// Each `{light, dark}`, slot 0 first.
    Q_PROPERTY(QVariantList playerPalettes MEMBER _playerPaletteData REQUIRED)
    Q_PROPERTY(QVariantMap defaultColourPallet MEMBER _defaultPaletteData REQUIRED)
    /// Spread evenly, from the commonest to the rarest.
    Q_PROPERTY(QVariantList birdPartRarityGradient MEMBER _gradientData REQUIRED)
    /// Each `{ribbon, text, background, halftone}`, by the rarity's name in lower case.
    Q_PROPERTY(QVariantMap rarityPalettes MEMBER _rarityPaletteData REQUIRED)

public:
    struct PlayerPalette {
        /// The colour slot; -1 for the default palette.
        int ColorMapIndex = -1;
        Color LightColor;
        Color DarkColor;

        Color TextColor() const { return LightColor; }
    };

    struct RarityPalette {
        Color BannerRibbonColor;
        Color TextColor;
        Color BackgroundColor;
        Color HalftoneColor;
    };

    static constexpr Graphic::Material GreyscaleMaterial = Graphic::Material::Greyscale;

    static ColorManager& Instance();
    /// The default palette, with a warning, for a slot that does not exist.
    static PlayerPalette GetPlayerPalette(int colourSlot);
    static RarityPalette GetShopRarityPalette(rules::PartRarity rarity);

    RarityPalette CommonRarityPalette, RareRarityPalette, EpicRarityPalette, LegendaryRarityPalette;

    const std::vector<PlayerPalette>& PlayerPalettes() const { return _playerPalettes; }
    PlayerPalette LocalPlayerPalette() const { return _playerPalettes.at(0); }
    Gradient BirdPartRarityGradient() const { return _birdPartRarityGradient; }

    /// Greys every active graphic from `parentTransform` down. Greying twice is the same as once.
    void EnableGreyscale(SceneObject& parentTransform);
    /// Gives the active graphics back the look they had before they were greyed.
    void DisableGreyscale(SceneObject& parentTransform);
    void SetGreyscaleState(SceneObject& parentTransform, bool isGreyscaled);

protected:
    void OnCreated() override;

private:
    struct GreyedGraphic {
        Ref<Graphic> Target;
        Graphic::Material Material;
        Color Tint;
    };

    QVariantList _playerPaletteData, _gradientData;
    QVariantMap _defaultPaletteData, _rarityPaletteData;

    std::vector<PlayerPalette> _playerPalettes;
    PlayerPalette _defaultColourPallet;
    Gradient _birdPartRarityGradient;
    std::vector<GreyedGraphic> _greyed;
};

} // namespace pw
