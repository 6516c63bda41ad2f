#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

/// Notices when the player comes back to the app a quarter of an hour or more after they last did.
class SimplePlaySessionDetector : public Component {
    Q_OBJECT

public:
    /// In the `PreferencesStore`: the Unix time of the last check.
    static constexpr const char* PREFS_LAST_SESSION_START_TIME = "LastSessionStartTime";
    static constexpr int NUM_SECONDS_BEFORE_CONSIDERING_NEW_SESSION = 900;

    Event<> NewPlaySessionDetectedEvent;

    void Initialize() { CheckIfNewSession(); }

protected:
    void OnAppFocus(bool hasFocus) override;
    void OnAppPaused(bool isPaused) override;

private:
    void CheckIfNewSession();
};

} // namespace pw
