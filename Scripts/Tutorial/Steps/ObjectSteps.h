#pragma once

#include "Scripts/Tutorial/Overlay/TutorialControls.h"
#include "Scripts/Tutorial/TutorialData.h"
#include "Scripts/Tutorial/TutorialObject.h"

namespace pw {

/// A step about a tagged object, active or not. If there is none, it logs an error and the tutorial goes on.
class TutorialObjectStep : public ITutorialAction {
    Q_OBJECT
    /// The key of a `TutorialObjectData`.
    Q_PROPERTY(QString objectID MEMBER ObjectID REQUIRED)

public:
    String ObjectID;

protected:
    bool IsTarget(const TutorialObject& object) const;
    template <class T>
    T* FindTarget() const;
};

/// A step that does one thing to a tagged button.
class TutorialButtonStep : public TutorialObjectStep {
    Q_OBJECT

private:
    Task<> Run(CancellationToken) final;
    virtual void ApplyTo(TutorialUIButton& button) = 0;
};

class BringButtonToForeground : public TutorialButtonStep {
    Q_OBJECT

private:
    void ApplyTo(TutorialUIButton& button) override { button.BringToForeground(); }
};

class RestoreButtonSortingOrder : public TutorialButtonStep {
    Q_OBJECT

private:
    void ApplyTo(TutorialUIButton& button) override { button.RestoreSortingOrder(); }
};

class ShowButton : public TutorialButtonStep {
    Q_OBJECT

private:
    void ApplyTo(TutorialUIButton& button) override { button.Object().SetActive(true); }
};

class HideButton : public TutorialButtonStep {
    Q_OBJECT

private:
    void ApplyTo(TutorialUIButton& button) override { button.Object().SetActive(false); }
};

class SetButtonPosition : public TutorialButtonStep {
    Q_OBJECT
    Q_PROPERTY(QPointF position MEMBER _position)

private:
    void ApplyTo(TutorialUIButton& button) override { button.Object().SetLocalPosition(_position); }

    Vec2 _position;
};

/// Fades the object out at once if it has a `CanvasGroup`, and deactivates it if not.
class HideTutorialObject : public TutorialObjectStep {
    Q_OBJECT

private:
    Task<> Run(CancellationToken) override;
};

/// Puts a hand where the object is now. It reaches in from the upper left or, flipped, from the upper right.
class PointAtTutorialObject : public TutorialObjectStep {
    Q_OBJECT
    Q_PROPERTY(pw::TutorialPointer::PointerType pointerType MEMBER _pointerType)
    /// In the pointer's own units, and so scaled with it.
    Q_PROPERTY(QPointF offset MEMBER Offset)
    Q_PROPERTY(float scale MEMBER _scale)
    Q_PROPERTY(bool flipHorizontal MEMBER FlipHorizontal)
    Q_PROPERTY(AnimationType animationType MEMBER Animation)

public:
    enum class AnimationType { Tap, Hold };
    Q_ENUM(AnimationType)

    Vec2 Offset;
    AnimationType Animation = AnimationType::Tap;
    bool FlipHorizontal = false;

private:
    Task<> Run(CancellationToken) override;

    TutorialPointer::PointerType _pointerType = TutorialPointer::PointerType::Primary;
    float _scale = 1;
};

/// Shows a button, raises it above the overlay and points at it.
class FocusButtonTutorialMacro : public TutorialObjectStep {
    Q_OBJECT
    Q_PROPERTY(QPointF fingerOffset MEMBER _fingerOffset)
    Q_PROPERTY(pw::PointAtTutorialObject::AnimationType animationType MEMBER _animationType)
    Q_PROPERTY(bool flipHorizontal MEMBER _flipHorizontal)

private:
    Task<> Run(CancellationToken token) override;

    Vec2 _fingerOffset;
    PointAtTutorialObject::AnimationType _animationType = PointAtTutorialObject::AnimationType::Tap;
    bool _flipHorizontal = false;
};

/// Taps the egg scene as the player would. Fails in any other scene.
class ScreenTapOpenEggMenu : public ITutorialAction {
    Q_OBJECT

private:
    Task<> Run(CancellationToken) override;
};

/// Does not wait for the rewards to appear.
class SuperStarUnlockMenuShowRewards : public ITutorialAction {
    Q_OBJECT

private:
    Task<> Run(CancellationToken) override;
};

} // namespace pw
