#pragma once

#include "Platform/Scene/Component.h"

#include <QString>

namespace pw {

/// Makes the fields of the common letters, digits and signs in the theme's typeface ahead of their first use, a little
/// in each frame, so that the first screen to show them, such as the first hole's HUD behind the wipe, finds them
/// made. A field takes about half a millisecond.
class GlyphPreparer : public Component {
    Q_OBJECT
    /// The atlas has room for about 900 fields, so this is no whole alphabet of ideographs.
    Q_PROPERTY(QString characters MEMBER _characters)
    /// Of real time, in each frame.
    Q_PROPERTY(float millisecondsPerFrame MEMBER _millisecondsPerFrame)

public:
    /// Those that are made.
    int PreparedCount() const { return _preparedCount; }

protected:
    void OnEnabled() override { Prepare(); }

private:
    Routine Prepare();

    QString _characters;
    float _millisecondsPerFrame = 2;
    int _preparedCount = 0;
};

} // namespace pw
