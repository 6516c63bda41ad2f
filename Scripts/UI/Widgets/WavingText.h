#pragma once

#include "Platform/Localization/LocalizedString.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Template.h"

namespace pw {

/// Spells a short text as a label for each letter, in the row layout on its object, and lets them hop one by one.
class WavingText : public Component {
    Q_OBJECT
    Q_PROPERTY(QString localized MEMBER _localized REQUIRED)
    Q_PROPERTY(QString letterTemplate MEMBER _letterTemplate REQUIRED)
    /// Seconds from its first showing to the first hop.
    Q_PROPERTY(float delay MEMBER _delay)

protected:
    void OnStarted() override;

private:
    LocalizedString _localized;
    Template _letterTemplate;
    float _delay = 0;
};

} // namespace pw
