#pragma once

#include "Platform/Ui/Label.h"

namespace pw {

/// How long an offer still lasts, in its largest unit. The label's entry gets the variables "Time" and "Format"; the
/// unit in "Format" gets "Time" as well, for its plural.
class TimeRemainingDisplay : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::Label* textLocalization MEMBER _textLocalization REQUIRED)
    /// Points right when it is not turned.
    Q_PROPERTY(pw::RectItem* clockHandImage MEMBER _clockHandImage)
    Q_PROPERTY(TimeFormatting formatting MEMBER Formatting)

public:
    enum class TimeFormatting { Full, Abbreviated };
    Q_ENUM(TimeFormatting)

    TimeFormatting Formatting = TimeFormatting::Full;

    /// The zero date stands for none.
    void SetEndDate(DateTime endDate, bool startCountdown);
    /// Shows the object and refreshes it on every full minute.
    void StartCountdown();
    void StopCountdown() { _timeUpdateCoroutine.Stop(); }
    /// Hides the object if there is no end date.
    void UpdateView();

protected:
    void OnEnabled() override;
    void OnFrameUpdate() override;

private:
    bool HasEndDate() const { return _endDate != DateTime(); }
    Routine RefreshRoutine();

    Ref<Label> _textLocalization;
    Ref<RectItem> _clockHandImage;
    DateTime _endDate;
    Routine _timeUpdateCoroutine;
};

} // namespace pw
