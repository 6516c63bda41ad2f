#pragma once

#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

struct SkimmoMatchDetails;

/// The lobby's tile for leaving the course to chance.
class RandomCourseSelectButton : public CustomButton {
    Q_OBJECT
    Q_PROPERTY(pw::RectItem* selectedIndicator MEMBER _selectedIndicator REQUIRED)

public:
    static inline Event<> RandomCourseSelectedEvent;

    void OnSubmit() override;

private:
    void OnStarted() override;
    void OnMatchDetailsUpdated(const SkimmoMatchDetails& matchDetails);

    Ref<RectItem> _selectedIndicator;
};

} // namespace pw
