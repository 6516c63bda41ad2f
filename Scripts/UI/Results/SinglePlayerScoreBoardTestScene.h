#pragma once

#include "Scripts/DataManagement/Account/SkimmoSinglePlayerDetails.h"
#include "Scripts/Framework/StateMachine/FSM_State.h"

namespace pw {

/// For development: takes the results board below it through all of its stages, on made-up progress.
class SinglePlayerScoreBoardTestScene : public Component {
    Q_OBJECT
    /// The state that the app enters once it is initialised.
    Q_PROPERTY(pw::FSM_State* readyState MEMBER _readyState REQUIRED)
    Q_PROPERTY(QString courseId MEMBER _courseId REQUIRED)

public:
    void OnInitializationCompleted() { _isReady = true; }

    static int GetFlapsForStarRank(const Hole& hole, SkimmoStarRankType rank);

protected:
    void OnCreated() override;
    void OnStarted() override { PresentRoutine(); }

private:
    Routine PresentRoutine();
    void SetUpProgress(const Course& course, const Hole& testHole);

    Ref<FSM_State> _readyState;
    String _courseId;
    SkimmoSinglePlayerDetails _mockPlayerDetails;
    bool _isReady = false;
};

} // namespace pw
