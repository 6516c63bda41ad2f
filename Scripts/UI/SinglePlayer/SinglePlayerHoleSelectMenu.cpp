/*
 * Lays out the holes of one course in two rows of buttons. The course comes from the selection
 * event, or from the database when the menu enters without one, and is kept until the menu leaves
 * the stack. The buttons are cleared and built afresh on every entry, also when a page above has
 * closed.
 */
#include "Scripts/UI/SinglePlayer/SinglePlayerHoleSelectMenu.h"

#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/UI/SinglePlayer/CourseSelectButton.h"
#include "Scripts/UI/SinglePlayer/HoleSelectButton.h"

namespace pw {

PW_QML_TYPE(SinglePlayerHoleSelectMenu)

namespace {

constexpr int HolesInFirstRow = 5;

const Course& LastPlayedCourse() {
    const std::string& id = LevelDatabase::LastPlayedCourseID;
    if (const Course* course = LevelDatabase::TryGetCourse(id))
        return *course;
    throw MissingReferenceException("Could not find location from LevelDatabase's LastPlayedCourseID '" + id + "'.");
}

} // namespace

void SinglePlayerHoleSelectMenu::OnEnabled() {
    CourseSelectButton::CourseSelectedEvent.Subscribe(this, &SinglePlayerHoleSelectMenu::OnCourseSelected);
}

void SinglePlayerHoleSelectMenu::OnDisabled() {
    CourseSelectButton::CourseSelectedEvent.Unsubscribe(this);
}

void SinglePlayerHoleSelectMenu::OnDestroyed() {
    // Null once the menu has left the stack, so nothing is recorded then.
    if (_courseData)
        LevelDatabase::UpdateLastPlayedData(*_courseData);
    SinglePlayerMenuPanel::OnDestroyed();
}

void SinglePlayerHoleSelectMenu::OnCourseSelected(const std::string& location) {
    _courseData = LevelDatabase::TryGetCourseByAssetKey(location);
    // With an unknown key nothing is pushed, so the menu does not open on the last played course
    // instead.
    if (_courseData)
        Push();
    else
        Log::Error("Unable to find course by asset key.");
}

void SinglePlayerHoleSelectMenu::OnPreEnterTransition() {
    SinglePlayerMenuPanel::OnPreEnterTransition();
    if (!_courseData)
        _courseData = &LastPlayedCourse();
    SetupUI();
}

void SinglePlayerHoleSelectMenu::OnPostExitTransition() {
    SinglePlayerMenuPanel::OnPostExitTransition();
    if (IsInStack())
        return;
    ClearButtons();
    _courseData = nullptr;
}

void SinglePlayerHoleSelectMenu::SetupUI() {
    ClearButtons();
    _courseName->SetLocalized(_courseData->LocalizedName);
    for (const Hole& hole : _courseData->Holes) {
        // Indexes 0 to 4 go in the first row, 5 and up in the second.
        RectItem* row = hole.Index < HolesInFirstRow ? _holeButtonRow1 : _holeButtonRow2;
        auto& tile = Instantiate<HoleSelectButton>(_holeButtonTemplate, row);
        tile.Setup(*_courseData, hole);
        if (hole.Index == 0)
            tile.Select();
    }
}

void SinglePlayerHoleSelectMenu::ClearButtons() {
    DestroyTiles(*_holeButtonRow1);
    DestroyTiles(*_holeButtonRow2);
}

} // namespace pw

#include "moc_SinglePlayerHoleSelectMenu.cpp"
