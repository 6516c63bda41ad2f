#pragma once

#include "Platform/Ui/Label.h"
#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Colors/StarRankingIcon.h"

namespace pw {

struct Course;
struct Hole;

/// A hole's tile: its number, the player's record and star, and a stretch of the course's scenery.
class HoleSelectButton : public CustomButton {
    Q_OBJECT
    Q_PROPERTY(pw::Label* holeNumberText MEMBER _holeNumberText REQUIRED)
    /// The record with its caption.
    Q_PROPERTY(pw::RectItem* metricGroup MEMBER _metricGroup REQUIRED)
    Q_PROPERTY(pw::Label* metricValueText MEMBER _metricValueText REQUIRED)
    Q_PROPERTY(pw::StarRankingIcon* starRankIcon MEMBER _starRankIcon REQUIRED)
    Q_PROPERTY(pw::Image* foundGhostHoleImage MEMBER _foundGhostHoleImage REQUIRED)
    Q_PROPERTY(pw::Image* background MEMBER _background REQUIRED)
    /// These two are tiled strips, as wide as the tile.
    Q_PROPERTY(pw::Image* parallaxBack MEMBER _parallaxBack REQUIRED)
    Q_PROPERTY(pw::Image* parallaxFront MEMBER _parallaxFront REQUIRED)
    /// How wide the narrower strip's picture is drawn. The other keeps the same scale.
    Q_PROPERTY(float parallaxSpan MEMBER _parallaxSpan)

public:
    /// Every press.
    static inline Event<const Hole&> HoleButtonPressed;
    /// A press that starts play, which it does unless a tutorial is running.
    static inline Event<const Hole&> HoleButtonActivated;

    /// Has the main menu open on the hole menu when it is next loaded.
    static void SetMenuStackForGameRoundEnd();
    /// From the main menu into single player on that hole, and afterwards back to its course's hole menu.
    static void StartHole(const Hole& hole, const Course& course);

    void Setup(const Course& course, const Hole& hole);
    void OnSubmit() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAccountDetailsChanged();
    void ShowScenery();

    Ref<Label> _holeNumberText;
    Ref<RectItem> _metricGroup;
    Ref<Label> _metricValueText;
    Ref<StarRankingIcon> _starRankIcon;
    Ref<Image> _foundGhostHoleImage;
    Ref<Image> _background, _parallaxBack, _parallaxFront;
    float _parallaxSpan = 518;

    const Course* _courseData = nullptr;
    const Hole* _holeData = nullptr;
};

} // namespace pw
