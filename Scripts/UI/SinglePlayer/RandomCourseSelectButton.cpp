/*
 * Marks the random-course tile while the session's match has the random course chosen, and raises
 * an event when pressed. The press does not touch the mark, which follows the match details alone.
 */
#include "Scripts/UI/SinglePlayer/RandomCourseSelectButton.h"

#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

PW_QML_TYPE(RandomCourseSelectButton)

void RandomCourseSelectButton::OnStarted() {
    CustomButton::OnStarted();
    if (const auto session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>()) {
        session->SkimmoMatchDetailsChangedEvent.Subscribe(this, &RandomCourseSelectButton::OnMatchDetailsUpdated);
        // Sets the mark for the present choice, without waiting for a change.
        OnMatchDetailsUpdated(session->MatchDetails());
    }
}

void RandomCourseSelectButton::OnMatchDetailsUpdated(const SkimmoMatchDetails& matchDetails) {
    _selectedIndicator->SetActive(matchDetails.CourseID == SkimmoMatchDetails::RandomCourseID);
}

void RandomCourseSelectButton::OnSubmit() {
    CustomButton::OnSubmit();
    RandomCourseSelectedEvent.Raise();
}

} // namespace pw

#include "moc_RandomCourseSelectButton.cpp"
