#pragma once

#include "Platform/Scene/Template.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/ScrollView.h"
#include "Scripts/UI/Multiplayer/Lobby/LobbyDetailsBaseView.h"

namespace pw {

struct Course;

/// Where the host chooses the course.
class LobbyCourseView : public LobbyDetailsBaseView {
    Q_OBJECT
    Q_PROPERTY(pw::ScrollView* scrollRect MEMBER _scrollRect REQUIRED)
    /// An `AllCoursesEntry`.
    Q_PROPERTY(QString coursesEntryTemplate MEMBER _coursesEntryTemplate REQUIRED)

protected:
    void OnStarted() override;

private:
    void Initialize();

    Ref<ScrollView> _scrollRect;
    Template _coursesEntryTemplate;
};

/// Rows of slots for course tiles.
class CourseGrid : public Component {
    Q_OBJECT
    Q_PROPERTY(int coursesPerRow MEMBER _coursesPerRow)
    Q_PROPERTY(pw::RectItem* containerTransform MEMBER _containerTransform REQUIRED)
    Q_PROPERTY(QString rowTemplate MEMBER _rowTemplate REQUIRED)
    Q_PROPERTY(QString slotTemplate MEMBER _slotTemplate REQUIRED)
    Q_PROPERTY(QString courseSelectButtonTemplate MEMBER _courseSelectButtonTemplate REQUIRED)

protected:
    /// Whole rows, so the last may have slots to spare.
    std::vector<SceneObject*> SetupSlots(std::size_t courseCount);
    void AddCourse(SceneObject& slot, const Course& course);

private:
    int _coursesPerRow = 5;
    Ref<RectItem> _containerTransform;
    Template _rowTemplate, _slotTemplate, _courseSelectButtonTemplate;
};

/// The random tile, and then every course in the order in which they unlock.
class AllCoursesEntry : public CourseGrid {
    Q_OBJECT
    Q_PROPERTY(QString randomCourseSelectedEventTemplate MEMBER _randomCourseSelectedEventTemplate REQUIRED)
    /// Stands in each slot that is left over.
    Q_PROPERTY(QString fillerTemplate MEMBER _fillerTemplate REQUIRED)

public:
    void Setup();

private:
    Template _randomCourseSelectedEventTemplate, _fillerTemplate;
};

/// The courses of one world, below its name.
class CourseTourEntry : public CourseGrid {
    Q_OBJECT
    Q_PROPERTY(pw::Label* tourNameTextLocalization MEMBER _tourNameTextLocalization REQUIRED)

public:
    /// Throws for a location that is no world's.
    void Setup(const std::string& worldLocation);

private:
    Ref<Label> _tourNameTextLocalization;
};

} // namespace pw
