/*
 * Dresses a collection tile in the look of its rarity and builds the tweens that bring it in and
 * out. OnCreated notes the background's first colour, and UpdateRarity falls back on it for a
 * locked tile. FadeIn and FadeOut both start from NewFade, which hangs the sequence on the tile's
 * CanvasGroup, so that starting one kills the other.
 */
#include "Scripts/UI/Collection/BirdiesMenuSlotTemplate.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/UI/Colors/ColorManager.h"

namespace pw {

PW_QML_BASE(BirdiesMenuSlotTemplate)

void BirdiesMenuSlotTemplate::OnCreated() {
    CustomButton::OnCreated();
    ItemRarityText->SetActive(false);
    // Read before UpdateRarity can recolour the background; later the first colour would be lost.
    _originalBackgroundColor = ItemBackgroundImage->GetColor();
}

Color BirdiesMenuSlotTemplate::RarityColor(rules::PartRarity rarity) {
    // The gradient's keys are indexed by the rarity's number, and `at` throws if there are too
    // few.
    return ColorManager::Instance().BirdPartRarityGradient().Keys.at(size_t(rarity)).Value;
}

void BirdiesMenuSlotTemplate::UpdateRarity(std::optional<rules::PartRarity> rarity, bool isLocked) {
    // `value` gives an empty string for a rarity beyond the list, so the icon is hidden instead of
    // failing.
    const std::string icon = rarity ? _rarityIconSprites.value(int(*rarity)).toStdString() : "";
    _rarityIconImage->SetSprite(icon);
    _rarityIconImage->SetActive(!icon.empty());
    ItemRarityText->SetActive(rarity.has_value());
    HalftoneImage->SetEnabled(rarity.has_value());
    if (!rarity)
        return;

    const ColorManager::RarityPalette palette = ColorManager::GetShopRarityPalette(*rarity);
    ItemBackgroundImage->SetColor(isLocked ? _originalBackgroundColor : palette.BackgroundColor);
    HalftoneImage->SetColor(isLocked ? Color{1, 1, 1, 0.5f} : palette.HalftoneColor);
    RaysImage->SetActive(!isLocked);
    ItemRarityText->SetArguments(int(*rarity));
    ItemRarityText->SetColor(RarityColor(*rarity));
    _rarityIconImage->SetColor(RarityColor(*rarity));
}

Sequence BirdiesMenuSlotTemplate::NewFade() {
    const CanvasGroup* group = &Require<CanvasGroup>();
    Tweens::Kill(group);
    const Sequence sequence = Tweens::NewSequence(group);
    // The sibling index staggers the tiles: at index 10 a tile waits 10 * 0.02 = 0.2 seconds.
    sequence.SetDelay(TweenDelay * Object().SiblingIndex());
    return sequence;
}

Sequence BirdiesMenuSlotTemplate::FadeIn() {
    return NewFade()
        .Insert(0, Tweens::Scale(&Object(), 1, TweenDuration).From(0.3f).SetEase(Ease::OutBack))
        .Insert(0, Tweens::Fade(&Require<CanvasGroup>(), 1, TweenDuration).From(0));
}

Sequence BirdiesMenuSlotTemplate::FadeOut() {
    return NewFade()
        .Insert(0, Tweens::Scale(&Object(), 0, 0.1f).SetEase(Ease::InBack))
        .Insert(0, Tweens::Fade(&Require<CanvasGroup>(), 0, TweenDuration));
}

} // namespace pw

#include "moc_BirdiesMenuSlotTemplate.cpp"
