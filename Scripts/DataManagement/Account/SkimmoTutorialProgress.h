#pragma once

#include "Platform/Core/Json.h"
#include "Platform/Core/Task.h"

namespace pw {

/// The tutorials that the player has completed, by the backend's account or on this device.
class SkimmoTutorialProgress : public Mortal {
public:
    using Ids = std::vector<std::string>;

    static constexpr const char* TUTORIAL_PROGRESS_PREFS_KEY = "tutorial_progress";
    static constexpr char PREFS_LIST_SEPARATOR = ',';

    SkimmoTutorialProgress() { LoadLocalProgress(); }

    /// Only the backend's list travels in the account.
    static const JsonSchema<SkimmoTutorialProgress>& Schema();
    static bool ShouldSendProgressToServer(const Ids& offlineProgress, const Ids& onlineProgress);

    void LoadLocalProgress();
    bool IsTutorialComplete(const std::string& tutorialID) const;
    /// Stores it on the device at once, and sends nothing.
    void CompleteTutorial(const std::string& tutorialID);
    /// Reports the union of both lists if they differ. A failure is only logged: the next call tries again.
    Task<> SendProgressToServer();

private:
    Ids Union() const;

    Ids _cloudSavedCompletedTutorials;
    Ids _localSavedCompletedTutorials;
};

} // namespace pw
