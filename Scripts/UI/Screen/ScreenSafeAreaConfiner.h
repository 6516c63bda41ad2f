#pragma once

#include "Platform/Ui/RectItem.h"

namespace pw {

/// Keeps its item, whose parent fills the screen, clear of notches. All values are pixels from the bottom left;
/// `Screen::Scale` turns them into units.
class ScreenSafeAreaConfiner : public RectComponent {
    Q_OBJECT
    // How much of each side's unsafe strip is given up, 0 to 1.
    Q_PROPERTY(float leftEdgeAggressiveness MEMBER _leftEdgeAggressiveness)
    Q_PROPERTY(float rightEdgeAggressiveness MEMBER _rightEdgeAggressiveness)
    Q_PROPERTY(float topEdgeAggressiveness MEMBER _topEdgeAggressiveness)
    Q_PROPERTY(float bottomEdgeAggressiveness MEMBER _bottomEdgeAggressiveness)
    Q_PROPERTY(bool horizontalSymmetry MEMBER _horizontalSymmetry)

public:
    void Snap();

    int LeftEdgePadding() const;
    int RightEdgePadding() const;
    int TopEdgePadding() const;
    int BottomEdgePadding() const;

    float LeftEdgePosition() const { return LeftEdgePadding(); }
    float RightEdgePosition() const;
    float TopEdgePosition() const;
    float BottomEdgePosition() const { return BottomEdgePadding(); }

    static bool HasNotch();
    static bool NotchOnLeft();
    static bool NotchOnRight();
    static bool NotchOnTop();
    static bool NotchOnBottom();
    /// The first cutout, or an empty rectangle.
    static Rect Cutout();

protected:
    void OnCreated() override { Snap(); }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    int RawLeftPadding() const;
    int RawRightPadding() const;

    float _leftEdgeAggressiveness = 1;
    float _rightEdgeAggressiveness = 1;
    float _topEdgeAggressiveness = 1;
    float _bottomEdgeAggressiveness = 1;
    bool _horizontalSymmetry = false;
};

} // namespace pw
