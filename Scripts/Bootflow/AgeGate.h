#pragma once

#include "Platform/Scene/Template.h"
#include "Scripts/Bootflow/IBootFlowInitializationStep.h"
#include "Scripts/Infrastructure/SkimmoGlobals.h"

namespace pw {

class AgeGatePopup;

/// Asks for the player's age, once. Only whether they are old enough to be tracked is kept. The question shows no
/// terms, so it records no acceptance of any.
class AgeGate : public IBootFlowInitializationStep {
    Q_OBJECT
    Q_PROPERTY(QString ageGatePopupTemplate MEMBER _ageGatePopupTemplate REQUIRED)

public:
    // Flags in the `PreferencesStore`.
    static constexpr const char* ConfirmedAgeKey = "tracking_player_confirmed_age";
    static constexpr const char* OverTrackingAgeKey = SkimmoGlobals::OverTrackingAgeKey;

    Task<> Execute() override;

private:
    void ShowAgeConfirmationDialog();
    void OnCompleteAgeVerification(int age);

    Template _ageGatePopupTemplate;
    Ref<AgeGatePopup> _ageGatePopup;
    bool _hasPlayerConfirmedAge = false;
};

} // namespace pw
