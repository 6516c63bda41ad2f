/*
 * Keeps two lists of completed tutorials, one that travels with the account and one stored on the
 * device as separated text. A completion goes into the device list alone. A later
 * SendProgressToServer compares the lists, reports their union and, once that succeeds, takes what
 * it sent as the new account list. Look-ups accept an id from either list, so a tutorial counts as
 * complete before it has been reported.
 */
#include "Scripts/DataManagement/Account/SkimmoTutorialProgress.h"

#include "Platform/Core/KeyValueStore.h"
#include "Scripts/Framework/Backend/BrainCloudClientSessionManager.h"

#include <set>

namespace pw {

namespace {

using Ids = SkimmoTutorialProgress::Ids;

// An empty id counts as blank too, because all_of holds for an empty range. The parameter is an
// unsigned char because isspace is undefined for negative values.
bool IsBlank(const std::string& id) {
    return std::ranges::all_of(id, [](unsigned char c) { return std::isspace(c); });
}

bool Contains(const Ids& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

const JsonSchema<SkimmoTutorialProgress>& SkimmoTutorialProgress::Schema() {
    static const JsonSchema<SkimmoTutorialProgress> schema{
        {"completed", &SkimmoTutorialProgress::_cloudSavedCompletedTutorials},
    };
    return schema;
}

void SkimmoTutorialProgress::LoadLocalProgress() {
    const std::string stored = PreferencesStore().GetString(TUTORIAL_PROGRESS_PREFS_KEY);
    _localSavedCompletedTutorials.clear();
    for (const auto id : std::views::split(stored, PREFS_LIST_SEPARATOR))
        _localSavedCompletedTutorials.emplace_back(id.begin(), id.end());
    // Blank pieces between separators are dropped, so "a,,b" loads as "a" and "b".
    std::erase_if(_localSavedCompletedTutorials, IsBlank);
}

bool SkimmoTutorialProgress::IsTutorialComplete(const std::string& tutorialID) const {
    return Contains(_cloudSavedCompletedTutorials, tutorialID) || Contains(_localSavedCompletedTutorials, tutorialID);
}

// An id must not contain the separator, or the next LoadLocalProgress would split it in two. Just
// the device list is checked for duplicates, so a tutorial known only from the account is still
// stored here.
void SkimmoTutorialProgress::CompleteTutorial(const std::string& tutorialID) {
    if (IsBlank(tutorialID) || Contains(_localSavedCompletedTutorials, tutorialID))
        return;
    _localSavedCompletedTutorials.push_back(tutorialID);
    const std::string separator(1, PREFS_LIST_SEPARATOR);
    PreferencesStore().SetString(TUTORIAL_PROGRESS_PREFS_KEY,
                                 fmt::to_string(fmt::join(_localSavedCompletedTutorials, separator)));
    PreferencesStore().Save();
}

// Order does not matter: "a, b" against "b, a" needs no report. The sizes are compared first,
// which settles most differences without building the sets.
bool SkimmoTutorialProgress::ShouldSendProgressToServer(const Ids& offlineProgress, const Ids& onlineProgress) {
    const auto asSet = [](const Ids& ids) { return std::set(ids.begin(), ids.end()); };
    return offlineProgress.size() != onlineProgress.size() || asSet(offlineProgress) != asSet(onlineProgress);
}

// Account ids come first, then those found only on the device, each once: "a, b" and "b, c" give
// "a, b, c".
Ids SkimmoTutorialProgress::Union() const {
    Ids all;
    for (const Ids* list : {&_cloudSavedCompletedTutorials, &_localSavedCompletedTutorials}) {
        for (const std::string& id : *list) {
            if (!IsBlank(id) && !Contains(all, id))
                all.push_back(id);
        }
    }
    return all;
}

Task<> SkimmoTutorialProgress::SendProgressToServer() {
    constexpr const char* failure = "Failed to report tutorial progress.";
    constexpr const char* caller = "SendProgressToServer";

    const auto session = SessionManager::TryGetSingleton<BrainCloudClientSessionManager>();
    if (!session || !session->IsAuthenticated()) {
        Log::Info("Player is not authenticated so skipped cloud call to save tutorial progress.");
        co_return;
    }
    if (!ShouldSendProgressToServer(_localSavedCompletedTutorials, _cloudSavedCompletedTutorials))
        co_return;

    const Ids sent = Union();
    const Json request{{"tutorials", sent.empty() ? Json("") : Json(sent)}};
    try {
        const auto call =
            session->Expect(session->BC->RunScript("client/ReportTutorialProgress", request), failure, caller);
        const BrainCloudResponse response = co_await call;
        // A script error takes the same path as a failed call. It is logged and the account list
        // stays as it was, so the difference remains for the next attempt.
        if (response.ScriptError())
            throw BrainCloudException(failure, response, caller);
    } catch (const BrainCloudException& error) {
        Log::Error("{0}", error.what());
        co_return;
    }
    Log::Info("[SkimmoTutorialProgress] Successfully reported tutorial progress to BrainCloud.");
    // Not the union as it is now: a tutorial completed meanwhile has yet to be reported.
    _cloudSavedCompletedTutorials = sent;
}

} // namespace pw
