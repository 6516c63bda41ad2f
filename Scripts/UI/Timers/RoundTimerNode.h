#pragma once

#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"

namespace pw {

struct SkimmoMatchDetails;

/// The seconds that a round has left. Hidden in a match without a time limit.
class RoundTimerNode : public Component {
    Q_OBJECT
    /// A child that holds all that is seen.
    Q_PROPERTY(pw::RectItem* roundTimer MEMBER RoundTimer REQUIRED)
    Q_PROPERTY(pw::Image* fillImage MEMBER FillImage REQUIRED)
    Q_PROPERTY(pw::Label* timeText MEMBER TimeText REQUIRED)
    Q_PROPERTY(float fullScaleSeconds MEMBER FullScaleSeconds)

public:
    Ref<RectItem> RoundTimer;
    Ref<Image> FillImage;
    Ref<Label> TimeText;
    /// The fill starts to shrink when this much remains.
    float FullScaleSeconds = 10;

protected:
    void OnCreated() override { RoundTimer->SetActive(false); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrameUpdate() override;

private:
    void OnMatchDetailsChanged(const SkimmoMatchDetails& details);
};

} // namespace pw
