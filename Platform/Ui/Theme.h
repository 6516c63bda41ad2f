#pragma once

#include <QColor>
#include <QFont>
#include <QObject>

namespace pw {

/// The palette, the typeface and the sizes of every screen: `Theme::Ink` in C++, `Theme.ink` in QML.
class Theme : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor ink MEMBER Ink CONSTANT)
    Q_PROPERTY(QColor night MEMBER Night CONSTANT)
    Q_PROPERTY(QColor white MEMBER White CONSTANT)
    Q_PROPERTY(QColor cream MEMBER Cream CONSTANT)
    Q_PROPERTY(QColor sand MEMBER Sand CONSTANT)
    Q_PROPERTY(QColor slate MEMBER Slate CONSTANT)
    Q_PROPERTY(QColor sky MEMBER Sky CONSTANT)
    Q_PROPERTY(QColor blue MEMBER Blue CONSTANT)
    Q_PROPERTY(QColor green MEMBER Green CONSTANT)
    Q_PROPERTY(QColor yellow MEMBER Yellow CONSTANT)
    Q_PROPERTY(QColor orange MEMBER Orange CONSTANT)
    Q_PROPERTY(QColor red MEMBER Red CONSTANT)
    Q_PROPERTY(QColor purple MEMBER Purple CONSTANT)
    Q_PROPERTY(float smallSize MEMBER SmallSize CONSTANT)
    Q_PROPERTY(float bodySize MEMBER BodySize CONSTANT)
    Q_PROPERTY(float headingSize MEMBER HeadingSize CONSTANT)
    Q_PROPERTY(float titleSize MEMBER TitleSize CONSTANT)
    Q_PROPERTY(float outline MEMBER Outline CONSTANT)
    Q_PROPERTY(float radius MEMBER Radius CONSTANT)
    Q_PROPERTY(float gap MEMBER Gap CONSTANT)
    Q_PROPERTY(float thumb MEMBER Thumb CONSTANT)

public:
    /// Outlines, shadows, and text on a light ground.
    static constexpr QColor Ink{0x1d, 0x26, 0x50};
    /// Dark panels and tracks.
    static constexpr QColor Night{0x2c, 0x42, 0x85};
    static constexpr QColor White{0xff, 0xff, 0xff};
    /// Panels.
    static constexpr QColor Cream{0xff, 0xf6, 0xe0};
    /// Wells and rows inside a panel.
    static constexpr QColor Sand{0xf3, 0xdd, 0xb0};
    /// What is off, locked or of little weight.
    static constexpr QColor Slate{0x93, 0xa0, 0xc0};
    static constexpr QColor Sky{0x74, 0xd4, 0xff};
    /// Ordinary actions.
    static constexpr QColor Blue{0x2b, 0xa3, 0xf7};
    /// The action that moves on.
    static constexpr QColor Green{0x56, 0xcc, 0x3f};
    /// Rewards and purchases.
    static constexpr QColor Yellow{0xff, 0xc6, 0x2e};
    static constexpr QColor Orange{0xff, 0x8c, 0x2b};
    /// Closing, leaving and errors.
    static constexpr QColor Red{0xf7, 0x55, 0x5c};
    static constexpr QColor Purple{0x9d, 0x66, 0xf5};

    static constexpr float SmallSize = 34;
    static constexpr float BodySize = 44;
    static constexpr float HeadingSize = 58;
    static constexpr float TitleSize = 76;

    static constexpr float Outline = 7;
    static constexpr float Radius = 36;
    static constexpr float Gap = 28;
    /// The least height of something that is pressed.
    static constexpr float Thumb = 128;

    static QFont Typeface();
};

} // namespace pw
