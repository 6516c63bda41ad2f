#pragma once

#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Scripts/Rules/BirdParts.h"
#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

/// What the tiles of birds and of parts share: the look of a rarity, and a way of appearing one after another.
/// Its item needs a `CanvasGroup`. The rarities' colours are the `ColorManager`'s.
class BirdiesMenuSlotTemplate : public CustomButton {
    Q_OBJECT
    /// A locked tile keeps the colour that this is created with.
    Q_PROPERTY(pw::Graphic* itemBackgroundImage MEMBER ItemBackgroundImage REQUIRED)
    Q_PROPERTY(pw::Image* halftoneImage MEMBER HalftoneImage REQUIRED)
    Q_PROPERTY(pw::Image* raysImage MEMBER RaysImage REQUIRED)
    Q_PROPERTY(pw::Label* itemNameText MEMBER ItemNameText REQUIRED)
    /// Its entry takes the rarity's number.
    Q_PROPERTY(pw::Label* itemRarityText MEMBER ItemRarityText REQUIRED)
    Q_PROPERTY(pw::Image* rarityIconImage MEMBER _rarityIconImage REQUIRED)
    /// By rarity. An empty one hides the icon.
    Q_PROPERTY(QStringList rarityIconSprites MEMBER _rarityIconSprites REQUIRED)

public:
    /// Seconds between a tile and its next sibling.
    static constexpr float TweenDelay = 0.02f;
    static constexpr float TweenDuration = 0.4f;

    Ref<Graphic> ItemBackgroundImage;
    Ref<Image> HalftoneImage;
    Ref<Image> RaysImage;
    Ref<Label> ItemNameText;
    Ref<Label> ItemRarityText;

    /// Without a rarity, the background and the rays stay as they are.
    virtual void UpdateRarity(std::optional<rules::PartRarity> rarity, bool isLocked);

    /// Each takes over from the other.
    Sequence FadeIn();
    Sequence FadeOut();

protected:
    void OnCreated() override;

    static Color RarityColor(rules::PartRarity rarity);

private:
    Sequence NewFade();

    Ref<Image> _rarityIconImage;
    QStringList _rarityIconSprites;
    Color _originalBackgroundColor;
};

} // namespace pw
