#pragma once

#include "Platform/Assets/Assets.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/String.h"
#include "Platform/Scene/Template.h"

#include <QStringList>

namespace pw {

/// The look of a world's holes: a file in Assets/Data/Themes and a folder of pictures.
class WorldTheme : public Asset {
    Q_OBJECT
    Q_PROPERTY(QString folder MEMBER Folder REQUIRED)
    Q_PROPERTY(QColor skyTop MEMBER SkyTop REQUIRED)
    Q_PROPERTY(QColor skyBottom MEMBER SkyBottom REQUIRED)
    Q_PROPERTY(bool night MEMBER IsNight)
    Q_PROPERTY(float wind MEMBER Wind)
    Q_PROPERTY(QString weather MEMBER Weather)
    Q_PROPERTY(QColor top MEMBER Top REQUIRED)
    Q_PROPERTY(QColor lip MEMBER Lip REQUIRED)
    Q_PROPERTY(QColor outline MEMBER Ink REQUIRED)
    Q_PROPERTY(QColor rim MEMBER Rim REQUIRED)
    Q_PROPERTY(QColor water MEMBER Water REQUIRED)
    Q_PROPERTY(QColor chasm MEMBER Chasm REQUIRED)
    Q_PROPERTY(QStringList props MEMBER Props)

public:
    /// By the name that a hole gives: "meadow". An unknown name is logged, and gives the meadow.
    static const WorldTheme& Find(std::string_view name);

    /// The asset key of one of the theme's pictures: Sun, Clouds, Far, Middle, Near, Ground, Hanging or a prop.
    std::string Picture(std::string_view name) const;

    String Folder;
    Color SkyTop;
    Color SkyBottom;
    /// The sun is a moon, and the clouds are stars that pass behind it.
    bool IsNight = false;
    /// How fast the clouds drift.
    float Wind = 3;
    /// Particles that fill the view.
    Template Weather;
    /// The terrain's top face, the lip that hangs from it, its outline, and the glow inside its edge.
    Color Top;
    Color Lip;
    Color Ink;
    Color Rim;
    Color Water;
    Color Chasm;
    /// What grows on plain ground. A name that is listed twice comes up twice as often.
    QStringList Props;
};

} // namespace pw
