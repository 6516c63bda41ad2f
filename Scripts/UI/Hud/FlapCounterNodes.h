#pragma once

#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Label.h"
#include "Scripts/UI/Colors/StarRankingIcon.h"
#include "Scripts/UI/Hud/FlapCountUIController.h"

namespace pw {

/// A widget that shows the controller's count, on an item with a `CanvasGroup`. It starts hidden.
class FlapCounterWidget : public RectComponent {
    Q_OBJECT
    Q_PROPERTY(pw::FlapCountUIController* controller MEMBER _controller REQUIRED)
    /// What grows and shrinks.
    Q_PROPERTY(pw::RectItem* nodeParent MEMBER _nodeParent REQUIRED)
    Q_PROPERTY(QString minusOneTemplate MEMBER _minusOneTemplate REQUIRED)
    Q_PROPERTY(pw::RectItem* minusOneContainer MEMBER _minusOneContainer REQUIRED)

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    virtual void ShowCount(int count, bool bounce) = 0;

    /// Makes the widget visible, at that scale.
    void Appear(float scale);
    void BounceOut();
    void Bounce(Label& label) const;

    Ref<FlapCountUIController> _controller;
    Ref<RectItem> _nodeParent;

private:
    void OnSwishMinusOne();

    Template _minusOneTemplate;
    Ref<RectItem> _minusOneContainer;
    Ref<CanvasGroup> _canvasGroup;
};

/// Single player's counter: the count, the star that it would earn, and that star's par.
class ScreenFlapCounterNode : public FlapCounterWidget {
    Q_OBJECT
    Q_PROPERTY(pw::StarRankingIcon* starRankingIcon MEMBER _starRankingIcon REQUIRED)
    Q_PROPERTY(pw::Label* flapCountLabel MEMBER _flapCountLabel REQUIRED)
    /// Localized, with the par as its argument.
    Q_PROPERTY(pw::Label* currentParLabel MEMBER _currentParLabel REQUIRED)
    Q_PROPERTY(pw::RectItem* currentParObject MEMBER _currentParObject REQUIRED)

protected:
    void OnEnabled() override;
    void ShowCount(int count, bool bounce) override;

private:
    void OnShowFlapCounter();

    Ref<StarRankingIcon> _starRankingIcon;
    Ref<Label> _flapCountLabel;
    Ref<Label> _currentParLabel;
    Ref<RectItem> _currentParObject;
};

/// The large count that appears for a swish, and drops by one.
class SkimmoSwishNode : public FlapCounterWidget {
    Q_OBJECT
    Q_PROPERTY(pw::Label* flapsCountText MEMBER _flapsCountText REQUIRED)
    /// The word "flaps": localized, with the count as its argument.
    Q_PROPERTY(pw::Label* flapsText MEMBER _flapsText REQUIRED)

protected:
    void OnEnabled() override;
    void ShowCount(int count, bool bounce) override;

private:
    void BounceIn();

    Ref<Label> _flapsCountText;
    Ref<Label> _flapsText;
};

/// Rises, fades and destroys itself. On an item with a `CanvasGroup`.
class MinusOnePopup : public RectComponent {
    Q_OBJECT
    Q_PROPERTY(float minusOneYMovement MEMBER _minusOneYMovement)
    /// The seconds for which it rises; it fades for the rest of its life.
    Q_PROPERTY(float minusOneFadeTime MEMBER _minusOneFadeTime)
    Q_PROPERTY(float minusOneLifeTime MEMBER _minusOneLifeTime)

protected:
    void OnStarted() override;

private:
    float _minusOneYMovement = 125;
    float _minusOneFadeTime = 1;
    float _minusOneLifeTime = 1.5f;
};

} // namespace pw
