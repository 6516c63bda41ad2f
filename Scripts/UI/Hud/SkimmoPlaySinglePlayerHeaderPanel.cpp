/*
 * Sets up the header from the game type manager each time the panel is shown; without a manager
 * the items stay as they were.
 */
#include "Scripts/UI/Hud/SkimmoPlaySinglePlayerHeaderPanel.h"

#include "Scripts/DataManagement/Courses/Course.h"
#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"

namespace pw {

PW_QML_TYPE(SkimmoPlaySinglePlayerHeaderPanel)

void SkimmoPlaySinglePlayerHeaderPanel::ShowPanel(Callback onShowEvent) {
    TarvoUIPanel::ShowPanel(std::move(onShowEvent));
    const Ref<SkimmoGameTypeManager> rules = SkimmoGameTypeManager::Singleton();
    if (!rules)
        return;
    // Index counts from zero, so index 0 reads 1, and 0 on the label means no current hole.
    _holeNumberLabel->SetText(std::to_string(rules->CurrentHole ? rules->CurrentHole->Index + 1 : 0));
    _stopwatchNode->SetActive(rules->CurrentMatchResults().GameType == SkimmoGameType::Race);
    const bool isTraining = rules->CurrentCourse && rules->CurrentCourse->CourseID == TRAINING_GROUND_COURSE_ID;
    for (RectItem* item : {_holeNumberFlag, _restartButton, _pauseButton})
        item->SetActive(!isTraining);
}

} // namespace pw

#include "moc_SkimmoPlaySinglePlayerHeaderPanel.cpp"
