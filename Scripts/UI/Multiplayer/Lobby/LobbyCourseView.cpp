/*
 * Builds the lobby's grids of course tiles and passes the host's pick on to the match manager. On
 * the host, the view creates the entry with all the courses and listens for the events of the two
 * kinds of tile. Both kinds of entry lay out their rows through SetupSlots, which returns the
 * slots in reading order, and then fill those slots by position.
 */
#include "Scripts/UI/Multiplayer/Lobby/LobbyCourseView.h"

#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/Gameplay/Simulation/Match/FriendlyMatchManager.h"
#include "Scripts/UI/SinglePlayer/CourseSelectButton.h"
#include "Scripts/UI/SinglePlayer/RandomCourseSelectButton.h"

namespace pw {

PW_QML_TYPE(LobbyCourseView)
PW_QML_BASE(CourseGrid)
PW_QML_TYPE(AllCoursesEntry)
PW_QML_TYPE(CourseTourEntry)

void LobbyCourseView::OnStarted() {
    // Guests are not offered this tab, and are spared its tiles.
    if (FriendlyMatchManager::Singleton()->IsHost())
        Initialize();
    LobbyDetailsBaseView::OnStarted();
}

void LobbyCourseView::Initialize() {
    Instantiate<AllCoursesEntry>(_coursesEntryTemplate, &_scrollRect->Content()).Setup();
    // The events belong to the button classes and not to single tiles, so one subscription here
    // covers the tiles of the whole grid.
    CourseSelectButton::CourseSelectedEvent.Subscribe(
        this, [](const std::string& location) { FriendlyMatchManager::Singleton()->SetCourse(location); });
    RandomCourseSelectButton::RandomCourseSelectedEvent.Subscribe(
        this, [] { FriendlyMatchManager::Singleton()->OnRandomCourseSelectedEvent(); });
}

// Adds whole rows until there are enough slots: with 5 to a row, 12 courses get three rows and 15
// slots. A count of 0 adds no row.
std::vector<SceneObject*> CourseGrid::SetupSlots(std::size_t courseCount) {
    std::vector<SceneObject*> places;
    for (int rowIndex = 0; places.size() < courseCount; ++rowIndex) {
        SceneObject& row = Instantiate(_rowTemplate, _containerTransform);
        row.SetName(fmt::format("Row {0}", rowIndex));
        // Without the floor of 1, a column count of zero would add empty rows for ever.
        for (int column = 0; column < std::max(1, _coursesPerRow); ++column) {
            SceneObject& slot = Instantiate(_slotTemplate, &row);
            slot.SetName(fmt::format("Slot {0}", places.size()));
            places.push_back(&slot);
        }
    }
    return places;
}

void CourseGrid::AddCourse(SceneObject& slot, const Course& course) {
    Instantiate<CourseSelectButton>(_courseSelectButtonTemplate, &slot)
        .SetupCourseButton(course.AssetKey, false, false);
}

void AllCoursesEntry::Setup() {
    std::vector<const Course*> courses = LevelDatabase::AllCourses();
    // Courses with equal star requirements keep the database's order.
    std::ranges::stable_sort(courses, {}, &Course::GetStarRequirement);

    // The extra slot is for the random tile.
    const std::vector<SceneObject*> places = SetupSlots(courses.size() + 1);
    auto place = places.begin();
    Instantiate(_randomCourseSelectedEventTemplate, *place++).SetName("Random");
    for (const Course* course : courses)
        AddCourse(**place++, *course);
    // With 23 courses and 5 to a row, 24 of the 25 slots are taken and one gets a filler.
    while (place != places.end())
        Instantiate(_fillerTemplate, *place++);
}

void CourseTourEntry::Setup(const std::string& worldLocation) {
    const std::vector<const World*> worlds = LevelDatabase::GetAllWorlds();
    const auto found = std::ranges::find(worlds, worldLocation, &World::AssetKey);
    // An unknown key throws before the name is set or a slot is made.
    if (found == worlds.end())
        throw ArgumentException(fmt::format("Failed to load world from key '{0}'", worldLocation));

    const World& world = **found;
    _tourNameTextLocalization->SetLocalized(world.LocalizedName);
    const std::vector<SceneObject*> places = SetupSlots(world.Courses.size());
    for (std::size_t index = 0; index < world.Courses.size(); ++index)
        AddCourse(*places[index], *world.Courses[index]);
}

} // namespace pw

#include "moc_LobbyCourseView.cpp"
