/*
 * Declares an icon that keeps two things apart: the rank it was last given, and whether it is
 * locked. Both can be set before the icon is created, and OnCreated then shows the rank unless it
 * is locked.
 */
#pragma once

#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Image.h"
#include "Scripts/Rules/StarRank.h"

namespace pw {

/// The star that shows a hole's rank.
class StarRankingIcon : public RectComponent {
    Q_OBJECT
    Q_PROPERTY(pw::Image* image MEMBER _image REQUIRED)
    Q_PROPERTY(QColor noneRankSpriteColor MEMBER _noneRankSpriteColor)
    Q_PROPERTY(QString noneRankStarSprite MEMBER _noneRankStarSprite REQUIRED)
    Q_PROPERTY(QString bronzeRankStarSprite MEMBER _bronzeRankStarSprite REQUIRED)
    Q_PROPERTY(QString silverRankStarSprite MEMBER _silverRankStarSprite REQUIRED)
    Q_PROPERTY(QString goldRankStarSprite MEMBER _goldRankStarSprite REQUIRED)
    Q_PROPERTY(QString superstarRankStarSprite MEMBER _superstarRankStarSprite REQUIRED)

public:
    // While locked this is still the remembered rank, not the None star on display.
    rules::SkimmoStarRankType CurrentRank() const { return _currentRank; }
    bool IsLocked() const { return _isLocked; }

    // Also unlocks the icon.
    void UpdateRank(rules::SkimmoStarRankType rank);
    /// The rank is remembered, but not shown.
    void SetToLockedColor();
    /// Changes to `rank` with a little jolt. Deactivating the icon completes it.
    Sequence PulseAnimation(rules::SkimmoStarRankType rank);

protected:
    void OnCreated() override;
    // Completes the tweens that hang on this icon.
    void OnDisabled() override;

private:
    // Refers to one of the sprite members; throws for a rank outside the enum.
    const std::string& SpriteOf(rules::SkimmoStarRankType rank) const;
    // Changes only the image, never the rank or the lock.
    void Show(rules::SkimmoStarRankType rank, Color tint);

    Ref<Image> _image;
    // Tints the star for None alone; the other ranks are drawn in white.
    Color _noneRankSpriteColor;
    String _noneRankStarSprite, _bronzeRankStarSprite, _silverRankStarSprite, _goldRankStarSprite,
        _superstarRankStarSprite;
    // An icon that was given no rank shows the None star once created.
    rules::SkimmoStarRankType _currentRank = rules::SkimmoStarRankType::None;
    bool _isLocked = false;
};

} // namespace pw
