#pragma once

#include "Platform/Scene/Template.h"
#include "Platform/Ui/Label.h"
#include "Scripts/UI/SinglePlayer/SinglePlayerMenuPanel.h"

namespace pw {

struct Course;

/// The holes of the course that was chosen, or else of the one last played.
class SinglePlayerHoleSelectMenu : public SinglePlayerMenuPanel {
    Q_OBJECT
    Q_PROPERTY(QString holeButtonTemplate MEMBER _holeButtonTemplate REQUIRED)
    Q_PROPERTY(pw::RectItem* holeButtonRow1 MEMBER _holeButtonRow1 REQUIRED)
    Q_PROPERTY(pw::RectItem* holeButtonRow2 MEMBER _holeButtonRow2 REQUIRED)
    Q_PROPERTY(pw::Label* courseName MEMBER _courseName REQUIRED)

public:
    /// A location is the course's asset key.
    void OnCourseSelected(const std::string& location);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnPreEnterTransition() override;
    void OnPostExitTransition() override;

    void SetupUI();
    void ClearButtons();

    Template _holeButtonTemplate;
    Ref<RectItem> _holeButtonRow1, _holeButtonRow2;
    Ref<Label> _courseName;
    /// None while off the stack.
    const Course* _courseData = nullptr;
};

} // namespace pw
