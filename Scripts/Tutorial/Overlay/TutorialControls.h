#pragma once

#include "Platform/Render/Skeletons/SkeletonRenderer.h"
#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

/// A pointing hand, whose fingertip is at its position.
class TutorialPointer : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::SkeletonRenderer* pointerSkeleton MEMBER _pointerSkeleton REQUIRED)

public:
    enum class PointerType { Primary, Secondary };
    Q_ENUM(PointerType)

    void Reset();
    /// Loops that clip. A blank name returns to the set-up pose.
    void PlayAnimation(std::string_view animationName);

private:
    Ref<SkeletonRenderer> _pointerSkeleton;
};

/// Slides down from above, and cannot be pressed until it has settled.
class TutorialSkipButton : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::RectItem* containerTransform MEMBER _containerTransform REQUIRED)
    Q_PROPERTY(pw::CustomButton* skipButton MEMBER _skipButton REQUIRED)

public:
    Event<> OnSkipButtonPressedCallback;

    void Reset();
    Task<> Show();
    Task<> Hide();

private:
    static constexpr float onScreenPositionY = 0;
    static constexpr float offScreenPositionY = 500;
    static constexpr float animationTime = 0.5f;

    void OnCreated() override;
    void OnSkipButtonPressed();
    Routine HideAfterPress();
    Task<> Slide(float from, float to);

    Ref<RectItem> _containerTransform;
    Ref<CustomButton> _skipButton;
    bool _isShown = false;
};

} // namespace pw
