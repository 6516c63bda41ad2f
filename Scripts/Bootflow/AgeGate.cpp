/*
 * Holds up the boot flow until an age has been confirmed, now or on an earlier run. `Execute`
 * looks at `_hasPlayerConfirmedAge` once a frame, and the popup's event sets it through
 * `OnCompleteAgeVerification`. With the flag already stored, no popup appears.
 */
#include "Scripts/Bootflow/AgeGate.h"

#include "Platform/Core/KeyValueStore.h"
#include "Scripts/Bootflow/AgeGatePopup.h"
#include "Scripts/UI/Screen/OverlayBackground.h"

namespace pw {

PW_QML_TYPE(AgeGate)

Task<> AgeGate::Execute() {
    _hasPlayerConfirmedAge = PreferencesStore().GetBool(ConfirmedAgeKey);
    if (!_hasPlayerConfirmedAge)
        ShowAgeConfirmationDialog();
    while (!_hasPlayerConfirmedAge)
        co_await NextFrame();
}

void AgeGate::ShowAgeConfirmationDialog() {
    _ageGatePopup = &Instantiate<AgeGatePopup>(_ageGatePopupTemplate);
    _ageGatePopup->PlayerConfirmedAgeEvent.Subscribe(this, &AgeGate::OnCompleteAgeVerification);
    _ageGatePopup->Push();
    OverlayBackground::Instance()->ShowBackground(_ageGatePopup->GetCanvas(), 0.3f, 1);
}

void AgeGate::OnCompleteAgeVerification(int age) {
    constexpr int OldestUntrackedAge = 15;
    if (age <= 0 || _hasPlayerConfirmedAge)
        return;
    KeyValueStore& preferences = PreferencesStore();
    preferences.SetBool(ConfirmedAgeKey, true);
    // An age of 15 stores false, 16 stores true.
    preferences.SetBool(OverTrackingAgeKey, age > OldestUntrackedAge);
    preferences.Save();
    _ageGatePopup->Pop();
    // Lets `Execute` finish on its next look, with the answer already saved.
    _hasPlayerConfirmedAge = true;
}

} // namespace pw

#include "moc_AgeGate.cpp"
