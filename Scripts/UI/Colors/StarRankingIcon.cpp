/*
 * Draws a star rank as a sprite, a material and a tint. UpdateRank and SetToLockedColor both go
 * through Show, and differ in what they remember: the first stores the rank and unlocks, the
 * second only locks. PulseAnimation changes the rank from within a tween sequence.
 */
#include "Scripts/UI/Colors/StarRankingIcon.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/UI/Colors/ColorConstants.h"

namespace pw {

PW_QML_TYPE(StarRankingIcon)

using rules::SkimmoStarRankType;

// An icon on an inactive object may have been given its rank before it is created.
void StarRankingIcon::OnCreated() {
    // An icon locked before its creation stays locked.
    if (!_isLocked)
        UpdateRank(_currentRank);
}

void StarRankingIcon::OnDisabled() {
    // Completes the pulse, so that its callback still sets the rank and the star does not stop
    // half turned.
    Tweens::Kill(this, true);
}

const std::string& StarRankingIcon::SpriteOf(SkimmoStarRankType rank) const {
    switch (rank) {
    case SkimmoStarRankType::None: return _noneRankStarSprite;
    case SkimmoStarRankType::Bronze: return _bronzeRankStarSprite;
    case SkimmoStarRankType::Silver: return _silverRankStarSprite;
    case SkimmoStarRankType::Gold: return _goldRankStarSprite;
    case SkimmoStarRankType::Super: return _superstarRankStarSprite;
    }
    throw ArgumentOutOfRangeException(fmt::format("There is no star rank {0}.", int(rank)), "rank");
}

void StarRankingIcon::Show(SkimmoStarRankType rank, Color tint) {
    _image->SetSprite(SpriteOf(rank));
    // Set for every rank, or a star that was once Super would go on shimmering.
    _image->SetMaterial(rank == SkimmoStarRankType::Super ? Graphic::Material::Shimmer : Graphic::Material::Default);
    _image->SetColor(tint);
}

void StarRankingIcon::UpdateRank(SkimmoStarRankType rank) {
    Show(rank, rank == SkimmoStarRankType::None ? _noneRankSpriteColor : Color::White());
    // Stored after Show, which throws for an unknown rank; the old rank then stands.
    _currentRank = rank;
    _isLocked = false;
}

void StarRankingIcon::SetToLockedColor() {
    _isLocked = true;
    // Passes None just for the sprite; `_currentRank` is left untouched.
    Show(SkimmoStarRankType::None, ColorConstants::LockedStarRankIcon);
}

// These tweens set their start values only when their turn comes, so that a pulse can wait in a longer sequence.
Sequence StarRankingIcon::PulseAnimation(SkimmoStarRankType rank) {
    SceneObject* star = &Object();
    const auto scale = [star](Vec2 value) { star->SetLocalScale(value); };
    const auto turn = [star](float degrees) { star->SetLocalRotation(degrees); };
    // Holds a Ref, since the callback may run late and the icon may be gone by then.
    const auto showRank = [icon = Ref(this), rank] {
        if (icon)
            icon->UpdateRank(rank);
    };
    // The turn is inserted at 0, beside the scaling. Both take 0.1 seconds, as 0.07 + 0.03 = 0.1.
    // The star's scale and rotation are read here, when the pulse is built.
    return Tweens::NewSequence(this)
        .AppendCallback(showRank)
        .Append(Tweens::Value(star, Vec2::All(1.1f), star->LocalScale(), 0.07f, scale).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(star, 1, 0.03f).SetEase(Ease::InQuad))
        .Insert(0, Tweens::Value(star, -20.0f, star->LocalRotation(), 0.1f, turn).SetEase(Ease::Linear));
}

} // namespace pw

#include "moc_StarRankingIcon.cpp"
