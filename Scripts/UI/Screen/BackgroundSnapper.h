#pragma once

#include "Platform/Ui/RectItem.h"

namespace pw {

/// Stretches an item that fills something inside the safe area out to the screen's sides.
class BackgroundSnapper : public RectComponent {
    Q_OBJECT
    /// In units, as `margins` are given.
    Q_PROPERTY(QList<qreal> padding MEMBER _padding)
    Q_PROPERTY(int edge MEMBER _edge)
    /// Added on all four sides.
    Q_PROPERTY(float extraPaddingPixels MEMBER _extraPaddingPixels)

public:
    /// Flags. Only the left and the right side have a strip to cross.
    enum Edge { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8 };
    Q_ENUM(Edge)

    void SnapBackground();

protected:
    void OnEnabled() override;
    void OnStarted() override { SnapBackground(); }
    void OnDisabled() override;

private:
    QList<qreal> _padding{0};
    int _edge = None;
    float _extraPaddingPixels = 0;
};

} // namespace pw
