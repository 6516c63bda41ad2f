#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Framework/Network/ServerStateType.h"

namespace pw {

class ScreenFlapCounterNode;
class SkimmoNetworkBird;
class SkimmoNetworkPlayer;
class SkimmoSwishNode;
struct SkimmoMatchDetails;

/// Follows the local bird's flap count, and conducts the two widgets that show it when the bird drops into the cup.
class FlapCountUIController : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::ScreenFlapCounterNode* screenFlapCounterNode MEMBER _screenFlapCounterNode REQUIRED)
    Q_PROPERTY(pw::SkimmoSwishNode* swishNode MEMBER _swishNode REQUIRED)
    Q_PROPERTY(float bounceInTime MEMBER BounceInTime)
    Q_PROPERTY(float initialStickTime MEMBER InitialStickTime)
    Q_PROPERTY(float flapCountBounceTime MEMBER FlapCountBounceTime)
    Q_PROPERTY(float flapCountBounceScale MEMBER FlapCountBounceScale)
    Q_PROPERTY(float endingStickTime MEMBER EndingStickTime)
    Q_PROPERTY(float bounceOutTime MEMBER BounceOutTime)
    Q_MOC_INCLUDE("Scripts/UI/Hud/FlapCounterNodes.h")

public:
    Event<> ShowFlapCounter;
    /// Old, new.
    Event<int, int> FlapCountChanged;
    // A swish raises these in turn; an ordinary finish only `HideFlapCounter`.
    Event<> ShowFlapCountBeforeSwish;
    Event<> ShowSwishUI;
    Event<> DoSwishMinusOne;
    Event<> HideFlapCounter;
    Event<> HideSwishUI;

    // Real seconds.
    float BounceInTime = 0.3f;
    float InitialStickTime = 0.3f;
    float FlapCountBounceTime = 0.2f;
    float EndingStickTime = 1.25f;
    float BounceOutTime = 0.3f;
    float FlapCountBounceScale = 1.2f;

    /// -1 until there is a bird.
    int FlapCount() const { return _flapCounter; }

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void ApplyMatchDetails(const SkimmoMatchDetails& details);
    void OnServerGameStateChanged(ServerStateType serverState);
    void LinkToCurrentBird();
    void OnBirdPropertyChanged(std::string_view name);
    void OnBirdEnteredCup(int flapCount, bool didSwish);
    void SetFlapCount(int count);
    Routine SwishRoutine();

    Ref<ScreenFlapCounterNode> _screenFlapCounterNode;
    Ref<SkimmoSwishNode> _swishNode;
    Ref<SkimmoNetworkPlayer> _localNetworkPlayer;
    Ref<SkimmoNetworkBird> _bird;
    int _flapCounter = -1;
    Routine _swish;
};

} // namespace pw
